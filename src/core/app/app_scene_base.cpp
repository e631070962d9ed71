#include "core/app/app_scene_base.h"

#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "data/tutorial/tutorial_manager.h"

namespace TAVRO::SceneHome {
namespace {

using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

/// Until both first tutorials are past the second team edit, the back key leaves apps alone.
bool IsBackKeyHeldByTutorial() {
  return TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::TeamEdit2) ||
         TutorialManager::IsTutorialLess(TutorialType::Quest, TutorialStep::TeamEdit2);
}

}  // namespace

void AppSceneBase::Awake() {
  SceneBase::Awake();
  App::AppSceneManager::AddLoadAppScene(this);
}

void AppSceneBase::OnEnable() {
  const std::vector<Action<>>& stack = BackButtonManager::backActions();
  const bool isOnTop = !stack.empty() && stack.back() == BackAction();
  if (!IsBackKeyHeldByTutorial() && !isOnTop) BackButtonManager::SetBackAction(BackAction());
  if (TutorialManager::IsTutorial(TutorialType::Home, TutorialStep::Start))
    BackButtonManager::BackStop(true);
}

void AppSceneBase::OnDestroy() {
  // The actions that the app's own dialogs pushed above its own go with it.
  if (BackButtonManager::IsExistInstance() && BackButtonManager::DelRangeBackAction(BackAction()))
    BackButtonManager::DelBackAction(BackAction());
  if (App::AppSceneManager::IsExistInstance()) App::AppSceneManager::RemoveLoadAppScene(this);
  SceneBase::OnDestroy();
}

}  // namespace TAVRO::SceneHome
