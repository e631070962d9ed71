/*
 * Picks a target page when a drag ends, then eases the scroll content towards it frame by frame in
 * LateUpdate. `dragging` holds the easing off while the finger moves the content, and OnEndDrag
 * lowers it on both of its exits. Start takes the page width from the content's grid layout;
 * without that layout OnEndDrag picks no page.
 */
#include "shop/ui/center_on_child.h"

#include <cmath>

#include "engine/step/time.h"
#include "shop/ui/infinite_scroll.h"

namespace TAVRO::Shop::UI {
namespace {

constexpr float kArrivedSquared = 9.99999944e-11f;
constexpr float kArrived = 0.001f;
constexpr float kFreeDeceleration = 0.0001f;

}  // namespace

COMPONENT(CenterOnChild)

void CenterOnChild::Start() {
  scrollView = GetComponent<ScrollRect>();
  container = scrollView ? Ref<Transform>(scrollView->content) : nullptr;
  gridLayoutGroup = container ? container->GetComponent<GridLayoutGroup>() : nullptr;
  if (!gridLayoutGroup) return;
  // Pages lie one cell and one gap apart: a cell of 300 with spacing 20 makes a page of 320.
  pageWidth = gridLayoutGroup->cellSize.x + gridLayoutGroup->spacing.x;
  targetPosition = container->anchoredPosition;
  // The content has to travel past its own bounds for pages to repeat, so the scroll view must not
  // pull it back.
  scrollView->movementType = MovementType::Unrestricted;
  scrollView->decelerationRate = kFreeDeceleration;
}

void CenterOnChild::LateUpdate() {
  if (dragging || !container) return;
  const Vec2 at = container->anchoredPosition;
  const Vec2 gap = targetPosition - at;
  // At speed 10 a frame of 0.02 s covers a fifth of the gap. The clamp keeps a long frame from
  // overshooting the target.
  if (gap.x * gap.x + gap.y * gap.y >= kArrivedSquared)
    container->anchoredPosition = at + gap * std::clamp(speed * Time::deltaTime(), 0.0f, 1.0f);
  const bool horizontal = scrollView && scrollView->horizontal;
  const Vec2 now = container->anchoredPosition;
  // Each step covers only a share of the gap, so the last sliver is closed by setting the target
  // itself.
  if (horizontal ? std::abs(targetPosition.x - now.x) < kArrived
                 : std::abs(targetPosition.y - now.y) < kArrived)
    container->anchoredPosition = targetPosition;
}

void CenterOnChild::OnBeginDrag(const PointerEventData& data) {
  dragging = true;
  lastDelta = data.delta;
}

void CenterOnChild::OnDrag(const PointerEventData& data) {
  dragging = true;
  lastDelta = data.delta;
}

// Moving on shifts the content towards negative x, so negative pages count forwards. Among 5 items
// page -2 is item 2 and page -7 is also item 2, while page 2 is item 5 - 2 = 3 and page 5 wraps to
// 0.
int CenterOnChild::ItemIndexOfPage(int page, int count) {
  if (count <= 0 || page == 0) return 0;
  // C++'s remainder takes the sign of the page, as the rule counts it.
  const int rest = std::abs(page % count);
  if (page < 0) return rest;
  const int index = count - rest;
  return index == count ? 0 : index;
}

void CenterOnChild::OnEndDrag(const PointerEventData& /*data*/) {
  if (!container || pageWidth <= 0) {
    dragging = false;
    return;
  }
  if (scrollView) scrollView->StopMovement();
  // Halves go to the even page, as the rounding of the pager always has.
  int page = static_cast<int>(std::nearbyint(container->anchoredPosition.x / pageWidth));
  // A drag of less than half a page rounds back to the page it began on; only then does the speed
  // of the last move decide.
  if (page == prevPageIndex && std::abs(lastDelta.x) >= kFlickDistance)
    page += lastDelta.x > 0 ? 1 : -1;
  prevPageIndex = page;
  targetPosition = Vec2(pageWidth * static_cast<float>(page), container->anchoredPosition.y);

  int count = 0;
  for (const Ref<Transform>& child : container->children())
    if (child->gameObject()->activeSelf() && child->GetComponent<ScrollItem>()) ++count;
  // Items are found by name, which InfiniteScroll::AddItem sets to the index, as sibling order
  // says nothing about it.
  const std::string wanted = std::to_string(ItemIndexOfPage(page, count));
  for (const Ref<Transform>& child : container->children()) {
    if (!child->gameObject()->activeSelf() || child->gameObject()->name != wanted) continue;
    if (OnCenter) OnCenter(child->gameObject());
    if (OnCenterIndex) OnCenterIndex(std::stoi(wanted));
    break;
  }
  dragging = false;
}

// Moves only the target, and only along the scroll axis; LateUpdate then eases the content there.
void CenterOnChild::ResetTargetPosition() {
  if (!container) return;
  const Vec2 at = container->anchoredPosition;
  const bool horizontal = scrollView && scrollView->horizontal;
  targetPosition = horizontal ? Vec2(0, at.y) : Vec2(at.x, 0);
}

}  // namespace TAVRO::Shop::UI
