#pragma once

#include <string_view>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle::UI {

/// The handle at the head of an activation's arrow gauge. Its clip calls back at the moment the
/// gauge should start to move, so that the gauge follows the handle's swing.
class BattleActiveSkillArrowHandleAnimation : public UIBase {
 public:
  static constexpr std::string_view ArrowGaugeChain = "Arrow_Gauge_Chain";

  /// Plays the handle's clip and keeps `setAction` for the clip's event.
  void Anim(Action<> setAction);
  /// The clip's event: runs the action kept, once; nothing when none is kept.
  void StartAction();

  OptionalRef<Animation> anim;
  FIELDS(BattleActiveSkillArrowHandleAnimation, anim)

 private:
  Action<> action;
};

}  // namespace TAVRO::SceneBattle::UI
