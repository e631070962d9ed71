#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"

namespace TAVRO::Common::Loading {

/// One indicator of the overlay: the spinner, or the count with its bar.
class LoadingObj : public UIBase {
 public:
  OptionalRef<GameObject> goLoadingBase;
  OptionalRef<Slider> sliderProgress;
  OptionalRef<Text> textProgress;
  OptionalRef<Text> textProgressNum;
  FIELDS(LoadingObj, goLoadingBase, sliderProgress, textProgress, textProgressNum)
};

/// The parts of the overlay, which LoadingManager drives.
class LoadingUI : public UIBase {
 public:
  Ref<Canvas> canvas;
  OptionalRef<Text> textLoading;
  Ref<Image> tapBlocker;
  Ref<RawImage> image;  // The captured screen.
  Ref<GameObject> goUiRoot;
  Ref<GameObject> goBlackFilter;
  Ref<LoadingObj> normalObj;
  Ref<LoadingObj> progressObj;

 protected:
  void Awake() override;

 private:
  FIELDS(LoadingUI, canvas, textLoading, tapBlocker, image, goUiRoot, goBlackFilter, normalObj,
         progressObj)
};

/// The download bar with a whole-number percentage.
class LoadingProgressBarUI : public UIBase {
 public:
  /// From 0 to 1.
  void SetProgress(float progress);
  /// The whole percentage shown, cut towards zero in single precision: 0.53 shows 52.
  static int Percent(float progress) { return static_cast<int>(progress * 100.0f); }
  void IsTouchBlock(bool block) { SetRaycastTarget(touchBlocker, block); }

 protected:
  void Awake() override;

  OptionalRef<Text> textLoading;

 private:
  Ref<Canvas> canvas;
  Ref<Image> touchBlocker;
  Ref<Slider> sliderProgresss;
  Ref<Text> textPercent;
  FIELDS(LoadingProgressBarUI, canvas, touchBlocker, sliderProgresss, textLoading, textPercent)
};

}  // namespace TAVRO::Common::Loading
