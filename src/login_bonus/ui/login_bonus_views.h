#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::SceneTouch::UI {
class TouchMessageBoxUI;
}

namespace TAVRO::LoginBonus::UI {

class VipCurtain;

/// A row of places for reward icons, one per position.
class LoginBonusItemSet : public UIBase {
 public:
  std::vector<Ref<Transform>> itemTransforms;
  FIELDS(LoginBonusItemSet, itemTransforms)
};

/// What the four full-screen views share: a background layer with its picture and pattern, a
/// foreground layer, the continue layer and the skip button. A view's canvases take the scene
/// camera while it lives; its pictures are let go when it is destroyed.
class LoginBonusViewBase : public UIBase {
 public:
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Canvas> canvasBG;
  OptionalRef<RawImage> imageBg;
  OptionalRef<RawImage> imageCMSPattern;
  OptionalRef<Canvas> canvas2D;
  OptionalRef<GameObject> touchScreenObj;
  OptionalRef<Text> textTouch;
  OptionalRef<Button> buttonSkip;
  OptionalRef<Transform> transParentEffect;

  /// The full-screen button that continues.
  virtual Ref<Button> ContinueButton() const = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual std::vector<Ref<RawImage>> Titles() const = 0;

 private:
  FIELDS(LoginBonusViewBase, animInOut, canvasBG, imageBg, imageCMSPattern, canvas2D,
         touchScreenObj, textTouch, buttonSkip, transParentEffect)
};

/// The everyday bonus: its rewards in a row, numbered.
class LoginBonusNormalView : public LoginBonusViewBase {
 public:
  OptionalRef<RawImage> imageTitle;
  Ref<Transform> parentTrans;
  Ref<Button> buttonTouch;
  Ref<Button> ContinueButton() const override { return buttonTouch; }

 protected:
  std::vector<Ref<RawImage>> Titles() const override { return {imageTitle}; }

 private:
  FIELDS(LoginBonusNormalView, imageTitle, parentTrans, buttonTouch)
};

/// A one-day bonus: up to seven rewards, all received at once, with a character who speaks.
class LoginBonusDaySpecialView : public LoginBonusViewBase {
 public:
  OptionalRef<RawImage> imageTitle;
  OptionalRef<LoginBonusItemSet> item01Set;
  OptionalRef<LoginBonusItemSet> item03Set;
  OptionalRef<LoginBonusItemSet> item05Set;
  OptionalRef<LoginBonusItemSet> item07Set;
  Ref<Button> buttonTouchScreen;
  OptionalRef<SceneTouch::UI::TouchMessageBoxUI> messageBox;
  Ref<Button> ContinueButton() const override { return buttonTouchScreen; }

 protected:
  std::vector<Ref<RawImage>> Titles() const override { return {imageTitle}; }

 private:
  FIELDS(LoginBonusDaySpecialView, imageTitle, item01Set, item03Set, item05Set, item07Set,
         buttonTouchScreen, messageBox)
};

/// A bonus of a period (a beginner's, a comeback, a campaign): its dates, its rewards laid out by
/// their number, and a character who speaks.
class LoginBonusPeriodSpecialView : public LoginBonusViewBase {
 public:
  OptionalRef<RawImage> imageTitle1_8;
  OptionalRef<RawImage> imageTitle9_15;
  OptionalRef<Text> textPeriod1_8;
  OptionalRef<Text> textPeriod9_15;
  /// By the number of rewards; an entry may be empty.
  std::vector<OptionalRef<LoginBonusItemSet>> itemSets;
  Ref<Button> buttonTouchScreen;
  OptionalRef<SceneTouch::UI::TouchMessageBoxUI> messageBox;
  Ref<Button> ContinueButton() const override { return buttonTouchScreen; }

 protected:
  std::vector<Ref<RawImage>> Titles() const override { return {imageTitle1_8, imageTitle9_15}; }

 private:
  FIELDS(LoginBonusPeriodSpecialView, imageTitle1_8, imageTitle9_15, textPeriod1_8, textPeriod9_15,
         itemSets, buttonTouchScreen, messageBox)
};

/// The subscribers' bonus: a curtain opens on it, with a light until its pattern arrives.
class LoginBonusVipView : public LoginBonusViewBase {
 public:
  OptionalRef<RawImage> imageTitle;
  OptionalRef<GameObject> lightObj;
  Ref<Transform> parentTrans;
  Ref<Button> buttonTouch;
  OptionalRef<VipCurtain> vipCurtain;
  Ref<Button> ContinueButton() const override { return buttonTouch; }

 protected:
  std::vector<Ref<RawImage>> Titles() const override { return {imageTitle}; }

 private:
  FIELDS(LoginBonusVipView, imageTitle, lightObj, parentTrans, buttonTouch, vipCurtain)
};

}  // namespace TAVRO::LoginBonus::UI
