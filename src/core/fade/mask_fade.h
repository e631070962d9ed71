#pragma once

#include "core/animation/unscaled_animation.h"
#include "core/behaviour/singleton_base.h"

/// A scene's chapter-change mask, which also moves while game time is stopped.
class MaskFade : public SingletonBase<MaskFade> {
 public:
  static bool IsExec() { return IsInstance() && Instance()->m_execStep; }
  /// A fade-out has finished and the screen is masked.
  static bool IsFadeOut() { return IsInstance() && Instance()->m_isFadeOut; }

  static void FadeIn(Action<> onEndEvent = nullptr) { Begin(true, std::move(onEndEvent)); }
  static void FadeOut(Action<> onEndEvent = nullptr) { Begin(false, std::move(onEndEvent)); }

 private:
  static constexpr char cFADEIN_ANIM[] = "Chapter_Change_Out";
  static constexpr char cFADEOUT_ANIM[] = "Chapter_Change_In";

  static void Begin(bool fadein, Action<> onEndEvent);
  Step Play(bool fadein, Action<> onEndEvent);

  Ref<UnscaledAnimation> m_animation;
  Coroutine m_execStep;
  bool m_isFadeOut = false;
  Action<> m_onActionEndEvent;
  FIELDS(MaskFade, m_animation, m_onActionEndEvent)
};
