#pragma once

#include <optional>

#include "data/cards/card_data.h"
#include "data/events/mission_card_list_modal_data.h"
#include "data/items/item_data_manager.h"
#include "net/api/present.h"
#include "net/enums/event.h"
#include "net/master/master_collection.h"
#include "net/master/master_event.h"
#include "net/records/event.h"

namespace TAVRO::Data {

/// One released event. In a hunt, the player collects points for rewards that are laid out in
/// pages.
class EventData : public RowView<Response::ReleaseEvent::List> {
 public:
  using RewardPage = Row::Hunt::Reward;
  using RewardClaim = Network::Api::InfoReceiveHuntEventReward::HuntEventReward;

  enum class RewardType { Item = 0, Card = 1, Collection = 2, None = 3 };

  /// A hunt reward, ready to be shown as the next goal.
  struct NextHantRewardData {
    Shared<RewardPage::PageReward> reward;
    /// Its index on the page.
    int rewardNum = 0;
    std::string rewardName;
    int getCount = 0;
    RewardType rewardType = RewardType::None;
    int getRewardRequirePoint = 0;
    Shared<ItemData> itemData;
    Shared<CharaCardData> charaCardData;
    Shared<MemoryCardData> memoryCardData;
    Shared<Response::MasterCollection::List> masterCollection;
  };

  using RowView::RowView;

  int EventId() const { return FieldOf(Data, &Row::id, -1); }
  std::string EventTitle() const { return FieldOf(Data, &Row::title); }
  std::string EventCode() const;
  Shared<Response::MasterEvent::List> MasterData() const;
  void Refresh() { masterData.Forget(); }
  /// Open from exactly `start`, closed from exactly `end`.
  Network::EventStatus EventStatus() const;
  bool IsBoxGacha() const;

  bool IsHunt() const { return FieldOf(Data, &Row::is_hunt) == 1; }
  bool IsLoop() const { return FieldOf(Hunt(), &Row::Hunt::is_loop) != 0; }
  /// The item that counts the hunt points; 0 for none.
  int HantItemId() const;
  int NowHantPoint() const;
  /// Point factors. The first two are 0 when they give no bonus.
  float HantSpecialRate() const;
  float HantLimitedTimeRate() const;
  float AllHantRate() const;

  /// Pages count from 1.
  int NowPageNo() const { return std::max(1, FieldOf(Hunt(), &Row::Hunt::reward_page)); }
  int MaxPageNo() const { return Pages().IsNull() ? 1 : Pages().size(); }
  Shared<RewardPage> GetHantRewards(int page_no) const;
  Shared<RewardPage> NowHantRewards() const { return GetHantRewards(NowPageNo()); }
  /// The first reward of the page not yet reached, or else its last.
  std::optional<NextHantRewardData> GetNextHantRewardData(int pageNo) const;
  std::optional<NextHantRewardData> NowNextHantRewardData() const {
    return GetNextHantRewardData(NowPageNo());
  }
  bool IsGoNextHantRewardPage() const;
  /// Every reward of a hunt that has an end has been taken.
  bool IsComplete() const;

  /// The rewards that are reached but not taken.
  std::vector<RewardClaim> CanGetAllHantReward() const;
  int AllCanGetHantRewardNum() const { return static_cast<int>(CanGetAllHantReward().size()); }
  int CanGetHantRewardNum(int page_no) const;

  std::vector<Mission::MissionCardListModalData> AllHantRewards_CardDatas() const;
  std::vector<Mission::MissionCardListModalData> AllRankingRewards_CardDatas() const;

  bool IsExistRanking() const;
  /// 0 when unranked.
  int NowRank() const { return FieldOf(Ranking(), &Row::Ranking::rank); }
  void SetNowRank(int rank);
  bool IsJoining() const;
  /// The brackets into which ranks fall.
  Array<Shared<Row::Ranking::List>> RankingList() const {
    return FieldOf(Ranking(), &Row::Ranking::list);
  }
  /// The number of the player's bracket, or -1.
  int GetNowRankNo() const;
  /// The index of a bracket in RankingList, or -1.
  int GetRankingIndex(int no) const;

  Shared<Row::Hunt> Hunt() const { return FieldOf(Data, &Row::hunt); }

 private:
  Shared<Row::Ranking> Ranking() const { return FieldOf(Data, &Row::ranking); }
  Array<Shared<RewardPage>> Pages() const { return FieldOf(Hunt(), &Row::Hunt::reward); }
  Rows<RewardPage::PageReward> ClaimableOn(const Shared<RewardPage>& page) const;
  int ReportedPoints() const { return FieldOf(Hunt(), &Row::Hunt::point); }
  int SpecialPercent() const { return FieldOf(Hunt(), &Row::Hunt::special_rate); }
  int BoostPercent() const;

  CachedRow<Response::MasterEvent::List> masterData;
};

}  // namespace TAVRO::Data
