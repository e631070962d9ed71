#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/events/event_data.h"
#include "events/reward/reward_icon.h"

namespace TAVRO::SceneQuest::UI::Event {

/// One range of ranks and its prizes, with a mark on the range that holds the player's rank while
/// the event runs, and the received mark on it once the event has ended.
class RankingRewardInfoUI : public UIBase {
 public:
  using Reward = Network::Response::ReleaseEvent::List::Ranking::Reward;

  /// One prize: a card (type 1 or 2), an item (0) or a collection (3).
  struct RewardData {
    int id = 0;
    int type = 0;
    int lv = 0;
    int count = 0;
    int sort_no = 0;
  };
  static constexpr int kItemType = 0;
  static constexpr int kCollectionType = 3;

  void Initialize(const Shared<Reward>& reward, int nowRank, bool isEndEvent, bool isJoinEvent);
  void SetRequireRankText(const Reward& reward);
  void SetRewardItemIcon(const Reward& reward);
  void SetActiveGetMarkAndNowRankInRangeMark(const Reward& reward, int nowRank, bool isEndEvent,
                                             bool isJoinEvent);
  void SetActiveMark(const Ref<GameObject>& mark, const Reward& reward, int nowRank);
  void OnCard(Shared<Data::CharaCardData> charaCardData,
              Shared<Data::MemoryCardData> memoryCardData);

  /// The prizes of a range in `sort_no` order, cards first among equals as they were collected.
  static std::vector<RewardData> SortedRewards(const Reward& reward);
  static int PrizeCount(const Reward& reward);
  static bool IsRankInRange(const Reward& reward, int rank);

  Action<> pauseUpdateEventRewardEndDateTimeAction;
  Action<> resumeUpdateEventRewardEndDateTimeAction;

 private:
  RewardIconMaker IconMaker() const;

  OptionalRef<GameObject> cardDetailsModalPrefab;
  OptionalRef<GameObject> itemS_Prefab;
  OptionalRef<GameObject> cardS_Prefab;
  OptionalRef<GameObject> cardParts_S_Prefab;
  OptionalRef<GameObject> nowRankInRangeMark;
  std::vector<Ref<Transform>> rewardItemParent;
  OptionalRef<Text> requireRankOnceText;
  OptionalRef<Text> requireRankTopText;
  OptionalRef<Text> requireRankBottomText;
  OptionalRef<Text> rankTitleText;
  OptionalRef<GameObject> getMark;
  FIELDS(RankingRewardInfoUI, cardDetailsModalPrefab, itemS_Prefab, cardS_Prefab,
         cardParts_S_Prefab, nowRankInRangeMark, rewardItemParent, requireRankOnceText,
         requireRankTopText, requireRankBottomText, rankTitleText, getMark)
};

}  // namespace TAVRO::SceneQuest::UI::Event
