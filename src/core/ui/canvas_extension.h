#pragma once

#include "core/prelude.h"
#include "engine/ui/graphics/canvas.h"

class CanvasExtension {
 public:
  /// Gives the canvas the current scene's camera for `layer`, or else any camera for it, or else
  /// the current scene's one for the UI layer.
  /// With neither it keeps what it has.
  static void SetCanvasCamera(const Ref<Canvas>& canvas, int layer);
  /// For the canvas's own layer.
  static void SetCanvasCamera(const Ref<Canvas>& canvas);
};
