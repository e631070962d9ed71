/*
 * Fills one row of the draw history from a history record. `Init` blanks the row, finds the
 * gacha's master and the lot that was drawn, and hands the prize to `InitItem` or `InitCard`; the
 * result label and the date come last. `cardId` is the state the steps share: `InitCard` sets it,
 * and `CancelCardPicture` uses it to drop a pending picture when the row is refilled or disabled.
 */
#include "gacha/history/history_info.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/modal/gacha_modal_manager.h"
#include "gacha/reward_codes.h"
#include "gacha/widgets/card_type_info.h"
#include "net/response_cache.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Gacha::UI {
namespace {

using namespace Codes;

using Localize::LocalizeManager;
using Network::ResponseCache;

// Mode types that get their own label; `GachaNameText` shows the plain gacha name for the others.
constexpr int kSingleMode = 1;
constexpr int kTenMode = 2;

std::string GachaNameText(const Network::Response::MasterGacha::List& master,
                          const Network::Response::Gacha::History& history) {
  // A mode the master lacks counts as type 0, so it falls through to the plain name.
  const auto mode = master.GetMode(history.mode_id);
  const int modeType = mode ? mode->mode_type : 0;
  if (modeType == kTenMode)
    return Format(LocalizeManager::Get("GACHA_MODAL_HISTORY_MANY"), master.gacha_name);
  if (modeType == kSingleMode)
    return Format(LocalizeManager::Get("GACHA_MODAL_HISTORY_SINGLE"), master.gacha_name);
  return master.gacha_name;
}

}  // namespace

COMPONENT(HistoryInfo)

Vec2 HistoryInfo::ItemSize() {
  // A zero size stands for "not read yet", so a rectangle that is still empty is read again at the
  // next call.
  if (itemSize == Vec2{}) itemSize = transform()->rect().size();
  return itemSize;
}

void HistoryInfo::Cleanup() {
  for (const auto& text : {nameText, gachaNameText, getTimeText, getResultText})
    SetActive(text, false);
  if (cardTypeInfo) cardTypeInfo->Clear();
  SetActive(cardS, false);
  SetActive(itemS, false);
  SetActive(cardPartsS, false);
  CancelCardPicture();
  if (cardS) cardS->ResetImage();
}

// Resetting to -1 makes a second call do nothing, so `Cleanup` and `OnDisable` may follow each
// other in either order.
void HistoryInfo::CancelCardPicture() {
  if (cardId > 0) Common::Card::CardLoader::Cancel(cardId);
  cardId = -1;
}

void HistoryInfo::Init(const Shared<Network::Response::Gacha::History>& history) {
  Cleanup();
  // The row is already blank here, so a null record leaves an empty row rather than the previous
  // one's content.
  if (!history) return;
  const auto master = ResponseCache::GetMasterGacha(history->gacha_id);
  if (master) {
    SetText(gachaNameText, GachaNameText(*master, *history));
    SetActive(gachaNameText, true);
  }
  const auto lot = master ? master->GetLot(history->lot_id) : nullptr;
  // An item prize is a lot without a card: card 0 with item 500 goes to `InitItem`, while card 12
  // with item 500 is shown by its card type.
  if (lot && lot->card_id < 1 && lot->item_id > 0) {
    InitItem(lot->item_id);
  } else if (lot && lot->card_type == kMemoryCard) {
    InitCard(Data::CardDataManager::GetMemoryCardByCardID_NoUser(lot->card_id, kViewLevel),
             Network::CardType::Memory);
  } else if (lot && lot->card_type == kCharaCard) {
    InitCard(Data::CardDataManager::GetCharaCardByCardID_NoUser(lot->card_id, kViewLevel),
             Network::CardType::Character);
  }
  // Result and date come from the record itself, so they show even when the master lacks the gacha
  // or the lot.
  SetResultType(history->result_type);
  SetText(getTimeText, history->Date().ToLocalTime().ToString(
                           LocalizeManager::Get("GACHA_MODAL_HISTORY_GETTIME")));
  SetActive(getTimeText, true);
}

void HistoryInfo::InitItem(int itemId) {
  const auto item = Data::ItemDataManager::Get(itemId);
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return;
  // Fragments have their own widget, and a tap on it opens the fragment's details. When that
  // widget is not set, only the name is shown; `itemS` does not step in.
  if (master->item_type == kCardFragment) {
    if (cardPartsS) {
      const auto fragment = Data::CardDataManager::GetCardFragmentByItemId(itemId);
      cardPartsS->Init(itemId, {this, [fragment] {
                                  if (fragment)
                                    TAVRO::Modal::ModalManager::OpenCardPartsDetail(fragment,
                                                                                    nullptr, true);
                                }});
      SetActive(cardPartsS, true);
    }
  } else if (itemS) {
    itemS->Init(item);
    SetActive(itemS, true);
  }
  SetText(nameText, master->title);
  SetActive(nameText, true);
}

template <class Card>
void HistoryInfo::InitCard(const Shared<Card>& card, Network::CardType type) {
  if (!Common::Card::WithMaster(card)) return;
  // Kept so that `CancelCardPicture` can later name the load to cancel.
  cardId = card->master().card_id;
  if (cardS) {
    const Action<> onClick = {this, [this, card] {
                                Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                                StartCoroutine(OpenCardDetailModal(card));
                              }};
    // The two card types keep their data in differently named members, so the choice must be made
    // at compile time.
    if constexpr (std::is_same_v<Card, Data::CharaCardData>) {
      cardS->Init(card->charaCard, -1, onClick, nullptr, nullptr, true, nullptr, {}, 0, cardId);
    } else {
      cardS->Init(card->memoryCard, -1, onClick, nullptr, nullptr, true, nullptr, {}, 0, cardId);
    }
    cardS->SetNewMark(false);
    cardS->SetRankMark(false);
    SetActive(cardS, true);
  }
  SetText(nameText, card->master().card_name);
  SetActive(nameText, true);
  if (cardTypeInfo) cardTypeInfo->Set(type);
}

// The card is taken by value: the coroutine runs on after the click handler has returned.
template <class Card>
Step HistoryInfo::OpenCardDetailModal(Shared<Card> card) {
  const Ref<TAVRO::Modal::CardInfoModal> dialog = Modal::Manager::GetCardInfoModal();
  if (!dialog) co_return;
  dialog->Init(card, nullptr, nullptr, true, false);
  // A weak handle lets the wait end once the dialog is gone, without the wait itself holding on to
  // it.
  const Weak<TAVRO::Modal::CardInfoModal> open = dialog;
  co_await While([open] { return static_cast<bool>(Ref<TAVRO::Modal::CardInfoModal>(open)); });
}

// Values other than the two named ones get the `_01` label.
void HistoryInfo::SetResultType(int resultType) {
  const std::string_view key = resultType == kRelease    ? "GACHA_MODAL_HISTORY_GETTYPE_03"
                               : resultType == kOverlaid ? "GACHA_MODAL_HISTORY_GETTYPE_02"
                                                         : "GACHA_MODAL_HISTORY_GETTYPE_01";
  SetText(getResultText, LocalizeManager::Get(key));
  SetActive(getResultText, true);
}

// Being enabled again does not bring the picture back; the next `Init` does.
void HistoryInfo::OnDisable() {
  CancelCardPicture();
  UIBase::OnDisable();
}

}  // namespace TAVRO::Gacha::UI
