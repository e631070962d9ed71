/*
 * Builds the modal that lists a gacha's draw-count rewards and tells how many more draws the next
 * one takes. ModalBonus looks up the gacha by id, fills its own count or completion panel, then
 * hands the rewards and the draw count to BonusViewController, which clones one BonusInfo per
 * reward and gives it an icon. Panel and list both find the next reward with ByNeedCount and
 * NextReward from the same count, so they agree. The view's Start waits for its Init before it
 * redoes the layout, so the two may come in either order.
 */
#include "gacha/bonus/modal_bonus.h"

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/scene/instantiate.h"
#include "gacha/reward_codes.h"
#include "gacha/widgets/icon_holder.h"
#include "net/response_cache.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Gacha::UI {
namespace {

using namespace Codes;

using Localize::LocalizeManager;

// Frames the layout group stays switched off before it is switched on again.
constexpr int kRelayoutFrames = 2;

}  // namespace

COMPONENT(BonusInfo)
COMPONENT(BonusViewController)

void BonusViewController::Start() {
  UIBase::Start();
  StartCoroutine(RelayoutWhenReady());
}

Step BonusViewController::RelayoutWhenReady() {
  // Polls until Init has set the flag; as long as Init has not run, the relayout does not happen
  // either.
  co_await While([this] { return !isInitialized; });
  co_await UpdateLayoutGroup();
}

Step BonusViewController::UpdateLayoutGroup() {
  layoutGroup->SetActive(false);
  for (int frame = 0; frame < kRelayoutFrames; ++frame) co_await NextFrame();
  layoutGroup->SetActive(true);
}

void BonusViewController::OnDestroy() {
  Clear();
  UIBase::OnDestroy();
}

void BonusViewController::Clear() {
  // The member is emptied before the first Destroy, so bonusList holds no entry that is on its way
  // out. Entries that are already gone are skipped.
  for (const Ref<BonusInfo>& entry : std::exchange(bonusList, {})) {
    if (entry) Destroy(entry->gameObject());
  }
}

void BonusViewController::ResetScrollPosition() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void BonusViewController::Init(const Array<Shared<CountReward>>& countRewards, int drawCount) {
  Clear();
  // The template sits under the same parent as its clones, so it is hidden here and each clone is
  // switched on once it is filled.
  omakeCloneObj->gameObject()->SetActive(false);
  const std::vector<Shared<CountReward>> sorted = ByNeedCount(countRewards);
  // Null once the count has reached the last reward; the first branch below then takes each entry
  // and none is marked as next.
  const Shared<CountReward> next = NextReward(sorted, drawCount);
  for (size_t i = 0; i < sorted.size(); ++i) {
    const CountReward& reward = *sorted[i];
    const Ref<BonusInfo> entry = Instantiate(omakeCloneObj, omakeCloneObj->transform()->parent());
    // The reward with the highest need gets the special background; a single reward counts as the
    // last too.
    const bool last = i + 1 == sorted.size();
    SetActive(entry->specialBaseObj, last);
    SetActive(entry->nomalBaseObj, !last);
    // A clone starts with whatever the template shows, so all three are hidden and the branches
    // below switch on what applies.
    for (const auto& hidden : {entry->getMarkObj, entry->normalTimesObj, entry->nextTimesObj})
      SetActive(hidden, false);
    // With needs of 10, 30 and 50 and a count of 30, the first two are got and the third is next,
    // with 50 - 30 = 20 to go.
    if (drawCount >= reward.need_count) {
      SetText(entry->textNormalTimes, LocalizeManager::Get("GACHA_MODAL_BONUS_GET"));
      SetActive(entry->getMarkObj, true);
      SetActive(entry->normalTimesObj, true);
    } else if (sorted[i] == next) {
      // The match is on the row itself, not on its need: if two rewards both need 50, one reads as
      // next and the other shows its plain need of 50.
      SetText(entry->textNext, LocalizeManager::Get("GACHA_MODAL_BONUS_NEXT"));
      SetText(entry->textNextTimes, LocalizeManager::FormatPlural("GACHA_MODAL_BONUS_NEXT_TIMES",
                                                                  reward.need_count - drawCount));
      SetActive(entry->nextTimesObj, true);
    } else {
      SetText(entry->textNormalTimes,
              LocalizeManager::FormatPlural("GACHA_MODAL_BONUS_TIMES", reward.need_count));
      SetActive(entry->normalTimesObj, true);
    }
    SetIcon(entry, reward);
    entry->gameObject()->SetActive(true);
    bonusList.push_back(entry);
  }
  ResetScrollPosition();
  // Releases RelayoutWhenReady, which Start runs once; a later Init does not trigger another
  // relayout.
  isInitialized = true;
}

// The first id that is set decides, in the order card, item, collection, so a row with both a card
// and an item shows the card.
void BonusViewController::SetIcon(const Ref<BonusInfo>& entry, const CountReward& reward) {
  if (reward.card_id >= 1) {
    const auto icon = MakeIconIn<Common::Card::CardSUI>(cardSPrefab, entry->parentTransCardS);
    if (reward.card_type == kMemoryCard) {
      if (const auto card = Common::Card::WithMaster(
              Data::CardDataManager::GetMemoryCardByCardID_NoUser(reward.card_id, reward.card_lv)))
        icon->Init(card->memoryCard, reward.card_lv, nullptr, nullptr, nullptr, true, nullptr, {},
                   reward.get_count);
    } else if (reward.card_type == kCharaCard) {
      if (const auto card = Common::Card::WithMaster(
              Data::CardDataManager::GetCharaCardByCardID_NoUser(reward.card_id, reward.card_lv)))
        icon->Init(card->charaCard, reward.card_lv, nullptr, nullptr, nullptr, true, nullptr, {},
                   reward.get_count);
    }
  } else if (reward.item_id >= 1) {
    const auto item = Data::ItemDataManager::Get(reward.item_id);
    const auto master = item ? item->MasterData() : nullptr;
    // An item without a master row gets no icon; the entry keeps its texts.
    if (!master) return;
    if (master->item_type == kCardFragment) {
      // Looked up while the row is built and captured by value, so the tap uses this result and
      // does nothing if it was null.
      const auto fragment = Data::CardDataManager::GetCardFragmentByItemId(reward.item_id);
      MakeIconIn<Common::Card::CardPartsSUI>(cardPartsSPrefab, entry->parentTransCardPartsS)
          ->Init(reward.item_id,
                 {this,
                  [fragment] {
                    if (fragment)
                      TAVRO::Modal::ModalManager::OpenCardPartsDetail(fragment, nullptr, true);
                  }},
                 nullptr, nullptr, reward.get_count);
    } else {
      MakeIconIn<Common::Item::ItemSUI>(itemSPrefab, entry->parentTransItemS)
          ->Init(reward.item_id, reward.get_count);
    }
  } else if (reward.collection_id >= 1 &&
             Network::ResponseCache::GetMasterCollection(reward.collection_id)) {
    // Reached only if the collection's master row is found. No count is passed on, unlike for
    // cards and items.
    MakeIconIn<Common::Item::ItemSUI>(itemSPrefab, entry->parentTransItemS)
        ->InitCollection(reward.collection_id);
  }
}

}  // namespace TAVRO::Gacha::UI

namespace TAVRO::Gacha::Modal {

COMPONENT(ModalBonus)

void ModalBonus::Awake() {
  ListModal::Awake();
  if (animInOut) animInOut->SetAnimationName("Wid_In", "Wid_Out");
}

void ModalBonus::Init(int gachaId, Action<> onCloseFinished) {
  InitFrame("GACHA_MODAL_BONUS_TITLE", std::move(onCloseFinished));
  SetText(textWarning, Localize::LocalizeManager::Get("GACHA_MODAL_BONUS_WARNING"));
  SetText(textNowTimesInfo, Localize::LocalizeManager::Get("GACHA_MODAL_BONUS_NOWTIMES"));
  SetText(textMoreTimesInfo, Localize::LocalizeManager::Get("GACHA_MODAL_BONUS_NEXTTIMES"));
  // Both panels go off before the lookup, so an unknown gacha leaves just the title and the fixed
  // labels, with the list not filled.
  SetActive(timesObj, false);
  SetActive(completeObj, false);
  const auto gacha = Data::GachaDataManager::Get(gachaId, true);
  const auto master = gacha && gacha->Data ? gacha->MasterData() : nullptr;
  if (!master) return;
  const int draws = DrawCount(gacha.get());
  // A gacha without count rewards shows neither the count nor the completion.
  if (!master->count_reward.empty()) {
    // A null result means completion here, because the list is known not to be empty.
    if (const auto next = NextReward(ByNeedCount(master->count_reward), draws)) {
      SetText(textNowTimes,
              Localize::LocalizeManager::FormatPlural("GACHA_MODAL_BONUS_NOWTIMES_CNT", draws));
      SetText(textMoreTimes, Localize::LocalizeManager::FormatPlural(
                                 "GACHA_MODAL_BONUS_NEXTTIMES_CNT", next->need_count - draws));
      SetActive(timesObj, true);
    } else {
      SetText(textComplete, Localize::LocalizeManager::Get("GACHA_MODAL_BONUS_COMPLETE"));
      SetActive(completeObj, true);
    }
  }
  // Called for an empty list as well, which clears old entries and lets the waiting relayout go
  // on.
  bonusView->Init(master->count_reward, draws);
}

}  // namespace TAVRO::Gacha::Modal
