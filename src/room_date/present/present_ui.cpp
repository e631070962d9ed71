/*
 * Builds the sorted list of present bars, shows the pickup banner and watches for touches outside
 * the panel. Init gathers the sort keys through PickupLineup, IsPresentEnd and IsHave, then hands
 * the bars one shared presentAction. OutsideTouchWatch polls input each frame and calls endAction,
 * but leaves the hiding to Close. It holds off while a bar is dragged (isStopTap), while
 * itemInfoModal exists, or while the caller's check says so.
 */
#include "room_date/present/present_ui.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/response_cache.h"
#include "room_date/modal/item_info_modal.h"
#include "room_date/present/present_bar_ui.h"

namespace TAVRO::RoomDate::Present {

COMPONENT(RoomDate::Present::RoomDatePresentUI)

bool RoomDatePresentUI::IsPresentEnd(const Records::MasterItem& roomItem, int charaId) {
  const auto entry = roomItem.character.Find([&](auto& c) { return c->character_id == charaId; });
  if (!entry) return true;
  // An entry with no dates also counts as used up, since all_of is true for an empty range. A date
  // without a memory record counts as not cleared.
  return std::ranges::all_of(entry->room_date.ToVector(), [](auto& date) {
    const auto memory = Records::MemoryOf(date->room_date_id);
    return memory && memory->is_clear != 0;
  });
}

bool RoomDatePresentUI::IsHave(const Records::MasterItem& roomItem) {
  return Records::OwnedCount(roomItem.item_id) > 0;
}

Shared<RoomDatePresentUI::Lineup> RoomDatePresentUI::PickupLineup(
    const Records::MasterItem& roomItem) {
  if (!pickupCached) {
    const auto shops = Network::ResponseCache::Get<Network::Api::ShopGetList>();
    // Returns before pickupCached is set, so a later call tries again once the shop response is
    // there.
    if (!shops || !shops->shop) return nullptr;
    for (const auto& master : Network::ResponseCache::Tables().master_shop.list) {
      const auto owned = shops->GetShop(master->shop_id);
      if (!owned) continue;
      for (const auto& lineup : master->lineup) {
        if (!lineup->IsPickup() || lineup->reward_item.empty()) continue;
        const auto shown = owned->Get(lineup->lineup_id);
        if (shown && shown->IsDisplay()) pickupItemLineup.push_back(shown);
      }
    }
    // Set even when no lineup was found, so the tables are not walked again for each item.
    pickupCached = true;
  }
  // If several lineups reward the item, the first in master table order wins.
  for (const auto& lineup : pickupItemLineup) {
    if (lineup->reward_item.Any([&](auto& r) { return r->item_id == roomItem.item_id; }))
      return lineup;
  }
  return nullptr;
}

void RoomDatePresentUI::Init(int charaId, PresentAction presentAct, Func<bool> isStopTapCheckFunc) {
  isStopTapCheck = std::move(isStopTapCheckFunc);
  // Both a dropped bar and the item dialog give through this wrapper. endAction is read when it
  // runs, so it may be assigned after Init.
  presentAction = {this, [this, presentAct](int item, int chara) {
                     if (endAction) endAction();
                     if (presentAct) presentAct(item, chara);
                   }};
  struct Keyed {
    Shared<Records::MasterItem> item;
    bool pickup;
    bool used;
    bool owned;
  };
  std::vector<Keyed> items;
  for (const auto& item : Network::ResponseCache::Tables().master_room_date_item.list) {
    items.push_back({item, static_cast<bool>(PickupLineup(*item)), IsPresentEnd(*item, charaId),
                     IsHave(*item)});
  }
  // Pickup outranks the other keys: a used-up pickup item comes before an owned, unused ordinary
  // one. After that, unused and unowned still beats used and owned. Ties keep the table's order.
  std::ranges::stable_sort(items, [](const Keyed& a, const Keyed& b) {
    if (a.pickup != b.pickup) return a.pickup;
    if (a.used != b.used) return !a.used;
    return a.owned && !b.owned;
  });
  // Looking at the first item is enough: pickup items sort to the front, so if it has no lineup,
  // none has.
  const Shared<Lineup> banner = items.empty() ? nullptr : PickupLineup(*items.front().item);
  SetActive(pickUp, static_cast<bool>(banner));
  if (banner) {
    const int days = (banner->Close() - App::GameTimer::Now()).Days();
    SetText(pickUpLimitText,
            Format(Localize::LocalizeManager::Get("ROOMDATE_PRESENT_PICKUP_DAYS"), days));
  }
  // The template itself stays hidden; each copy is switched on after it is made.
  barPrefab->gameObject()->SetActive(false);
  DeleteBar();
  // The drop line, in screen pixels: the panel's left edge.
  const float border = ScreenRect(*rect).x;
  for (const Keyed& keyed : items) {
    const Ref<RoomDatePresentBarUI> bar = Instantiate(barPrefab, barRoot);
    bar->gameObject()->name = fmt::format("PresentBar{}", keyed.item->item_id);
    bar->gameObject()->SetActive(true);
    const Shared<Records::MasterItem> item = keyed.item;
    bar->Init(item, charaId, keyed.pickup, keyed.used, presentAction,
              {this, [this, item] { OpenItemInfoModal(item); }}, border, scroll,
              {this, [this](bool grabbing) { isStopTap = grabbing; }});
  }
  if (anim) anim->Play("PresentWid_In");
  // A repeated Init would otherwise leave two watches running, each calling endAction.
  watch.Stop();
  watch = StartCoroutine(OutsideTouchWatch());
}

void RoomDatePresentUI::DeleteBar() {
  // Walks a copy of the child list, so destroying children can't disturb the loop. The template is
  // spared because Init still copies it.
  for (const Ref<Transform>& child : std::vector(barRoot->children())) {
    if (child != barPrefab->transform()) Destroy(child->gameObject());
  }
}

bool RoomDatePresentUI::IsInside(const Ref<Transform>& area, Vec2 screen) const {
  return area && ContainsScreenPoint(*area, screen);
}

Step RoomDatePresentUI::OutsideTouchWatch() {
  const Ref<RoomDatePresentUI> self = this;
  // A touch already down when the watch starts is waited out first, so that it is not judged as a
  // touch outside.
  const auto touching = [] { return Input::touchCount() > 0 || Input::GetMouseButton(); };
  while (self && touching()) co_await NextFrame();
  while (self && gameObject()->activeInHierarchy()) {
    if (touching()) {
      const Vec2 at =
          Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
      const bool held = (isStopTapCheck && isStopTapCheck()) || isStopTap || itemInfoModal;
      if (!held && !IsInside(rect, at) && !IsInside(btnRect, at)) {
        if (endAction) endAction();
        // One watch reports at most one outside touch; Init starts the next.
        co_return;
      }
    }
    co_await NextFrame();
  }
}

Step RoomDatePresentUI::Close(Action<> closeAct) {
  const Ref<RoomDatePresentUI> self = this;
  // Closing already: a touch outside during the out-animation would close the panel a second
  // time and start the animation over.
  watch.Stop();
  if (anim && anim->Play("PresentWid_Out")) {
    while (self && anim && anim->isPlaying()) co_await NextFrame();
  }
  if (!self) co_return;
  // Hidden before closeAct runs, so the callback finds the panel inactive.
  gameObject()->SetActive(false);
  if (closeAct) closeAct();
}

void RoomDatePresentUI::OpenItemInfoModal(Shared<Records::MasterItem> roomItem) {
  if (!itemInfoModalPrefab) return;
  itemInfoModal = Instantiate(Ref<GameObject>(itemInfoModalPrefab), transform());
  itemInfoModal->SetActive(true);
  if (const auto dialog = itemInfoModal->GetComponent<Modal::RoomDateItemInfoModal>()) {
    // Passing presentAction on means that giving from the dialog calls endAction too.
    dialog->Init(std::move(roomItem), presentAction);
  }
}

}  // namespace TAVRO::RoomDate::Present
