/*
 * Moves a paged view in two phases. During a drag the scroll view moves the content and the
 * nearest page becomes the current one; after it, Update glides the content to targetPostion.
 * TurnTo sets the page, tells the listener and moves the target together.
 */
#include "home/events/page_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/step/time.h"

namespace TAVRO::SceneHome::UI::EventList {
namespace {

/// The content counts as on its page this near, squared.
constexpr float kSettledDistanceSquared = 1e-10f;
/// Leaves the glide to the page to this scroll rather than to the view's own inertia.
constexpr float kNoDeceleration = 0.0001f;

}  // namespace

COMPONENT(PageScroll)

void DragFlick::Begin() { delta = Vec2(0); }

void DragFlick::Step(const PointerEventData& data) { delta = data.delta; }

int DragFlick::TurnFrom(int page, int pageMax) const {
  // Testing pageMax keeps std::clamp from the bounds 0 .. -1, which are undefined. On page 2 with
  // pageMax 3, a last step of -4 asks for 3 and is held at 2.
  if (std::abs(delta.x) < kFlickDistance || pageMax <= 0) return page;
  return std::clamp(page + (delta.x < 0 ? 1 : -1), 0, pageMax - 1);
}

void PageScroll::Start() {
  targetPostion = content->anchoredPosition;
  movementType = MovementType::Unrestricted;
  decelerationRate = kNoDeceleration;
}

void PageScroll::Update() {
  if (isDragging || IsSettled()) return;
  Vec2& position = content->anchoredPosition;
  // At speed 6 a frame of 1/60 s covers a tenth of what is left; the clamp keeps a frame longer
  // than 1/6 s from overshooting.
  position += (targetPostion - position) * std::clamp(scrollSpeed * Time::deltaTime(), 0.0f, 1.0f);
}

bool PageScroll::IsSettled() const {
  const Vec2 left = targetPostion - content->anchoredPosition;
  return glm::dot(left, left) < kSettledDistanceSquared;
}

void PageScroll::TurnTo(int index) {
  prevPageIndex = index;
  if (pageChangedAction) pageChangedAction(index);
  targetPostion = Vec2(-pageWidth * static_cast<float>(index), content->anchoredPosition.y);
}

void PageScroll::UpdatePageIndex() {
  StopMovement();
  // With pages 750 wide, x = -400 gives 0.53 and so page 1; -300 gives 0.4, so page 0 and its
  // target stay.
  const int index = static_cast<int>(std::lround(content->anchoredPosition.x / -pageWidth));
  if (index >= 0 && index < pageMax && index != prevPageIndex) TurnTo(index);
}

void PageScroll::ResetScrollPos() {
  content->anchoredPosition.x = 0;
  targetPostion.x = 0;
}

void PageScroll::OnBeginDrag(const PointerEventData& data) {
  ScrollRect::OnBeginDrag(data);
  isDragging = true;
  flick.Begin();
}

void PageScroll::OnDrag(const PointerEventData& data) {
  ScrollRect::OnDrag(data);
  flick.Step(data);
  UpdatePageIndex();
}

void PageScroll::OnEndDrag(const PointerEventData& data) {
  ScrollRect::OnEndDrag(data);
  UpdatePageIndex();
  // A flick turns one page.
  const int index = flick.TurnFrom(prevPageIndex, pageMax);
  if (index != prevPageIndex) TurnTo(index);
  horizontal = true;
  isDragging = false;
}

}  // namespace TAVRO::SceneHome::UI::EventList
