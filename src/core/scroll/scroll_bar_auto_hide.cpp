/*
 * Runs one watching coroutine for each bar that has a handle and fades that handle's alpha. Reset,
 * called at each enable, builds the bar's record from the alpha it finds and starts Watch. Every
 * frame Watch lets Advance move the state machine, which sets only a target alpha, and then eases
 * the colour towards it. Both bars share bDrag, which keeps them shown while a drag lasts.
 */
#include "core/scroll/scroll_bar_auto_hide.h"

namespace UI {
namespace {

constexpr float kBarFadeSeconds = 0.1f;
constexpr float kBarMoved = 0.001f;
/// Just after the fade-out it takes this much, so that a view still settling stays bare.
constexpr float kBarMovedFar = 0.1f;
constexpr float kBarResized = 0.01f;

}  // namespace

COMPONENT(ScrollBarAutoHide)

void ScrollBarAutoHide::OnDisable() {
  for (Bar& bar : bars) std::exchange(bar.step, nullptr).Stop();
  // A drag cut short by the disabling sends no end: the bars would stay up for good.
  bDrag = false;
}

// Found only now, a bar starts to hide at the next enable: the layout names the bars that must
// hide from the first showing.
void ScrollBarAutoHide::Start() {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  if (scrollRect && !scrollbars[0]) scrollbars[0] = scrollRect->verticalScrollbar;
  if (scrollRect && !scrollbars[1]) scrollbars[1] = scrollRect->horizontalScrollbar;
}

void ScrollBarAutoHide::Reset() {
  for (int index : {0, 1}) {
    const Ref<Graphic> handle = HandleOf(index);
    if (!handle) continue;
    const bool visible = handle->color.a > 0;
    // fadeTime starts at its full length, so no fade runs until Advance changes the target.
    bars[index] = {.state = visible ? BarState::Visible : BarState::Disable,
                   .lastValue = scrollbars[index]->value(),
                   .lastSize = scrollbars[index]->size,
                   .targetAlpha = visible ? 1.0f : 0.0f,
                   .fadeFrom = handle->color.a,
                   .fadeTime = kBarFadeSeconds};
    bars[index].step = StartCoroutine(Watch(index));
  }
}

Step ScrollBarAutoHide::Watch(int index) {
  while (const Ref<Graphic> handle = HandleOf(index)) {
    Bar& bar = bars[index];
    const float target = bar.targetAlpha;
    Advance(bar, scrollbars[index]->value(), scrollbars[index]->size);
    // A new fade starts from the alpha of the moment: a bar turned back at 0.4 on its way out
    // rises from 0.4 to 1 without a jump.
    if (bar.targetAlpha != target) {
      bar.fadeFrom = handle->color.a;
      bar.fadeTime = 0;
    }
    if (bar.fadeTime < kBarFadeSeconds) {
      bar.fadeTime += Time::unscaledDeltaTime();
      handle->color.a = Lerp(bar.fadeFrom, bar.targetAlpha, bar.fadeTime / kBarFadeSeconds);
    }
    co_await NextFrame();
  }
}

void ScrollBarAutoHide::Advance(Bar& bar, float value, float size) const {
  const auto changed = [&](float valueLimit) {
    return std::abs(value - bar.lastValue) > valueLimit ||
           std::abs(size - bar.lastSize) > kBarResized;
  };
  const auto show = [&](BarState state) {
    bar.state = state;
    bar.time = 0;
    bar.targetAlpha = 1;
  };
  // Repeated each frame of the drag, this keeps the time at 0, so the countdown to hiding starts
  // only after the release.
  if (bDrag && bar.state != BarState::VisibleWait) return show(BarState::Drag);

  switch (bar.state) {
    case BarState::Drag:
      bar.state = BarState::Visible;
      return;
    // Returning without storing the value lets small moves add up. Hidden at 0.50, the bar stays
    // so at 0.58; at 0.61 the state becomes Disable, and the next frame, still comparing with
    // 0.50, shows the bar.
    case BarState::DisableWait:
      if (changed(kBarMovedFar)) bar.state = BarState::Disable;
      return;
    case BarState::Visible:
      bar.time += Time::unscaledDeltaTime();
      if (bar.time < hideSecThreshold) return;
      bar.state = BarState::DisableWait;
      bar.targetAlpha = 0;
      break;
    case BarState::Disable:
      if (changed(kBarMoved)) show(BarState::VisibleWait);
      break;
    // Time stays at 0 here, so the countdown begins once a frame brings no notable change.
    case BarState::VisibleWait:
      if (!changed(kBarMoved)) bar.state = BarState::Visible;
      break;
  }
  bar.lastValue = value;
  bar.lastSize = size;
}

Ref<Graphic> ScrollBarAutoHide::HandleOf(int index) const {
  const Ref<Scrollbar>& bar = scrollbars[index];
  return bar && bar->handleRect ? bar->handleRect->GetComponent<Graphic>() : nullptr;
}

}  // namespace UI
