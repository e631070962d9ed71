#pragma once

#include "core/behaviour/singleton_base.h"
#include "engine/ui/graphics/image.h"

/// A scene's own fade to and from a colour. In a scene without one, nothing happens.
class FadeManager : public SingletonBase<FadeManager> {
 public:
  static bool IsExec() { return IsInstance() && Instance()->m_execStep; }
  /// The last fade that was started covers the screen.
  static bool IsFadeOut() { return IsInstance() && Instance()->m_fadeout; }
  /// Keeps the current alpha.
  static void SetColor(Color color);

  /// Reveal and cover. A running fade in the other direction is replaced; one in the same direction
  /// is left alone, and the call gives false and drops `onFinish`.
  static bool FadeIn(float time, Action<> onFinish = nullptr) {
    return Begin(false, time, std::move(onFinish));
  }
  static bool FadeOut(float time, Action<> onFinish = nullptr) {
    return Begin(true, time, std::move(onFinish));
  }

 protected:
  void AwakeChild() override;

 private:
  static bool Begin(bool fadeOut, float time, Action<> onFinish);
  Step Exec(bool fadeOut, float time);

  Color m_color = Color::Black();
  /// The first image below unless the layout names one.
  OptionalRef<Image> m_image;
  bool m_fadeout = false;
  Coroutine m_execStep;
  Action<> m_onFinish;
  FIELDS(FadeManager, m_color, m_image, m_onFinish)
};
