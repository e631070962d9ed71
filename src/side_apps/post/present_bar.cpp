/*
 * Shows one present as a list row: its icon, name, message and the time left to receive it. Awake
 * hides the templates and icon roots, then Initialize picks one of three displays, for a card, a
 * collection or an item, and that one clones the matching icon. Each display ends by writing the
 * limit text, which SetLimitTimeText can also refresh later from the game clock.
 */
#include "side_apps/post/present_bar.h"

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/store_support.h"
#include "engine/base/format.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::ScenePost::UI {
namespace {

using Localize::LocalizeManager;

// From this many minutes on, the limit reads as one hour, not as 59 or 60 minutes.
constexpr double kMinutesCountedAsAnHour = 59;

// Clones a template under the root and switches the copy on, since Awake has turned the templates
// off and a copy starts out in the same state.
template <class Widget>
Ref<Widget> CloneInto(const Ref<Widget>& templ, const Ref<Transform>& root) {
  const Ref<Widget> widget = Instantiate(templ, root);
  widget->gameObject()->SetActive(true);
  return widget;
}

}  // namespace

COMPONENT(PresentBar)

void PresentBar::Awake() {
  SetText(textReceive, LocalizeManager::Get("POST_BUTTON_RECEIVE_ITEM"));
  SetButtonListener(buttonReceive, {this, [this] { OnReceive(this); }});
  SetText(textLimitTitle, LocalizeManager::Get("POST_RIMIT_RECEIVE_ITEM"));
  SetActive(cardSTemplate, false);
  SetActive(cardPartsSTemplate, false);
  SetActive(itemSTemplate, false);
  SetActive(iconItem, false);
  SetActive(cardUIRoot, false);
  SetActive(cardPartsUIRoot, false);
  SetActive(iconDefault, true);
}

std::string PresentBar::LimitText(TimeSpan remaining) {
  // Whole days only: 1 day and 23 hours reads as 1 day.
  if (remaining.Days() >= 1)
    return LocalizeManager::FormatPlural("POST_RIMIT_DAYS_RECEIVE_ITEM", remaining.Days());
  // Hours are cut, not rounded: 2 h 50 min gives 2. At 59.5 minutes the cast gives 0, which the
  // max lifts to 1.
  if (remaining.TotalHours() >= 1 || remaining.TotalMinutes() >= kMinutesCountedAsAnHour) {
    return Format(LocalizeManager::Get("POST_RIMIT_HOUR_RECEIVE_ITEM"),
                  std::max(static_cast<int>(remaining.TotalHours()), 1));
  }
  // Started minutes count as full ones: 30 seconds gives 1 and 58.5 minutes gives 59, the highest
  // value possible here. A limit already past gives 0, not a negative number.
  const int minutes = remaining.ticks < 0 ? 0 : static_cast<int>(remaining.TotalMinutes()) + 1;
  return Format(LocalizeManager::Get("POST_RIMIT_MINUTE_RECEIVE_ITEM"), minutes);
}

void PresentBar::SetLimitTimeText() {
  if (!present || !textLimitSate) return;
  const std::string text = present->IsInDefinitely()
                               ? LocalizeManager::Get("POST_RIMIT_INDEFINITELY")
                               : LimitText(present->LimitTime() - App::GameTimer::Now());
  // The text is set only when it differs, so repeated calls within the same minute, hour or day
  // cost no redraw.
  if (textLimitSate->text != text) SetText(textLimitSate, text);
}

void PresentBar::Initialize(Present shown) {
  present = std::move(shown);
  if (!present || !present->Data) return;
  SetActive(iconDefault, true);
  const auto& row = *present->Data;
  // The order decides what a row with several rewards shows: a card wins over a collection, and a
  // collection over an item. Only the first entry of each reward list is looked at.
  if (row.card_id != 0) {
    ShowCard();
    return;
  }
  const auto collection = row.reward_collection.empty() ? nullptr : row.reward_collection.front();
  if (collection && collection->collection_id != 0) {
    ShowCollection(collection->collection_id);
    return;
  }
  if (row.reward_item.empty()) return;
  ShowItem(*row.reward_item.front());
}

void PresentBar::ShowCard() {
  if (!cardUIRoot || !cardSTemplate) return;
  const auto& row = *present->Data;
  const bool memory = row.card_type == ToInt(Network::CardType::Memory);
  // Both branches are converted to the base type, because the conditional needs one common type
  // for the two kinds of card.
  const Shared<Data::CardData> card =
      memory ? Shared<Data::CardData>(
                   Data::CardDataManager::GetMemoryCardByCardID_NoUser(row.card_id, 1))
             : Shared<Data::CardData>(
                   Data::CardDataManager::GetCharaCardByCardID_NoUser(row.card_id, 1));
  if (!card) return;
  SetActive(cardUIRoot, true);
  const Ref<Common::Card::CardSUI> icon = CloneInto(cardSTemplate, cardUIRoot);
  const Action<> loaded{this, &PresentBar::IconLoaded};
  // The casts must follow the same flag that chose the lookup above. Any card type other than
  // Memory is handled as a character card.
  if (memory) {
    icon->Init(card.As<Data::MemoryCardData>()->memoryCard, row.card_lv, nullptr, nullptr, nullptr,
               true, loaded);
  } else {
    icon->Init(card.As<Data::CharaCardData>()->charaCard, row.card_lv, nullptr, nullptr, nullptr,
               true, loaded);
  }
  SetText(textNameItem, card->master().card_name);
  SetPlainText(textTitle, row.message);
  SetLimitTimeText();
}

void PresentBar::ShowCollection(int collectionId) {
  SetActive(iconItem, true);
  SetActive(iconDefault, false);
  const auto master = Data::CurrentMaster().GetCollection(collectionId);
  // Without a master record or template the name and icon are left out, but the message and limit
  // are still written.
  if (master && itemSTemplate) {
    CloneInto(itemSTemplate, iconItem)->InitCollection(collectionId);
    SetText(textNameItem, master->title);
  }
  SetPlainText(textTitle, present->Data->message);
  SetLimitTimeText();
}

void PresentBar::ShowItem(const Data::PresentData::Row::RewardItem& reward) {
  const auto master = Data::CurrentMaster().GetItem(reward.item_id);
  // An unknown item ends here, before the message and limit are set, so the default icon stays.
  if (!master) return;
  // Fragments have their own widget and root. The count goes to that widget and the name is the
  // bare title, while other items also carry the count in the name.
  if (Data::Holds(master->item_type, Network::ItemType::CardFragment)) {
    if (!cardPartsUIRoot || !cardPartsSTemplate) return;
    SetActive(cardPartsUIRoot, true);
    CloneInto(cardPartsSTemplate, cardPartsUIRoot)
        ->Init(reward.item_id, nullptr, nullptr, {this, &PresentBar::IconLoaded}, reward.count);
    SetText(textNameItem, master->title);
  } else {
    const auto owned = Data::ItemDataManager::Get(reward.item_id);
    // Checked before the default icon is hidden, so a failed lookup doesn't leave the row without
    // an icon.
    if (!owned || !itemSTemplate) return;
    SetActive(iconItem, true);
    SetActive(iconDefault, false);
    CloneInto(itemSTemplate, iconItem)->Init(owned, reward.count);
    SetText(textNameItem,
            master->title + Format(LocalizeManager::Get("ITEM_GET_TEXT"), reward.count));
  }
  SetPlainText(textTitle, present->Data->message);
  SetLimitTimeText();
}

}  // namespace TAVRO::ScenePost::UI
