/*
 * Answers questions about one released event by combining its server row with master data, the
 * player's items and the clock. Hunt progress rests on the amount held of the event's point item;
 * page lookups and that amount together yield the next goal, the claimable rewards and whether the
 * page is done. Ranking queries match the player's rank against brackets, and for box gachas they
 * use the points reported in the hunt row. Nearly everything is worked out afresh on each call;
 * only the event's master row is cached, until Refresh.
 */
#include "data/events/event_data.h"

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

using Network::CardType;
using PageReward = EventData::RewardPage::PageReward;

constexpr int kPlainPercent = 100;

// 150 gives 1.5, while 100 or less gives 0, which stands for no bonus and not for a factor to
// multiply by.
float BonusRate(int percent) { return percent > kPlainPercent ? percent / 100.0f : 0; }

/// Fills the level-1 view that fits the card's type, and returns its master row if it has one.
Shared<Response::MasterCard> ViewRewardCard(int cardId, int cardType, Shared<CharaCardData>& chara,
                                            Shared<MemoryCardData>& memory) {
  if (Holds(cardType, CardType::Character)) {
    chara = CardDataManager::GetCharaCardByCardID_NoUser(cardId, 1);
    return chara->master_charaCard();
  }
  if (Holds(cardType, CardType::Memory)) {
    memory = CardDataManager::GetMemoryCardByCardID_NoUser(cardId, 1);
    return memory->master_memoryCard();
  }
  // Any other card type leaves both views as they were.
  return nullptr;
}

// Turns a reward into a displayable goal. Items take precedence over collections, and a reward
// with neither is treated as a card. Only the first item or collection is shown, even if the
// reward grants several.
EventData::NextHantRewardData HantRewardData(int no, const Shared<PageReward>& reward) {
  EventData::NextHantRewardData goal{.reward = reward,
                                     .rewardNum = no,
                                     .getCount = 1,
                                     .getRewardRequirePoint = reward->need_point};
  if (!reward->reward_item.empty()) {
    const auto& grant = *reward->reward_item.front();
    goal.rewardType = EventData::RewardType::Item;
    goal.itemData = ItemDataManager::Get(grant.item_id);
    // An item that cannot be found gives a count of 0 and no name, though the type stays Item.
    // Collections and cards keep the count of 1 set above.
    goal.getCount = goal.itemData ? grant.count : 0;
    if (goal.itemData)
      goal.rewardName = FieldOf(goal.itemData->MasterData(), &Response::MasterItem::List::title);
  } else if (!reward->reward_collection.empty()) {
    goal.rewardType = EventData::RewardType::Collection;
    goal.masterCollection =
        CurrentMaster().GetCollection(reward->reward_collection.front()->collection_id);
    goal.rewardName = FieldOf(goal.masterCollection, &Response::MasterCollection::List::title);
  } else {
    goal.rewardType = EventData::RewardType::Card;
    const auto card =
        ViewRewardCard(reward->card_id, reward->card_type, goal.charaCardData, goal.memoryCardData);
    goal.rewardName = FieldOf(card, &Response::MasterCard::card_name);
  }
  return goal;
}

std::vector<Mission::MissionCardListModalData> CardListRows(
    const Array<Shared<Response::CardGrant>>& grants) {
  const std::string heading = Localize::LocalizeManager::Get("GACHA_MODAL_CARDLIST_PICKUP_EVENT");
  std::vector<Mission::MissionCardListModalData> rows;
  std::vector<int> listed;
  for (const auto& grant : NonNullRows(grants)) {
    // Grants without a card id or type are skipped, and a card granted several times is listed
    // once, at its first place.
    if (grant->card_id == 0 || grant->card_type == 0 || Contains(listed, grant->card_id)) continue;
    listed.push_back(grant->card_id);
    auto& row = rows.emplace_back();
    row.card_type = grant->card_type;
    row.missionHead = heading;
    const auto card = ViewRewardCard(grant->card_id, grant->card_type, row.chara, row.memory);
    // The title comes from the event named in the card's own master row, which need not be the
    // event being shown. Without that row or event the name stays empty.
    if (const auto event = card ? EventDataManager::GetByEventID(card->event_id) : nullptr) {
      row.missionName = event->EventTitle();
    }
  }
  return rows;
}

}  // namespace

std::string EventData::EventCode() const {
  return FieldOf(MasterData(), &Response::MasterEvent::List::code);
}

Shared<Response::MasterEvent::List> EventData::MasterData() const {
  return masterData.Get([&] { return CurrentMaster().GetMasterEvent(EventId()); });
}

Network::EventStatus EventData::EventStatus() const {
  using enum Network::EventStatus;
  // An empty date is taken as a moment already come. Parsed, it would be the device's clock, which
  // runs ahead of or behind the server's that it is compared with: an event without an end would
  // stay open for good on one phone and closed on another, and one without a start likewise.
  const DateTime now = GameTimer::Now();
  // With a start of 10:00 and an end of 12:00, 10:00 sharp is already Release and 12:00 sharp is
  // already Close. An event without data counts as not yet released.
  if (!Data || (!Data->start.empty() && Data->Start() > now)) return Prerelease;
  return !Data->end.empty() && Data->End() > now ? Release : Close;
}

bool EventData::IsBoxGacha() const {
  // Without a master row the kind of event is unknown and the answer is false.
  return MasterData() && Holds(MasterData()->type, Network::EventType::BoxGacha);
}

int EventData::HantItemId() const {
  return FieldOf(CurrentMaster().GetMasterEventItem(EventId()),
                 &Response::MasterEventItem::List::item_id);
}

int EventData::NowHantPoint() const {
  const auto item = ItemDataManager::Get(HantItemId());
  // This is the amount the player holds now, not the point figure in the hunt row, which
  // ReportedPoints gives.
  return item ? item->Data->TotalCount() : 0;
}

int EventData::BoostPercent() const {
  return FieldOf(FieldOf(Hunt(), &Row::Hunt::boost), &Row::Hunt::Boost::boost_rate);
}

float EventData::HantSpecialRate() const { return BonusRate(SpecialPercent()); }
float EventData::HantLimitedTimeRate() const { return BonusRate(BoostPercent()); }

float EventData::AllHantRate() const {
  if (!Hunt()) return 0;
  // The two bonuses add up and do not multiply: 150 and 120 percent give 150 + 120 - 100 = 170, so
  // 1.7. Raising each to at least 100 keeps a missing or lower rate from reducing the other.
  // Without any bonus the result is 1, unlike the two rates above.
  return (std::max(kPlainPercent, SpecialPercent()) + std::max(kPlainPercent, BoostPercent()) -
          kPlainPercent) /
         100.0f;
}

Shared<EventData::RewardPage> EventData::GetHantRewards(int page_no) const {
  // The page is matched by its own number, so the order of the pages does not matter.
  return FindFirst(Pages(), &RewardPage::page_no, page_no);
}

std::optional<EventData::NextHantRewardData> EventData::GetNextHantRewardData(int pageNo) const {
  const auto rewards = NonNullRows(FieldOf(GetHantRewards(pageNo), &RewardPage::page_reward));
  // A page without rewards has no last one to fall back on: reading it would fail.
  if (rewards.empty()) return std::nullopt;
  const int points = NowHantPoint();
  // The search stops at the first reward not reached, so it relies on rewards being ordered by
  // rising need. With needs 10, 20 and 30, holding 20 points gives index 2, because a need that is
  // met exactly counts as reached; 99 points give index 2 as well, the last one.
  int no = 0;
  while (no + 1 < std::ssize(rewards) && rewards[no]->need_point <= points) ++no;
  return HantRewardData(no, rewards[no]);
}

bool EventData::IsGoNextHantRewardPage() const {
  const auto rewards = NonNullRows(FieldOf(NowHantRewards(), &RewardPage::page_reward));
  // Looks only at the last reward's need, which stands for the whole page when needs rise. Rewards
  // that are reached but not yet taken do not hold the page back.
  return !rewards.empty() && NowHantPoint() >= rewards.back()->need_point;
}

bool EventData::IsComplete() const {
  // Looping hunts and box gachas never count as complete, nor does an event without reward pages.
  if (Pages().IsNull() || IsLoop() || IsBoxGacha()) return false;
  if (!Data->start.empty() && !HasCome(Data->start)) return false;
  return !FindFirst(Pages(), [](const RewardPage& page) {
    return FindFirst(page.page_reward, &PageReward::is_get, 0) != nullptr;
  });
}

Rows<PageReward> EventData::ClaimableOn(const Shared<RewardPage>& page) const {
  // The points are looked up once and kept in the filter, so every reward of the page is judged
  // against the same amount.
  return FilterRows(FieldOf(page, &RewardPage::page_reward),
                    [points = NowHantPoint()](const PageReward& reward) {
                      return reward.is_get == 0 && reward.need_point <= points;
                    });
}

std::vector<EventData::RewardClaim> EventData::CanGetAllHantReward() const {
  std::vector<RewardClaim> claims;
  // Goes through all pages, not just the current one, so rewards left behind on earlier pages are
  // claimed too. Each claim carries its page number because the reward id is sent together with
  // it.
  for (const auto& page : Pages()) {
    for (const auto& reward : ClaimableOn(page))
      claims.push_back({page->page_no, reward->hunt_event_reward_id});
  }
  return claims;
}

int EventData::CanGetHantRewardNum(int page_no) const {
  return static_cast<int>(ClaimableOn(GetHantRewards(page_no)).size());
}

std::vector<Mission::MissionCardListModalData> EventData::AllHantRewards_CardDatas() const {
  return CardListRows(FieldOf(Hunt(), &Row::Hunt::reward_card));
}

std::vector<Mission::MissionCardListModalData> EventData::AllRankingRewards_CardDatas() const {
  return CardListRows(FieldOf(Ranking(), &Row::Ranking::reward_card));
}

bool EventData::IsExistRanking() const {
  // A ranking row with neither rewards nor brackets counts as no ranking.
  return Ranking() && !(Ranking()->reward.empty() && Ranking()->list.empty());
}

void EventData::SetNowRank(int rank) {
  // Writes into the held row, so NowRank and the bracket lookup follow at once. Without a ranking
  // the rank is dropped.
  if (Ranking()) Ranking()->rank = rank;
}

bool EventData::IsJoining() const {
  // A rank alone is not enough; there must be points too. In a box gacha, reported points count
  // even when none are held.
  return NowRank() > 0 && (NowHantPoint() > 0 || (IsBoxGacha() && ReportedPoints() > 0));
}

int EventData::GetNowRankNo() const {
  // Without points there is no bracket, whatever the rank says. For a box gacha only the reported
  // points are asked here, unlike in IsJoining.
  if ((IsBoxGacha() ? ReportedPoints() : NowHantPoint()) < 1) return -1;
  const auto bracket = FindFirst(RankingList(), [rank = NowRank()](const auto& row) {
    // Both ends belong to the bracket: with 1 to 10 and 11 to 50, rank 10 falls in the first and
    // rank 11 in the second.
    return row.rank_top <= rank && rank <= row.rank_bottom;
  });
  return FieldOf(bracket, &Row::Ranking::List::no, -1);
}

int EventData::GetRankingIndex(int no) const {
  // Null rows are passed over but still counted, so the index fits RankingList as it stands.
  return RankingList().FindIndex([&](const auto& bracket) { return bracket && bracket->no == no; });
}

}  // namespace TAVRO::Data
