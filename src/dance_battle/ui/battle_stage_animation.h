#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle::UI {

/// The curtain that opens the battle, closes it, and falls and rises again while a boss battle
/// changes its stage. The clips' events say when to change the stage and when to sound.
class BattleStageAnimation : public BehaviourBase, public ClipEventReceiver {
 public:
  static constexpr std::string_view StageInAnim = "Stage_In";
  static constexpr std::string_view StageOutAnim = "Stage_Out";
  static constexpr std::string_view StageChangeAnim = "Stage_Change";
  static constexpr std::string_view StageInBoostAnim = "Stage_In_Boost";

  /// A cut battle opens at once: the clip starts at its last frame.
  Step PlayStageIn(bool bImmediate);
  Step PlayStageOut();
  Step PlayStageChange();

  OptionalRef<Animation> anim;
  FIELDS(BattleStageAnimation, anim)

  Action<> OnStageChange;
  Action<> OnBoostAct;
  /// The curtain begins to rise on the battle.
  Action<> OnCurtainRise;

 protected:
  void OnDestroy() override;

 private:
  void OnClipEvent(const ClipEvent& event) override;
  Step PlayToEnd(std::string clip, bool fromEnd = false);
};

}  // namespace TAVRO::SceneBattle::UI
