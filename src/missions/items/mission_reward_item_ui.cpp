/*
 * Fills one reward slot, either by spawning a small prefab under rewardIconRoot or by reusing the
 * fixed itemS widget. Each setter first calls Clear, so the slot holds at most one spawned object,
 * remembered in created. Fragments and cards also put a listener on rewardIconBtn, which leads a
 * tap to the matching detail view.
 */
#include "missions/items/mission_reward_item_ui.h"

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/base/format.h"
#include "missions/mission_types.h"
#include "missions/reward/mission_card_list_modal.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/items/exp_s_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {

COMPONENT(MissionRewardItemUI)

// A panel's cells are drawn again on every refresh: the icon of the last drawing goes first, or
// the icons would pile up in the slot.
void MissionRewardItemUI::Clear() {
  if (created) Destroy(created);
  // Forgetting the object lets Clear run again, or before anything was spawned, without destroying
  // twice.
  created = nullptr;
}

void MissionRewardItemUI::Set(const RewardItem& item, Action<> loadEnd, bool labelHide) {
  Clear();
  SetActive(numText, !labelHide);
  const auto held = Data::ItemDataManager::Get(item.item_id);
  // All four conditions must hold: a fragment in a slot without a root or prefab falls through to
  // the plain item branch.
  if (held && held->ItemType() == kCardFragmentItem && rewardIconRoot && cardPartsSPrefab) {
    SetActive(itemS, false);
    if (Data::CardDataManager::GetCardFragmentByItemId(item.item_id)) {
      const auto fragment =
          Instantiate(Ref<Common::Card::CardPartsSUI>(cardPartsSPrefab), rewardIconRoot);
      if (fragment) {
        created = fragment->gameObject();
        SetActive(fragment, true);
        fragment->Init(item.item_id, nullptr, nullptr, nullptr, -1, -1, -1, false, false, "", false,
                       true);
      }
      // The id is copied because item is the caller's reference and may be gone by the time of the
      // tap.
      SetButtonListener(rewardIconBtn, {this, [this, id = item.item_id] { ViewCardPartInfo(id); }});
    }
    // The fragment's Init is given no callback, so completion is reported here, even when no
    // fragment data was found.
    loadEnd();
  } else if (itemS) {
    SetActive(itemS, true);
    // An item the data do not know is shown by its id: an icon filled with none never reports
    // its picture, and the board would wait for it for ever.
    if (held) {
      itemS->Init(held, -1, -1, -1, false, false, loadEnd, -1, "");
    } else {
      itemS->Initialize(item.item_id);
      loadEnd();
    }
  } else {
    loadEnd();
  }
  SetText(numText, Format(Localize::LocalizeManager::Get("MISSION_REWARD_ITEM_NUM"), item.count));
}

void MissionRewardItemUI::SetCard(int cardId, int cardType, int level) {
  Clear();
  SetActive(itemS, false);
  if (rewardIconRoot && cardType != 0) {
    // Without a prefab no card is drawn, yet the listener below is still set and the details can
    // be opened.
    const auto card = cardSPrefab
                          ? Instantiate(Ref<Common::Card::CardSUI>(cardSPrefab), rewardIconRoot)
                          : nullptr;
    if (card) {
      created = card->gameObject();
      SetActive(card, true);
      if (cardType == kMemoryCard) {
        if (const auto memory = Data::CardDataManager::GetMemoryCardByCardID_NoUser(cardId, level))
          card->Init(memory->memoryCard, -1, nullptr, nullptr, nullptr, true);
      } else if (cardType == kCharacterCard) {
        if (const auto chara = Data::CardDataManager::GetCharaCardByCardID_NoUser(cardId, level))
          card->Init(chara->charaCard, -1, nullptr, nullptr, nullptr, true);
      }
    }
    SetButtonListener(rewardIconBtn, {this, [this, cardId, cardType, level] {
                                        ViewCardInfo(cardId, cardType, level);
                                      }});
  }
  SetActive(icon, false);
  SetActive(numText, false);
}

void MissionRewardItemUI::SetExp(int exp) {
  Clear();
  SetActive(itemS, false);
  if (rewardIconRoot && expSPrefab) {
    // This local icon hides the member of the same name; the one switched off at the end is the
    // member.
    if (const auto icon = Instantiate(Ref<Common::Exp::ExpSUI>(expSPrefab), rewardIconRoot)) {
      created = icon->gameObject();
      SetActive(icon, true);
      icon->Init(exp);
    }
  }
  SetActive(icon, false);
  SetActive(numText, false);
}

void MissionRewardItemUI::SetCollection(int collectionID) {
  Clear();
  SetActive(numText, false);
  SetActive(itemS, true);
  // A collection is drawn by itemS itself, so nothing is spawned and created stays null.
  if (itemS) itemS->InitCollection(collectionID);
}

void MissionRewardItemUI::ViewCardInfo(int cardId, int cardType, int level) {
  // SetCard installs its listener for any non-zero type, so other types and ids below 1 are turned
  // away here.
  if (cardId < 1 || (cardType != kCharacterCard && cardType != kMemoryCard)) return;
  if (const auto dialog = MissionCardListModal::Create(cardDetailsModalPrefab))
    dialog->Init(cardId, cardType, level, std::nullopt, std::nullopt);
}

void MissionRewardItemUI::ViewCardPartInfo(int itemId) {
  // The fragment is looked up again at the tap, and an id without data opens nothing.
  if (const auto fragment = Data::CardDataManager::GetCardFragmentByItemId(itemId))
    Modal::ModalManager::OpenCardPartsDetail(fragment, nullptr, true);
}

}  // namespace TAVRO::SceneMission
