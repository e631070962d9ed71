#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneHome::UI {

/// The player's rank on the home: the rank and a gauge of the way to the next, and a panel that
/// opens on a tap with the experience in figures and the subscription mark.
class PlayerLevelUI : public UIBase {
 public:
  /// The rank, the experience into it and what the next rank needs, from the player's row and
  /// the rank table.
  void UpdateView();
  /// Shows the panel and plays its opening clip; nothing while a clip plays. Without clips the
  /// panel opens and closes at once.
  Step OpenLevelInfoMenu();
  /// Plays the closing clip, then hides the panel; nothing while it is hidden or a clip plays.
  Step CloseLevelInfoMenu();

 protected:
  void Awake() override;

 private:
  Ref<Button> button;
  Ref<Slider> rankGauge;
  Ref<Text> rankGaugeText;
  Ref<GameObject> infoRoot;
  OptionalRef<Animation> animation;
  Ref<Button> closeButton;
  Ref<Text> playerLevelText;
  Ref<Slider> infoRankGauge;
  Ref<Text> infoRankExp;
  Ref<Text> infoNextRankExp;
  Ref<Text> nextRankText;
  Ref<Text> rankNumText;
  Ref<Text> rankText;
  Ref<GameObject> iconVip;
  FIELDS(PlayerLevelUI, button, rankGauge, rankGaugeText, infoRoot, animation, closeButton,
         playerLevelText, infoRankGauge, infoRankExp, infoNextRankExp, nextRankText, rankNumText,
         rankText, iconVip)
};

}  // namespace TAVRO::SceneHome::UI
