/*
 * Turns one row of a draw result into a visible reward, and also holds the draw-again button.
 * ResultItem::Init chooses the kind by the row's ids, card before item before collection, and its
 * helpers report false when the data for it is not known, which makes the result dialog drop the
 * item. A duplicate that was converted is set up with both the card and its item, and isConvert
 * tells the dialog to play the swap later. Card parts keep their data, because a tap on the icon
 * opens their details from it.
 */
#include "gacha/box/result_item.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "engine/scene/instantiate.h"
#include "gacha/modal/gacha_modal_manager.h"
#include "gacha/reward_codes.h"
#include "net/response_cache.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/modal_card_parts.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneBoxGacha::Modal::Result {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;

using namespace Gacha::Codes;

// An unknown item also gives false, so callers check ItemExists first to tell it from an ordinary
// item.
bool IsFragment(int itemId) {
  const auto master = Network::ResponseCache::Tables().GetItem(itemId);
  return master && master->item_type == kCardFragment;
}

bool ItemExists(int itemId) {
  return static_cast<bool>(Network::ResponseCache::Tables().GetItem(itemId));
}

/// A character card as the player holds it after the draw; the plain card when it is not held.
Shared<Data::CharaCardData> CharaCard(int cardId) {
  if (auto held = CardDataManager::GetCharaCardByCardID(cardId)) return held;
  return CardDataManager::GetCharaCardByCardID_NoUser(cardId, kViewLevel);
}

}  // namespace

COMPONENT(ResultItem)
COMPONENT(ModalExecuteButton)

bool ResultItem::Init(const Shared<Row>& row, bool bSpecial) {
  if (!row) return false;
  result = row;
  SetActive(goMarkPickup, bSpecial);
  SetActive(goMarkNew, false);
  bool isNew = row->is_new != 0;
  bool shown = true;
  if (row->card_id >= 1) {
    const auto& card = row->card_result;
    // A released card was turned into items, so what it became is taken from card_result and not
    // from the row's own item.
    if (card && card->result_type == kRelease) {
      shown = InitConverted(*row);
    } else {
      shown = InitCard(*row);
      // For a card that was not converted, the result type decides the new mark and the row's
      // is_new is overridden.
      isNew = card && card->result_type == kGain;
    }
  } else if (row->item_id >= 1) {
    shown = InitItem(row->item_id, row->get_count);
  } else if (row->collection_id > 0) {
    Init(row->collection_id);
  }
  if (!shown) return false;
  SetActive(goMarkNew, isNew);
  return true;
}

bool ResultItem::InitItem(int itemId, int getCount) {
  if (!ItemExists(itemId)) return false;
  if (IsFragment(itemId)) {
    Init(CardDataManager::GetCardFragmentByItemId(itemId), getCount);
  } else {
    // The Init overloads declared in ResultItem hide those of the base, so the base has to be
    // named to reach its item and card versions.
    ResultCardInfo::Init(itemId, getCount);
  }
  return true;
}

bool ResultItem::InitConverted(const Row& row) {
  const auto& items = row.card_result->item;
  // Only the first item of a conversion is shown. Without one the row cannot be shown at all.
  const auto item = items.empty() ? nullptr : items[0];
  if (!item || !ItemExists(item->id)) return false;
  // Card parts are shown directly instead of the card. Returning before isConvert is set keeps
  // them out of the dialog's swap.
  if (IsFragment(item->id)) {
    Init(CardDataManager::GetCardFragmentByItemId(item->id), item->count);
    return true;
  }
  if (row.card_type == kMemoryCard) {
    const auto card = CardDataManager::GetMemoryCardByCardID_NoUser(row.card_id, kViewLevel);
    if (!card) return false;
    ResultCardInfo::Init(card, row.card_lv, item, false, false);
  } else if (row.card_type == kCharaCard) {
    const auto card = CharaCard(row.card_result->card_id);
    if (!card) return false;
    ResultCardInfo::Init(card, row.card_result->card_lv, item, false, false);
  } else {
    // Any other card type is shown as a plain item, again without a swap.
    ResultCardInfo::Init(row.item_id, row.get_count);
    return true;
  }
  // Reached only when both the card and its item were found, so the dialog never waits for a swap
  // that has nothing to show.
  isConvert = true;
  return true;
}

bool ResultItem::InitCard(const Row& row) {
  const auto& card = row.card_result;
  const bool skillUp = card && card->result_type == kOverlaid;
  if (row.card_type == kMemoryCard) {
    const auto memory = CardDataManager::GetMemoryCardByCardID(row.card_id);
    // The player's own card comes first; the plain card at the view level stands in when it is not
    // held.
    const auto shown =
        memory ? memory : CardDataManager::GetMemoryCardByCardID_NoUser(row.card_id, kViewLevel);
    if (!shown) return false;
    ResultCardInfo::Init(shown, row.card_lv, nullptr, skillUp, false);
  } else if (row.card_type == kCharaCard) {
    // Init also comes here for a row without a card_result, so the id and the level fall back to
    // the row's own.
    const auto chara = CharaCard(card ? card->card_id : row.card_id);
    if (!chara) return false;
    ResultCardInfo::Init(chara, card ? card->card_lv : row.card_lv, nullptr, skillUp, false);
  } else {
    ResultCardInfo::Init(row.item_id, row.get_count);
  }
  return true;
}

void ResultItem::Init(const Shared<Data::CardFragmentData>& fragment, int getCount) {
  if (!fragment || !fragment->master_fragment()) return;
  cardFragmentData = fragment;
  const Ref<GameObject> made = Instantiate(cardPartsSPrefab, cardPartsSTrans);
  made->SetActive(true);
  if (const auto icon = made->GetComponent<Common::Card::CardPartsSUI>())
    icon->Init(fragment->master_fragment()->item_id, {this, &ResultItem::On_ClickIcon}, nullptr,
               nullptr, getCount);
  SetActive(cardPartsSTrans, true);
}

void ResultItem::Init(int collectionId) {
  const Ref<GameObject> made = Instantiate(itemSPrefab, itemSTrans);
  made->SetActive(true);
  if (const auto icon = made->GetComponent<Common::Item::ItemSUI>())
    icon->InitCollection(collectionId);
  SetActive(itemSTrans, true);
  SetActive(useSkillObj, false);
}

void ResultItem::On_ClickIcon() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  // Started on the gacha modal manager and not on this item, so the wait for the dialog is not one
  // of the item's own coroutines.
  Gacha::Modal::Manager::StartCoroutineByInstance(OpenCardPartsInfoModal());
}

Step ResultItem::OpenCardPartsInfoModal() {
  const Ref<TAVRO::Modal::ModalCardParts> dialog =
      TAVRO::Modal::ModalManager::OpenCardPartsDetail(cardFragmentData, {kNoOwner, [] {}}, true);
  const Weak<TAVRO::Modal::ModalCardParts> open = dialog;
  // Ends when the dialog is gone, or at once if none was opened.
  co_await While([open] { return static_cast<bool>(Ref<TAVRO::Modal::ModalCardParts>(open)); });
}

void ModalExecuteButton::Awake() {
  UIBase::Awake();
  if (button)
    button->onClick.AddListener({this, [this] {
                                   if (OnExecute) OnExecute(times);
                                 }});
}

void ModalExecuteButton::Init(int cost, int count, const Ref<Texture>& textureHuntIcon) {
  times = count;
  SetText(textTime, Format(LocalizeManager::Get("BOXGACHA_RESULTMODAL_EXECUTE_TIMES"), count));
  // Widened before multiplying, as the product can exceed an int: 300,000,000 points times 10 is
  // 3,000,000,000, above the limit of 2,147,483,647.
  SetText(textCost, Format("{0:#,0}", static_cast<int64_t>(cost) * count));
  SetTexture(imageHuntIcon, textureHuntIcon);
  // Shown only with its picture: an empty picture draws a blank box.
  SetActive(imageHuntIcon, static_cast<bool>(textureHuntIcon));
}

}  // namespace TAVRO::SceneBoxGacha::Modal::Result
