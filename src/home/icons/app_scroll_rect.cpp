#include "home/icons/app_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "core/scene/restart.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_group.h"
#include "home/events/page_layout_ui.h"
#include "home/icons/app_grid_ui.h"
#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI {
namespace {

/// How near the content must come to its page to count as there, and to snap onto it.
constexpr float kArrivedDistance = 0.1f;
constexpr float kSnapDistance = 1;
/// Leaves the glide to the page to this scroller rather than to the view's own inertia.
constexpr float kNoDeceleration = 0.0001f;

struct LastPage {
  int lastPageIndex = 0;
};

}  // namespace

COMPONENT(AppScrollRect)
RESET_ON_RESTART(AppScrollRect, &AppScrollRect::ResetValue)

int& AppScrollRect::lastPageIndex() { return Global<LastPage>().lastPageIndex; }

void AppScrollRect::ResetValue() { lastPageIndex() = 0; }

Step AppScrollRect::Init(std::vector<Ref<AppGridUI>> pages) {
  objs = std::move(pages);
  settingUp = true;
  SetMaskEnabled(true);
  layoutGroup->SetEnabled(true);
  SetAllPageActive();
  pageMax = static_cast<int>(objs.size());
  gridWidth = objs.empty() ? 0 : objs.front()->Rect()->rect().width + kPageGap;
  for (const Ref<AppGridUI>& page : objs) {
    for (const auto& icon : page->Icons()) icon->SetAppScroll(this);
  }
  movementType = MovementType::Unrestricted;
  decelerationRate = kNoDeceleration;
  // Without pages no page is current, and no mark lights.
  currentPageIndex = pageMax == 0 ? -1 : std::clamp(lastPageIndex(), 0, pageMax - 1);
  if (pageLayout) {
    pageLayout->SetPageLayout(pageMax, 0);
    pageLayout->SetPrevPage(currentPageIndex);
  }
  targetPostion =
      Vec2(-static_cast<float>(currentPageIndex) * gridWidth, content->anchoredPosition.y);
  content->anchoredPosition = targetPostion;
  co_await NextFrame();
  // The pages and their icons stand where the layouts put them; from now on only this scroller
  // and the edits move them.
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  layoutGroup->SetEnabled(false);
  SetPageActive(currentPageIndex);
  settingUp = false;
}

float AppScrollRect::ContentX() const { return content->anchoredPosition.x; }

void AppScrollRect::Update() {
  // Every page stays active until the layouts have placed their icons.
  if (objs.empty() || dragging || settingUp) return;
  Vec2& position = content->anchoredPosition;
  if (std::abs(position.x - targetPostion.x) < kArrivedDistance) {
    SetPageActive(currentPageIndex);
    SetMaskEnabled(false);
    return;
  }
  position += (targetPostion - position) * std::clamp(scrollSpeed * Time::deltaTime(), 0.0f, 1.0f);
  if (std::abs(position.x - targetPostion.x) < kSnapDistance) position = targetPostion;
}

void AppScrollRect::TurnTo(int index) {
  currentPageIndex = index;
  lastPageIndex() = index;
  if (pageLayout) pageLayout->SetPrevPage(index);
  targetPostion = Vec2(-static_cast<float>(index) * gridWidth, content->anchoredPosition.y);
}

void AppScrollRect::UpdatePageIndex() {
  StopMovement();
  const int index = gridWidth == 0 ? 0 : static_cast<int>(std::lround(-ContentX() / gridWidth));
  if (index < 0 || index >= pageMax || index == currentPageIndex) return;
  TurnTo(index);
}

void AppScrollRect::Move(int index) {
  TurnTo(index);
  SetAllPageActive();
  // Clipped as in a drag: the pages passing by would otherwise show outside the list.
  SetMaskEnabled(true);
}

void AppScrollRect::ResetScrollPos() {
  content->anchoredPosition.x = 0;
  targetPostion.x = 0;
}

void AppScrollRect::SetMaskEnabled(bool enabled) {
  if (mask) mask->SetEnabled(enabled);
}

void AppScrollRect::SetAllPageActive() {
  for (const Ref<AppGridUI>& page : objs) page->gameObject()->SetActive(true);
}

void AppScrollRect::SetPageActive(int pageIndex) {
  for (size_t index = 0; index < objs.size(); ++index)
    objs[index]->gameObject()->SetActive(static_cast<int>(index) == pageIndex);
}

bool AppScrollRect::IsPageMoveFinished() const {
  return !dragging && std::abs(ContentX() - targetPostion.x) < kArrivedDistance;
}

void AppScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!horizontal) return;
  ScrollRect::OnBeginDrag(data);
  dragging = true;
  flick.Begin();
  SetMaskEnabled(true);
  SetAllPageActive();
}

void AppScrollRect::OnDrag(const PointerEventData& data) {
  if (!horizontal || !dragging) return;
  ScrollRect::OnDrag(data);
  flick.Step(data);
  UpdatePageIndex();
}

void AppScrollRect::OnEndDrag(const PointerEventData& data) {
  if (!horizontal || !dragging) return;
  ScrollRect::OnEndDrag(data);
  UpdatePageIndex();
  // A flick turns one page against its direction: a step to the left shows the next page.
  TurnTo(flick.TurnFrom(currentPageIndex, pageMax));
  dragging = false;
}

}  // namespace TAVRO::SceneHome::UI
