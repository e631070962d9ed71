/*
 * Turns a global pause flag into a frozen battle. Callers only write the flag; Update compares it
 * with the last state it handled and runs Pause or Resume once per change. Pause records what it
 * switched off, and Resume works from those lists alone.
 */
#include "dance_battle/system/battle_pauser.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattlePauser)
namespace {

struct PauseFlag {
  bool isPause = false;
};

}  // namespace

bool& BattlePauser::IsPause() { return Global<PauseFlag>().isPause; }

void BattlePauser::Update() {
  if (IsPause() == prevPauseState) return;
  if (IsPause()) {
    Pause();
  } else {
    Resume();
  }
  prevPauseState = IsPause();
}

bool BattlePauser::IsIgnored(const Ref<GameObject>& object) const {
  return std::ranges::find(ignoreList, object) != ignoreList.end();
}

void BattlePauser::Pause() {
  pausingTweeners.clear();
  for (const Ref<engine::Tween>& tween :
       gameObject()->GetComponentsInChildren<engine::Tween>(true)) {
    if (IsIgnored(tween->gameObject())) continue;
    tween->SetEnabled(false);
    pausingTweeners.push_back(tween);
  }
  PauseImageAnimations();
  Time::SetTimeScale(0);
}

void BattlePauser::PauseImageAnimations() {
  pausingImageAnimations.clear();
  for (const Ref<engine::ClipPlayer>& player :
       gameObject()->GetComponentsInChildren<engine::ClipPlayer>(true)) {
    const Ref<GameObject> object = player->gameObject();
    const bool ofAPicture = object->GetComponent<Image>() || object->GetComponent<RawImage>();
    // Clips that are already disabled are left out of the list, so Resume does not start a clip
    // that was stopped before the pause.
    if (!player->enabled() || !ofAPicture || IsIgnored(object)) continue;
    player->SetEnabled(false);
    pausingImageAnimations.push_back(player);
  }
}

void BattlePauser::Resume() {
  // Objects may be destroyed during the pause, so each entry is checked before it is switched on
  // again.
  for (const Ref<engine::Tween>& tween : pausingTweeners)
    if (tween) tween->SetEnabled(true);
  pausingTweeners.clear();
  for (const Ref<engine::ClipPlayer>& player : pausingImageAnimations)
    if (player) player->SetEnabled(true);
  pausingImageAnimations.clear();
  Time::SetTimeScale(1);
}

void BattlePauser::OnDestroy() {
  // A scene unloaded while paused (an error, a return to the title) must not leave the next
  // scene frozen.
  if (IsPause() || prevPauseState) Time::SetTimeScale(1);
  // The flag is global and outlives the scene; left set, it would make the next scene's pauser
  // freeze it in its first Update.
  IsPause() = false;
  BehaviourBase::OnDestroy();
}

}  // namespace TAVRO::SceneBattle
