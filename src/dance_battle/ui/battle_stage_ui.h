#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/slider.h"

namespace TAVRO::SceneBattle::UI {

/// The light switches of one 3D stage: its normal light, and the fever's light and veil.
class BattleStageUI : public UIBase {
 public:
  void setFeverFilterEnable(bool enabled);
  /// The fever light replaces the normal one, or the reverse.
  void setFeverLightEnable(bool enabled);

  Ref<GameObject> feverFilterObj;
  Ref<GameObject> nomalLightObj;
  Ref<GameObject> feverLightObj;
  FIELDS(BattleStageUI, feverFilterObj, nomalLightObj, feverLightObj)
};

/// The stage's attribute under the clock: a swatch of its colour and its name.
class BattleStageTitleUI : public UIBase {
 public:
  /// Attributes from 1 up; anything lower leaves the title as it was.
  void Set(int attribute);
  void ChangeColor(int attribute);
  void ChangeAttributeText(int attribute);

  OptionalRef<Graphic> colorAttributeImage;
  OptionalRef<Text> attributeText;
  Color pride, greed, envy, wrath, lust, glutony, sloth;
  FIELDS(BattleStageTitleUI, colorAttributeImage, attributeText, pride, greed, envy, wrath, lust,
         glutony, sloth)
};

/// The battle clock: the seconds left, a big digit for the last three with a tick each, and a
/// ring and hand that run once round the battle.
class BattleTimerUI : public UIBase {
 public:
  static constexpr int kCountdownFrom = 4;

  void UpdateTimer(float sec);
  void OffGlow() { SetActive(glow, false); }
  /// The ring's fill at an elapsed fraction of the battle: it starts a little in and eases.
  static float RingAt(float elapsed);

  Ref<Text> timerTxt;
  Ref<Text> countdownTxt;
  OptionalRef<Image> timerSlider;
  OptionalRef<Transform> hari;
  Ref<GameObject> glow;
  Ref<Animation> countdownAnim;
  FIELDS(BattleTimerUI, timerTxt, countdownTxt, timerSlider, hari, glow, countdownAnim)

  int beforeTime = 0;
};

/// The big words of the battle: start, time up, win and lose. Once shown they stay.
class BattleTextDirectionUI : public UIBase {
 public:
  void Init();
  Step PlayTimeupAnim();
  void SetWinOrLose(bool isWin) { SetActive(isWin ? winObj : loseObj, true); }

  OptionalRef<GameObject> startObj;
  OptionalRef<GameObject> timeupObj;
  OptionalRef<Animation> timeupAnim;
  OptionalRef<GameObject> winObj;
  OptionalRef<GameObject> loseObj;
  FIELDS(BattleTextDirectionUI, startObj, timeupObj, timeupAnim, winObj, loseObj)
};

}  // namespace TAVRO::SceneBattle::UI
