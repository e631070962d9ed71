#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "core/behaviour/singleton_base.h"

namespace engine {
class Canvas;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

/// An on-screen list of log lines. It is switched off for good: made on first use, it destroys
/// itself at once, so Print and Clear find nothing to do.
class DebugLogView : public BehaviourSingleton<DebugLogView> {
 public:
  static bool Enable() { return false; }
  static void Enable(bool /*flag*/) {}

  // Debug builds.
  static void Print(const std::string& str);
  static void Clear();

 protected:
  void Awake() override;

 private:
  Step ScrollToEnd();

  OptionalRef<Canvas> canvas;
  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<VerticalLayoutGroup> layoutGroup;
  /// The line copied for each print.
  OptionalRef<Text> text;
  std::vector<Ref<Text>> texts;
  FIELDS(DebugLogView, canvas, scrollRect, layoutGroup, text)
};

/// What a log window shows: at most cLOG_MAX lines.
class DebugLogWindow : public SingletonBase<DebugLogWindow> {
 public:
  static constexpr int cLOG_MAX = 100;

 private:
  OptionalRef<GameObject> m_debugWindow;
  OptionalRef<ScrollRect> m_scrollRect;
  OptionalRef<Text> m_logText;
  bool m_dispForceError = false;
  bool m_textUpdated = false;
  std::vector<std::string> m_logList;
  FIELDS(DebugLogWindow, m_debugWindow, m_scrollRect, m_logText, m_dispForceError)
};
