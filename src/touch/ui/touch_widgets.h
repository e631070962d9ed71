/*
 * Declares the widgets of the touch scene: reaction bursts, the counter of remaining actions, the
 * ignore button and some empty debug panels. The burst manager and the counter hold state between
 * calls, namely the effects by grade, the gathered marks and the numbers last drawn. Most scene
 * references are optional, and the code checks them before use.
 */
#pragma once

#include <map>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "touch/reaction/touch_names.h"

namespace TAVRO::SceneTouch::UI {

/// The burst that answers each reaction grade.
class ReActionEffectManager : public UIBase {
 public:
  void Initialize();
  void SetActiveEffect(ReactionResult reActionResult);

 protected:
  void Update() override;

 private:
  OptionalRef<ParticleSystem> effectVeryGood;
  OptionalRef<ParticleSystem> effectGood;
  OptionalRef<ParticleSystem> effectNormal;
  OptionalRef<ParticleSystem> effectBad;
  OptionalRef<ParticleSystem> effectVeryBad;
  // Holds only the grades whose effect is assigned, so a lookup must allow for a miss.
  std::map<ReactionResult, Ref<ParticleSystem>> allEffect;
  FIELDS(ReActionEffectManager, effectVeryGood, effectGood, effectNormal, effectBad, effectVeryBad)
};

/// The actions left in the visit: the count and one mark per action spent.
class TouchRimitCountUI : public UIBase {
 public:
  // The clip that PlayMark asks of a mark's Animation, so the marks in the layout need a clip of
  // this name.
  static constexpr std::string_view kMarkClip = "Efc";

  // Draws the maximum as both numbers and gathers the marks. It comes before the two mark methods,
  // which find no marks to play until then.
  void Initialize(int maxCount);
  // For one action just spent: redraws the count and plays that action's mark alone.
  void UpdateRimitCountMarks();
  // For catching up: plays the marks of all the actions spent so far, and changes nothing when
  // none has been.
  void SetRimitCountMarks();
  void DrawMaxCount(int count);
  void DrawCount(int count);
  // The number last drawn, which may lag behind TouchSystem until the next update.
  int DrawCount() const { return drawCount; }
  Ref<Transform> BaseImageRect() const;
  Ref<Transform> TutorialMask() const { return tutorialMask; }
  void AnimationSkip() {}

 protected:
  void Awake() override;

 private:
  void PlayMark(int index);

  OptionalRef<Image> baseImage;
  OptionalRef<Text> textTotal;
  OptionalRef<Text> textCount;
  OptionalRef<Transform> layoutCountMark;
  OptionalRef<Transform> tutorialMask;
  // Position is meaning here: index 0 answers the first action spent.
  std::vector<Ref<Animation>> countMarks;
  int drawMaxCount = 0;
  int drawCount = 0;
  FIELDS(TouchRimitCountUI, baseImage, textTotal, textCount, layoutCountMark, tutorialMask)
};

/// The button with which the player lets the character be.
class TouchIgnoreButtonUI : public UIBase {
 public:
  void Initialize(Action<> buttonPushAction);
  // The second argument matters only when `flg` is false.
  void SetInteractable(bool flg, bool set_diable_image);

 private:
  Ref<Button> nextButton;
  OptionalRef<Animator> animator;
  OptionalRef<Text> textButton;
  OptionalRef<GameObject> baseDisable;
  OptionalRef<GameObject> filterDisable;
  FIELDS(TouchIgnoreButtonUI, nextButton, animator, textButton, baseDisable, filterDisable)
};

// Panels that only the developer's build fills; they do nothing in a played visit.
class RelationInfoUI_Debug : public UIBase {};
class SuggestionAndTableUI_Debug : public UIBase {};
class ReActionInfoUI_Debug : public UIBase {};
class TouchDebug : public UIBase {};

}  // namespace TAVRO::SceneTouch::UI
