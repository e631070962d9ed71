/*
 * Keeps an on-screen list of log lines by cloning a template text for each print and remembering
 * the clones, so that Clear can destroy them. Print and Clear first ask whether an instance exists
 * and otherwise do nothing.
 */
#include "debug/debug_log_view.h"

#include "debug/entry.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_rect.h"

COMPONENT(DebugLogView)
COMPONENT(DebugLogWindow)

void DebugLogView::Awake() {
  BehaviourSingleton::Awake();
  if (!IsDestroy) DestroySingleton();
}

void DebugLogView::Print(const std::string& str) {
  if (!Debug::kIsEnabled || !IsExistInstance()) return;
  const Ref<DebugLogView> view = Instance();
  if (!view->text) return;
  // The clone shares the template's parent, so it joins the same list.
  const Ref<Text> line = Instantiate<Text>(view->text, view->text->transform()->parent());
  line->text = str;
  line->gameObject()->SetActive(true);
  view->texts.push_back(line);
  if (view->gameObject()->activeInHierarchy()) view->StartCoroutine(view->ScrollToEnd());
}

void DebugLogView::Clear() {
  if (!Debug::kIsEnabled || !IsExistInstance()) return;
  const Ref<DebugLogView> view = Instance();
  for (const Ref<Text>& line : view->texts) Destroy(line->gameObject());
  view->texts.clear();
}

Step DebugLogView::ScrollToEnd() {
  // The new line's size is known only after the layout has run.
  co_await NextFrame();
  co_await NextFrame();
  // Switching the group off and on has the lines laid out again before the scroll position is set
  // a frame later.
  BehaviourBase::SetEnable(layoutGroup, false);
  BehaviourBase::SetEnable(layoutGroup, true);
  co_await NextFrame();
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}
