#include "home/ui/home_swipe_event.h"

#include "engine/render/screen.h"

namespace TAVRO::SceneHome::UI {
namespace {

constexpr float kReferenceWidth = 1920;

}  // namespace

COMPONENT(HomeSwipeEvent)

void HomeSwipeEvent::OnBeginDrag(const engine::PointerEventData& data) {
  start = data.pressPosition;
  dragging = true;
}

void HomeSwipeEvent::OnEndDrag(const engine::PointerEventData& data) {
  if (!std::exchange(dragging, false)) return;
  const Vec2 sweep = data.position - start;
  const float minDistance = kMinDistance * static_cast<float>(Screen::width()) / kReferenceWidth;
  if (std::max(std::abs(sweep.x), std::abs(sweep.y)) < minDistance) return;
  // Screen points have y up.
  const Direction direction = std::abs(sweep.x) >= std::abs(sweep.y)
                                  ? (sweep.x < 0 ? Direction::eLeft : Direction::eRight)
                                  : (sweep.y > 0 ? Direction::eUp : Direction::eDown);
  if (onSwipe) onSwipe(direction);
}

}  // namespace TAVRO::SceneHome::UI
