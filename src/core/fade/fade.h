#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "engine/anim/tween.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"

namespace UI {

/// The full-screen fade that survives scene loads. Its alpha stays where the last fade left it.
class Fade : public BehaviourSingleton<Fade> {
 public:
  class Operation : public Waitable {
   public:
    bool KeepWaiting() override { return tween && tween->enabled(); }

    Ref<TweenAlpha> tween;
  };

  /// Reveal and cover. With no duration `onFinished` runs before the call returns.
  static Ref<Operation> In(float duration, Action<> onFinished = nullptr) {
    return FadeTo(0, duration, std::move(onFinished));
  }
  static Ref<Operation> Out(float duration, Action<> onFinished = nullptr) {
    return FadeTo(1, duration, std::move(onFinished));
  }

  static Ref<engine::Canvas> Canvas() { return Instance()->canvas; }
  static engine::Color Color();
  static void SetColor(engine::Color color);
  /// Whether the fade takes touches, whatever its alpha.
  static void SetRaycastTarget(bool flag);

 protected:
  void Awake() override;

 private:
  static Ref<Operation> FadeTo(float alpha, float duration, Action<> onFinished);

  Ref<engine::Canvas> canvas;
  Ref<Image> image;
  FIELDS(Fade, canvas, image)
};

}  // namespace UI
