#include "cards/detail/card_info_limit_scroll_rect.h"

#include <cmath>

namespace TAVRO::SceneContacts {
namespace {

constexpr float kNoMove = 1e-10f;

}  // namespace

COMPONENT(CardInfoLimitScrollRect)

void CardInfoLimitScrollRect::OnInitializePotentialDrag(const engine::PointerEventData& data) {
  startPos = data.position;
  isCheck = false;
  isScroll = true;
  ScrollRect::OnInitializePotentialDrag(data);
}

void CardInfoLimitScrollRect::OnBeginDrag(const engine::PointerEventData& data) {
  if (isScroll) ScrollRect::OnBeginDrag(data);
}

void CardInfoLimitScrollRect::OnDrag(const engine::PointerEventData& data) {
  if (!isCheck) {
    const Vec2 d = data.position - startPos;
    if (d.x * d.x + d.y * d.y >= kNoMove && std::abs(d.x) != std::abs(d.y)) {
      isScroll = std::abs(d.x) < std::abs(d.y);
      isCheck = true;
      if (!isScroll) {
        // The scroll view had begun this drag; ended here, it does not hold on to a drag whose
        // later events go to the pager.
        ScrollRect::OnEndDrag(data);
        if (eventTrigger) eventTrigger->OnBeginDrag(data);
      }
    }
  }
  if (isScroll) {
    ScrollRect::OnDrag(data);
  } else if (eventTrigger) {
    eventTrigger->OnDrag(data);
  }
}

void CardInfoLimitScrollRect::OnEndDrag(const engine::PointerEventData& data) {
  if (isScroll) {
    ScrollRect::OnEndDrag(data);
  } else if (eventTrigger) {
    eventTrigger->OnEndDrag(data);
  }
}

}  // namespace TAVRO::SceneContacts
