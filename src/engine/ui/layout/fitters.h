#pragma once

#include "engine/ui/layout/layout_controller.h"

namespace engine {

// Sizes its object, about the pivot, to what the text, picture or layout group on it asks for.
class ContentSizeFitter : public LayoutController {
 public:
  NESTED_ENUM(FitMode, Unconstrained = 0, MinSize = 1, PreferredSize = 2)

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  FIELDS(ContentSizeFitter, horizontalFit, verticalFit)

 private:
  void Fit(Axis axis) override;
};

// Keeps its object's width and height in proportion.
class AspectRatioFitter : public LayoutController {
 public:
  NESTED_ENUM(AspectMode, None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2,
              FitInParent = 3, EnvelopeParent = 4)

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;  // Width over height.
  FIELDS(AspectRatioFitter, aspectMode, aspectRatio)

 private:
  void Fit(Axis) override { Apply(); }
  void Arrange(Axis) override { Apply(); }

  void Apply();
  void FitToParent();
};

}  // namespace engine
