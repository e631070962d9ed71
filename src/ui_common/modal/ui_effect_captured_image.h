#pragma once

#include "core/prelude.h"
#include "engine/ui/graphics/raw_image.h"

namespace TAVRO::Modal {

/// A dialog's backdrop: a still, softened picture of the screen as it was behind the dialog, so
/// that the screen below may hide its own objects while the dialog is open. It draws nothing until
/// a capture is done. The dialog stays invisible (a canvas group at opacity 0) while it captures,
/// and shows itself from the callback.
///
///     <UIEffectCapturedImage id="uIEffectCapturedImage" anchor="fill" color="#C8C8D2"/>
///
/// The picture lives until ReleaseCaptureTex, the next capture, or the backdrop's end.
class UIEffectCapturedImage : public RawImage {
 public:
  /// Takes the screen at the end of this frame, once everything is in place; until then the old
  /// picture is gone and nothing is drawn.
  void Capture();
  void ReleaseCaptureTex();
  /// Runs once after each capture that is done.
  void SetActionDidCaptureTex(Action<> action) { didCapture = std::move(action); }
  bool isCaptured() const { return static_cast<bool>(texture); }

  /// The picture is this many times smaller than the screen on each side, which also saves its
  /// memory; 1 keeps every pixel.
  int reductionFactor = 4;
  /// In pixels of the reduced picture; 0 leaves it sharp.
  int blurRadius = 3;
  FIELDS(UIEffectCapturedImage, reductionFactor, blurRadius)

 protected:
  void OnDestroy() override { ReleaseCaptureTex(); }

 private:
  Step CaptureAtEndOfFrame(int number);

  Action<> didCapture;
  /// Counts the captures asked for, so that only the last one of a frame is taken.
  int captures = 0;
};

}  // namespace TAVRO::Modal
