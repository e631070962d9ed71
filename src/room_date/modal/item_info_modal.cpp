/*
 * Shows one present item: its text, how many the player owns, how long it is on sale, and a bar
 * for each character it can be given to. The sale period joins the shop master data with the
 * player's shop list, while each bar's state comes from the player's memories and the owned count.
 * A tap on an open bar reports the item and character, then closes the dialog. Init does all the
 * filling once; afterwards only the scroll arrows change.
 */
#include "room_date/modal/item_info_modal.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "engine/ui/layout/layout_controller.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "room_date/data/room_date_records.h"
#include "room_date/ui/date_pictures.h"
#include "room_date/ui/dialog_blur.h"
#include "room_date/ui/scroll_arrows.h"

namespace TAVRO::RoomDate::Modal {
namespace {

constexpr Color kSentColor{1, 47 / 255.f, 47 / 255.f, 1};

}  // namespace

COMPONENT(RoomDate::Modal::RoomDateItemInfoModal)
COMPONENT(RoomDate::Modal::RoomDateItemInfoBar)

bool RoomDateItemInfoModal::IsPresentEnd(
    const Shared<Records::MasterItem::Character>& charaRoomItem) {
  // No character entry counts as finished, and so does one without dates, since all_of is true for
  // an empty list. With two dates of which one is cleared, the result is false and the present can
  // still be given.
  if (!charaRoomItem) return true;
  return std::ranges::all_of(charaRoomItem->room_date.ToVector(), [](auto& date) {
    const auto memory = Records::MemoryOf(date->room_date_id);
    return memory && memory->is_clear != 0;
  });
}

Shared<RoomDateItemInfoModal::Lineup> RoomDateItemInfoModal::SearchLineup(
    const Records::MasterItem& roomItem, bool& isMaster) {
  // `isMaster` tells whether any shop's master data offers the item, even when nothing is
  // returned. ShowPeriod needs this to tell an item whose sale is not running from one that is
  // never sold.
  isMaster = false;
  const auto shops = Network::ResponseCache::Get<Network::Api::ShopGetList>();
  Shared<Lineup> latest;
  for (const auto& master : Network::ResponseCache::Tables().master_shop.list) {
    for (const auto& lineup : master->lineup) {
      if (!lineup->reward_item.Any([&](auto& r) { return r->item_id == roomItem.item_id; }))
        continue;
      isMaster = true;
      // The master data only says which lineups hold the item; the period comes from the player's
      // shop list. Without that list or a matching entry, `shown` stays null and the lineup counts
      // for `isMaster` alone.
      const auto owned = shops && shops->shop ? shops->GetShop(master->shop_id) : nullptr;
      const auto shown = owned ? owned->Get(lineup->lineup_id) : nullptr;
      // Of several lineups on display the one closing last wins: with ends on the 10th and the
      // 20th, the 20th is returned.
      if (shown && shown->IsDisplay() && (!latest || shown->Close() > latest->Close()))
        latest = shown;
    }
  }
  return latest;
}

void RoomDateItemInfoModal::OutOfPeriod() {
  SetActive(limitObj, true);
  SetText(limit01Text, Localize::LocalizeManager::Get("ROOMDATE_ITEM_OUT_OF_PERIOD"));
  if (limit02Text) SetActive(limit02Text->gameObject(), false);
  SetActive(clockLimitObj, false);
}

void RoomDateItemInfoModal::ShowPeriod(const Records::MasterItem& roomItem) {
  bool isMaster = false;
  const Shared<Lineup> lineup = SearchLineup(roomItem, isMaster);
  if (!lineup) {
    // An item known to the shops but not on display is marked out of period; one that no shop
    // offers gets no period label.
    if (isMaster) {
      OutOfPeriod();
    } else {
      SetActive(limitObj, false);
    }
    return;
  }
  // An empty close means the sale has no end to count down to, so the label is hidden. This has to
  // be settled before Close() is compared with the clock.
  if (lineup->close.empty()) {
    SetActive(limitObj, false);
    return;
  }
  // The end of the sale is judged on the server's clock, as the days left are: on the device's,
  // a phone set a day off would call a running sale over, or an ended one still open.
  const DateTime now = App::GameTimer::Now();
  // A sale whose end equals the current time still counts as running. The same `now` serves for
  // the days left below, so that difference cannot be negative.
  if (lineup->Close() < now) {
    OutOfPeriod();
    return;
  }
  SetActive(limitObj, true);
  SetText(limit01Text, Localize::LocalizeManager::Get("ROOMDATE_ITEM_PERIOD"));
  // OutOfPeriod hides this text and the clock, so the running case switches both on explicitly.
  if (limit02Text) SetActive(limit02Text->gameObject(), true);
  SetText(limit02Text, Format(Localize::LocalizeManager::Get("ROOMDATE_ITEM_DAYS_LEFT"),
                              (lineup->Close() - now).Days()));
  SetActive(clockLimitObj, true);
}

void RoomDateItemInfoModal::Init(Shared<Records::MasterItem> roomItem, Action<int, int> select) {
  SetButtonListener(backBtn, {this, &RoomDateItemInfoModal::StartClose});
  SetButtonListener(blackFilter, {this, &RoomDateItemInfoModal::StartClose});
  const int count = Records::OwnedCount(roomItem->item_id);
  const auto item = Network::ResponseCache::GetMasterItem(roomItem->item_id);
  SetText(textItemName, item ? item->title : "");
  SetText(textItemInfo, item ? item->detail : "");
  SetText(textItemHave, Format(Localize::LocalizeManager::Get("ROOMDATE_ITEM_HAVE"), count));
  ShowPeriod(*roomItem);
  barPrefab->gameObject()->SetActive(false);
  for (const auto& entry : roomItem->character) {
    const Ref<RoomDateItemInfoBar> bar = Instantiate(barPrefab, barRoot);
    bar->gameObject()->name = fmt::format("GiveTo{}", entry->character_id);
    bar->gameObject()->SetActive(true);
    // A finished character stays in the list as a closed bar; the owned count is the same for all
    // bars, so at zero none of them can be tapped.
    const bool sent = IsPresentEnd(entry);
    bar->Init(roomItem->item_id, entry->character_id, sent, count > 0, select,
              {this, &RoomDateItemInfoModal::StartClose});
    barList.push_back(bar);
  }
  if (scroll) {
    scroll->onValueChanged.RemoveAllListeners();
    scroll->onValueChanged.AddListener({this, [this](Vec2) { ScrollCheck(); }});
  }
  // The bars take their places now, so that the arrows judge where they stand.
  LayoutRebuilder::ForceRebuildLayoutImmediate(barRoot);
  ScrollCheck();
  SetDialogBlur(true);
  if (anim) anim->Play("Wid_In");
}

void RoomDateItemInfoModal::ScrollCheck() {
  // The first and last bars stand for the two ends of the list. With no bars, front() and back()
  // must not be called, so a default result is used instead.
  const HiddenEnds hidden = scroll && !barList.empty()
                                ? HiddenPastEnds(*scroll, barList.front()->transform(),
                                                 barList.back()->transform(), false)
                                : HiddenEnds{};
  SetActive(scrollArrow_L, hidden.before);
  SetActive(scrollArrow_R, hidden.after);
}

void RoomDateItemInfoModal::StartClose() {
  if (!closing) StartCoroutine(Close());
}

Step RoomDateItemInfoModal::Close() {
  const Ref<RoomDateItemInfoModal> self = this;
  // StartClose tests this flag, so the back button, the filter and a bar's tap together start only
  // one closing.
  closing = true;
  SetDialogBlur(false);
  if (anim && anim->Play("Wid_Out")) {
    while (self && anim && anim->isPlaying()) co_await NextFrame();
  }
  if (!self) co_return;
  for (const Ref<RoomDateItemInfoBar>& bar : barList) {
    if (bar) bar->gameObject()->SetActive(false);
  }
  Destroy(gameObject());
}

void RoomDateItemInfoBar::Init(int itemId, int charaId, bool isSend, bool isHave,
                               Action<int, int> select, Action<> close) {
  if (const Ref<Texture> icon = DatePictures::PictureOf(iconCharaTex, charaId))
    SetTexture(charaIcon, icon);
  SetText(text,
          Localize::LocalizeManager::Get(isSend ? "ROOMDATE_ITEM_GIVEN" : "ROOMDATE_ITEM_GIVE"));
  if (isSend) SetColor(text, kSentColor);
  // The cover lies over any bar that cannot be used, but the completion mark only over a given
  // one: with none owned and nothing given yet, the bar is covered, unmarked and still reads as
  // one to give.
  SetActive(disabled, !isHave || isSend);
  SetActive(markComp, isSend);
  btn->onClick.RemoveAllListeners();
  // Leaving here, after the listeners are cleared, keeps a covered bar without any action, so a
  // tap on it does nothing.
  if (!isHave || isSend) return;
  btn->onClick.AddListener({this, [select, close, itemId, charaId] {
                              // The choice is reported before the closing starts, so the caller
                              // acts while the dialog is still there.
                              if (select) select(itemId, charaId);
                              if (close) close();
                            }});
}

}  // namespace TAVRO::RoomDate::Modal
