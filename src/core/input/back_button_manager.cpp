/*
 * Keeps a stack of back actions and runs the last one on an Escape press. Actions are taken off
 * again by equality, whether from the top, from the middle or by cutting the stack down to them.
 * Two global flags decide whether a press gets through at all.
 */
#include "core/input/back_button_manager.h"

#include "core/scene/restart.h"
#include "engine/input/input.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO {
namespace {

struct BackKeyFlags {
  bool _backStop = false;
  bool _loadIgnore = false;
};

}  // namespace

COMPONENT(BackButtonManager)
RESET_ON_RESTART(BackButton, &BackButtonManager::Init)

void BackButtonManager::SetBackAction(Action<> action) {
  if (!action) return;
  backActions().push_back(std::move(action));
  BackStop(false);
}

void BackButtonManager::DelBackAction(const Action<>& action) {
  if (!backActions().empty() && backActions().back() == action) backActions().pop_back();
}

bool BackButtonManager::DelItemBackAction(const Action<>& action) {
  std::vector<Action<>>& stack = backActions();
  const auto found = std::find(stack.rbegin(), stack.rend(), action);
  if (found == stack.rend()) return false;
  stack.erase(std::prev(found.base()));
  return true;
}

bool BackButtonManager::DelRangeBackAction(const Action<>& action) {
  std::vector<Action<>>& stack = backActions();
  const auto found = std::find(stack.rbegin(), stack.rend(), action);
  if (found == stack.rend()) return false;
  // base() is the slot just above the match, so the action itself stays: with A, B, C on the stack
  // and B given, only C goes.
  stack.erase(found.base(), stack.end());
  return true;
}

void BackButtonManager::Init() {
  AllDeleteBackAction();
  Global<BackKeyFlags>() = {};
}

void BackButtonManager::BackStop(bool stop) { Global<BackKeyFlags>()._backStop = stop; }

void BackButtonManager::LoadIgnore(bool ignore) { Global<BackKeyFlags>()._loadIgnore = ignore; }

void BackButtonManager::Update() {
  if (!Input::GetKeyDown(Key::Escape)) return;
  BackKeyFlags& flags = Global<BackKeyFlags>();
  if (flags._backStop || (!flags._loadIgnore && Common::Loading::LoadingManager::IsViewSimple()))
    return;
  if (!BackActions.empty()) {
    // Copied and popped before it runs, because the action may push itself again and so change the
    // vector.
    const Action<> top = BackActions.back();
    BackActions.pop_back();
    Guarded(top);
  }
  // A press that gets this far uses up the permission, even when the stack was empty.
  flags._loadIgnore = false;
}

}  // namespace TAVRO
