#include "dance_battle/ui/battle_active_skill_arrow_handle_animation.h"

#include "engine/anim/clip_event_call.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleActiveSkillArrowHandleAnimation)
CLIP_EVENT(BattleActiveSkillArrowHandleAnimation, StartAction)

void BattleActiveSkillArrowHandleAnimation::Anim(Action<> setAction) {
  action = std::move(setAction);
  // A hidden handle or one without its clip plays nothing, and the gauge would never move.
  if (!anim || !gameObject()->activeInHierarchy()) {
    StartAction();
    return;
  }
  SetEnable(anim, true);
  if (!anim->Play(ArrowGaugeChain)) StartAction();
}

void BattleActiveSkillArrowHandleAnimation::StartAction() {
  // Forgotten once run: the score display runs every handle's action again as its count ends, for
  // a handle hidden before its event, and a kept one would move the gauge a second time.
  const Action<> run = std::move(action);
  action = nullptr;
  if (run) run();
}

}  // namespace TAVRO::SceneBattle::UI
