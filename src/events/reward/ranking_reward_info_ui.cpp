/*
 * Fills one row of the ranking rewards: the rank range as text, the prizes as icons and at most
 * one mark for the player. Initialize runs these steps in turn from the same reward. The prizes
 * come from three lists that SortedRewards merges into one order, which SetRewardItemIcon then
 * lays into the fixed slots. IsRankInRange decides the mark and reads the range by the same rules
 * as SetRequireRankText.
 */
#include "events/reward/ranking_reward_info_ui.h"

#include <algorithm>

#include "content/localize/localize_manager.h"

namespace TAVRO::SceneQuest::UI::Event {

COMPONENT(RankingRewardInfoUI)

namespace {

using Localize::LocalizeManager;

std::string Localized(std::string_view key, int value) {
  return FormatList(LocalizeManager::Get(key), {value});
}

}  // namespace

void RankingRewardInfoUI::Initialize(const Shared<Reward>& reward, int nowRank, bool isEndEvent,
                                     bool isJoinEvent) {
  if (!reward) return;
  SetRequireRankText(*reward);
  SetText(rankTitleText.get(),
          LocalizeManager::Get("REWARD_CONFIRM_MODAL_REQUIRE_RANK_RANGE_TITLE"));
  SetRewardItemIcon(*reward);
  SetActiveGetMarkAndNowRankInRangeMark(*reward, nowRank, isEndEvent, isJoinEvent);
}

// A range takes one of three forms. Top 1 and bottom 1 is a single rank, top 11 and bottom 100 is
// closed, and top 1001 with bottom 0 is open downwards. The single and open forms share the
// one-line label, and the closed form uses the top and bottom labels.
void RankingRewardInfoUI::SetRequireRankText(const Reward& reward) {
  const bool once = reward.need_rank_top == reward.need_rank_bottom;
  const bool closed = !once && reward.need_rank_bottom != 0;
  SetActive(requireRankOnceText.get(), !closed);
  SetActive(requireRankTopText.get(), closed);
  SetActive(requireRankBottomText.get(), closed);
  if (once) {
    SetText(requireRankOnceText.get(),
            Localized("REWARD_CONFIRM_MODAL_REQUIRE_RANK_RANGE_2_TEXT", reward.need_rank_top));
  } else if (closed) {
    SetText(requireRankTopText.get(),
            Localized("REWARD_CONFIRM_MODAL_REQUIRE_RANK_RANGE_1_TEXT", reward.need_rank_top));
    SetText(requireRankBottomText.get(),
            Localized("REWARD_CONFIRM_MODAL_REQUIRE_RANK_RANGE_2_TEXT", reward.need_rank_bottom));
  } else {
    SetText(requireRankOnceText.get(),
            Localized("REWARD_CONFIRM_MODAL_REQUIRE_RANK_RANGE_1_TEXT", reward.need_rank_top));
  }
}

// Null entries are skipped. Items and collections get level 0, and a collection counts as 1. With
// a card at sort_no 2, an item at 1 and a collection at 2, the order is item, card, collection.
std::vector<RankingRewardInfoUI::RewardData> RankingRewardInfoUI::SortedRewards(
    const Reward& reward) {
  std::vector<RewardData> prizes;
  for (const auto& card : reward.reward_card) {
    if (card)
      prizes.push_back(
          {card->card_id, card->card_type, card->card_lv, card->card_count, card->sort_no});
  }
  for (const auto& item : reward.reward_item) {
    if (item) prizes.push_back({item->item_id, kItemType, 0, item->count, item->sort_no});
  }
  for (const auto& collection : reward.reward_collection) {
    if (collection)
      prizes.push_back({collection->collection_id, kCollectionType, 0, 1, collection->sort_no});
  }
  // Equal numbers come in no promised order; a stable sort keeps them as collected.
  std::ranges::stable_sort(prizes, {}, &RewardData::sort_no);
  return prizes;
}

// Counts list entries as they are, including null ones that SortedRewards leaves out. A null list
// counts as 0.
int RankingRewardInfoUI::PrizeCount(const Reward& reward) {
  const auto size = [](const auto& list) { return list.IsNull() ? 0 : list.size(); };
  return size(reward.reward_card) + size(reward.reward_item) + size(reward.reward_collection);
}

RewardIconMaker RankingRewardInfoUI::IconMaker() const {
  return {itemS_Prefab.get(),
          cardS_Prefab.get(),
          cardParts_S_Prefab.get(),
          pauseUpdateEventRewardEndDateTimeAction,
          resumeUpdateEventRewardEndDateTimeAction,
          cardDetailsModalPrefab.get()};
}

void RankingRewardInfoUI::SetRewardItemIcon(const Reward& reward) {
  if (rewardItemParent.empty()) return;
  const RewardIconMaker maker = IconMaker();
  size_t slot = 0;
  for (const RewardData& prize : SortedRewards(reward)) {
    // Prizes beyond the last slot are not shown: with three slots and four placeable prizes, the
    // one sorted last is dropped. An unset slot ends the filling too, even if later ones are set.
    if (slot >= rewardItemParent.size() || !rewardItemParent[slot]) break;
    const Ref<Transform>& parent = rewardItemParent[slot];
    if (prize.type == kItemType) {
      maker.PlaceItem(parent, prize.id, prize.count);
    } else if (prize.type == ToInt(Network::CardType::Character) ||
               prize.type == ToInt(Network::CardType::Memory)) {
      maker.PlaceCard(parent, prize.id, prize.type, prize.count);
    } else if (prize.type == kCollectionType) {
      bool placed = false;
      maker.PlaceCollection(parent, prize.id, placed);
      // A collection the master data lacks leaves its slot to the next prize.
      if (!placed) continue;
    }
    ++slot;
  }
}

// With top 11 and bottom 100, ranks 11 and 100 both count and 101 does not. With top 1001 and
// bottom 0, every rank from 1001 on counts. A change to these forms has to be made in
// SetRequireRankText as well.
bool RankingRewardInfoUI::IsRankInRange(const Reward& reward, int rank) {
  if (reward.need_rank_top == reward.need_rank_bottom) return rank == reward.need_rank_top;
  if (reward.need_rank_bottom != 0)
    return reward.need_rank_top <= rank && rank <= reward.need_rank_bottom;
  return rank >= reward.need_rank_top;
}

void RankingRewardInfoUI::SetActiveGetMarkAndNowRankInRangeMark(const Reward& reward, int nowRank,
                                                                bool isEndEvent, bool isJoinEvent) {
  // Both marks are hidden first, so a row filled again cannot keep an old one, and a player who
  // has not joined sees neither.
  SetActive(nowRankInRangeMark.get(), false);
  SetActive(getMark.get(), false);
  if (!isJoinEvent) return;
  SetActiveMark(isEndEvent ? getMark.get() : nowRankInRangeMark.get(), reward, nowRank);
}

void RankingRewardInfoUI::SetActiveMark(const Ref<GameObject>& mark, const Reward& reward,
                                        int nowRank) {
  SetActive(mark, IsRankInRange(reward, nowRank));
}

void RankingRewardInfoUI::OnCard(Shared<Data::CharaCardData> charaCardData,
                                 Shared<Data::MemoryCardData> memoryCardData) {
  IconMaker().OpenCardDetail(charaCardData, memoryCardData);
}

}  // namespace TAVRO::SceneQuest::UI::Event
