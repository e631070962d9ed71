// The idle count of the home: a character left alone for a while speaks up by himself.
#include "engine/step/time.h"
#include "home/chara/character_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"

namespace TAVRO::SceneHome {
namespace {

using UI::HomeUI;

}  // namespace

void HomeSystem::StartLeavePlayReactionProc() {
  const auto system = Instance();
  if (!system || IsPlayPhoneNow() || system->leavePlayReactionProc.IsRunning()) return;
  system->leavePlayReactionProc = system->StartCoroutine(system->LeavePlayCharacterReactionProc());
  StartLeaveTimeCount();
}

void HomeSystem::StopLeavePlayReactionProc() {
  const auto system = Instance();
  if (!system) return;
  std::exchange(system->leavePlayReactionProc, {}).Stop();
  StopLeaveTimeCount(true);
}

void HomeSystem::StartLeaveTimeCount() {
  const auto system = Instance();
  if (system && !system->timerCountProc.IsRunning()) {
    system->timerCountProc = system->StartCoroutine(system->LeaveTimeCountProc());
  }
}

void HomeSystem::StopLeaveTimeCount(bool isReset) {
  const auto system = Instance();
  if (!system || !system->timerCountProc.IsRunning()) return;
  std::exchange(system->timerCountProc, {}).Stop();
  if (isReset) system->leavePlayTimeCount = 0;
}

void HomeSystem::ResetLeavePlayTime() {
  if (const auto system = Instance()) system->leavePlayTimeCount = 0;
}

Step HomeSystem::LeaveTimeCountProc() {
  while (true) {
    co_await NextFrame();
    leavePlayTimeCount += Time::deltaTime();
  }
}

Step HomeSystem::LeavePlayCharacterReactionProc() {
  while (true) {
    co_await NextFrame();
    if (leavePlayTimeCount < isleavePlayTime) continue;
    leavePlayTimeCount = 0;
    // A still's line is not left on the picture.
    if (CharacterManager::IsMovieStill() || CharacterManager::IsStill()) HomeUI::CloseMessages();
    // The idle line breaks into whatever he was saying.
    CharacterManager::PlayLeaveOperateAnimation(false);
  }
}

}  // namespace TAVRO::SceneHome
