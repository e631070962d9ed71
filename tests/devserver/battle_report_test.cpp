// The local server's battles: what a start takes, what a report pays and to whom, and the part
// that the first run's battle ends.
#include "devserver/player/cards.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/profile.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/teams.h"
#include "devserver/player/wallet.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "tests/support/game_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::Status;

constexpr int kStoryBattle = 1104;  // 5 AP, in the main story.
/// The battles of two past events: one whose re-run runs, one whose re-run has closed.
constexpr int kRunningEventBattle = 201102;
constexpr int kEndedEventBattle = 204102;
constexpr int kWon = 1;
constexpr int kLost = 2;
/// The first-run tutorial's steps of its battle's start and of its report.
constexpr int kTutorialPrologue = 1;
constexpr int kStepOfTheBattleStart = 13;
constexpr int kStepOfTheReport = 14;

/// What the player holds that a won battle adds to.
struct Holdings {
  int ap = 0;
  int rp = 0;
  int points = 0;
  bool operator==(const Holdings&) const = default;
};

class BattleReportTest : public GameTest {
 protected:
  Status StartPart(int partId) {
    const auto start = New<Api::QuestStartPart>();
    start->IsDisplayModalIfFailed = false;
    start->post_data.part_id = partId;
    return Send(start)->Status;
  }
  /// The battle's start as the preparation sends it; team 0 is the recommended team of `cards`.
  Status StartBattle(int partId, int teamNo = 1, std::vector<int> cards = {}) {
    const auto start = New<Api::QuestStartBattle>();
    start->IsDisplayModalIfFailed = false;
    start->post_data.part_id = partId;
    start->post_data.team_no = teamNo;
    if (teamNo == 0) {
      Api::QuestStartBattle::Team team;
      for (size_t slot = 0; slot < cards.size(); ++slot)
        team.chara_card.push_back({static_cast<int>(slot) + 1, cards[slot]});
      start->post_data.team = {team};
    }
    return Send(start)->Status;
  }
  Ref<Api::QuestEndBattle> Report(int partId, int resultType = kWon) {
    const auto end = New<Api::QuestEndBattle>();
    end->IsDisplayModalIfFailed = false;
    end->post_data.part_id = partId;
    end->post_data.result_type = resultType;
    end->post_data.star = resultType == kWon ? 3 : 0;
    return Send(end);
  }
  Holdings Held(int pointsItem = 2201) {
    Holdings held;
    OnServer([&](devserver::Call& call) {
      held = {devserver::CountOf(call, devserver::kApItemId),
              call.Get<devserver::Profile>().user.rp, devserver::CountOf(call, pointsItem)};
    });
    return held;
  }
  /// Each card's level and the experience inside it.
  std::vector<std::pair<int, int>> Progress(const std::vector<int>& cards) {
    std::vector<std::pair<int, int>> progress;
    OnServer([&](devserver::Call& call) {
      for (const int id : cards) {
        const auto card = call.Get<devserver::Cards>().Find(id);
        progress.emplace_back(card ? card->level : -1, card ? card->exp : -1);
      }
    });
    return progress;
  }
  /// The owned cards of the player's team of that number.
  std::vector<int> TeamCards(int teamNo) {
    std::vector<int> cards;
    OnServer([&](devserver::Call& call) {
      const auto& teams = call.Get<devserver::Teams>().list;
      const auto team = teams.Find([&](auto& row) { return row->no == teamNo; });
      for (const auto& slot : team->chara_id_list)
        if (slot && slot->id > 0) cards.push_back(slot->id);
    });
    return cards;
  }
  devserver::QuestProgress::Part PartProgress(int partId) {
    devserver::QuestProgress::Part part;
    OnServer([&](devserver::Call& call) {
      const auto found = call.Get<devserver::QuestProgress>().parts.Find(
          [&](auto& row) { return row->id == partId; });
      if (found) part = *found;
    });
    return part;
  }
  /// A new player from a device of that name, whose first run stands at `step`.
  void LogInNewPlayer(const std::string& device, int step) {
    server.game().SetSample(SampleAccount::AtStep(step));
    Send<Api::SystemGetUrl>();
    const auto login = New<Api::UserLogin>();
    login->post_data.auth_code = AuthCodeOf(device);
    ASSERT_EQ(Send(login)->Status, Status::Success);
  }
  int PartUnderWay() {
    int id = 0;
    OnServer([&](devserver::Call& call) { id = call.Get<devserver::PlaySaves>().part.id; });
    return id;
  }
};

// A hostile client reports battles it never started, or one battle twice: none of it is paid.
TEST_F(BattleReportTest, OnlyABattleWhoseStartTookItsApIsPaidAndOnlyOnce) {
  LogIn();
  TakeErrors();
  const Holdings before = Held();
  EXPECT_NE(Report(kRunningEventBattle)->Status, Status::Success) << "never started";
  ASSERT_EQ(StartPart(kRunningEventBattle), Status::Success);
  EXPECT_NE(Report(kRunningEventBattle)->Status, Status::Success) << "its battle never began";
  EXPECT_NE(StartBattle(kStoryBattle), Status::Success) << "a battle of another part";
  EXPECT_EQ(Held(), before) << "nothing taken and nothing paid";

  ASSERT_EQ(StartBattle(kRunningEventBattle), Status::Success);
  EXPECT_NE(StartBattle(kRunningEventBattle), Status::Success) << "begun already";
  const Holdings started = Held();
  EXPECT_EQ(started.ap, before.ap - 5);
  const auto paid = Report(kRunningEventBattle);
  ASSERT_EQ(paid->Status, Status::Success);
  const Holdings after = Held();
  EXPECT_GT(after.rp, started.rp);
  EXPECT_GT(after.points, started.points) << "the running event's hunt points";
  EXPECT_NE(Report(kRunningEventBattle)->Status, Status::Success) << "reported already";
  EXPECT_EQ(Held(), after);
  TakeErrors();
}

TEST_F(BattleReportTest, AWonBattleOfAnEventThatHasEndedPaysNothing) {
  LogIn();
  ASSERT_EQ(StartPart(kEndedEventBattle), Status::Success);
  ASSERT_EQ(StartBattle(kEndedEventBattle), Status::Success);
  const std::vector<int> team = TeamCards(1);
  const auto cardsBefore = Progress(team);
  const Holdings before = Held(2204);
  const auto won = Report(kEndedEventBattle);
  ASSERT_EQ(won->Status, Status::Success);
  const auto& row = won->response_data->battle_result->list[0];
  EXPECT_EQ(row->star, 3);
  EXPECT_EQ(row->reward_rp, 0);
  EXPECT_EQ(row->reward_exp, 0);
  EXPECT_TRUE(row->reward.empty());
  EXPECT_EQ(Held(2204), before);
  EXPECT_EQ(Progress(team), cardsBefore);
}

// The recommended team has no stored row: its cards are the ones the battle's start named.
TEST_F(BattleReportTest, TheCardsTheBattleWasDancedWithGainTheExperienceTheResultShows) {
  LogIn();
  const std::vector<int> ownTeam = TeamCards(1);
  ASSERT_FALSE(ownTeam.empty());
  const std::vector<int> recommended = {ownTeam.back()};
  // The veteran's cards are at their caps, where experience is dropped.
  OnServer([&](devserver::Call& call) {
    for (const int id : ownTeam) {
      const auto card = call.Get<devserver::Cards>().Find(id);
      card->level = 1;
      card->exp = 0;
      card->next_need_exp = devserver::CardNeedExp(call, 1);
    }
  });
  for (const auto& [teamNo, danced] : {std::pair{0, recommended}, std::pair{1, ownTeam}}) {
    ASSERT_EQ(StartPart(kStoryBattle), Status::Success);
    ASSERT_EQ(StartBattle(kStoryBattle, teamNo, danced), Status::Success);
    const auto before = Progress(danced);
    const auto won = Report(kStoryBattle);
    ASSERT_EQ(won->Status, Status::Success);
    EXPECT_GT(won->response_data->battle_result->list[0]->reward_exp, 0);
    const auto after = Progress(danced);
    for (size_t i = 0; i < danced.size(); ++i)
      EXPECT_GT(after[i], before[i]) << "team " << teamNo << ", card " << danced[i];
  }
}

// The first run goes from its battle's lesson visit to the home and the next part's story: the
// report of the won battle is what ends the battle's part.
TEST_F(BattleReportTest, TheFirstRunsWonBattleEndsItsPartAndALostOneDoesNot) {
  for (const int result : {kLost, kWon}) {
    LogInNewPlayer(fmt::format("a device whose battle is {}", result), kStepOfTheBattleStart - 1);
    ASSERT_EQ(StartPart(kStoryBattle), Status::Success);
    const auto start = New<Api::QuestStartBattle>();
    start->post_data = {.part_id = kStoryBattle, .team_no = 0, .team = {{}}};
    start->post_data.tutorial_type = kTutorialPrologue;
    start->post_data.tutorial_step = kStepOfTheBattleStart;
    ASSERT_EQ(Send(start)->Status, Status::Success);
    const auto end = New<Api::QuestEndBattle>();
    end->post_data = {.part_id = kStoryBattle, .result_type = result, .star = 3};
    end->post_data.tutorial_type = kTutorialPrologue;
    end->post_data.tutorial_step = kStepOfTheReport;
    ASSERT_EQ(Send(end)->Status, Status::Success);
    const bool won = result == kWon;
    EXPECT_EQ(end->response_data->part_save->is_clear, won ? 1 : 0);
    EXPECT_EQ(PartProgress(kStoryBattle).is_clear, won ? 1 : 0);
    EXPECT_EQ(PartUnderWay(), won ? 0 : kStoryBattle);
  }
  // Outside the first run the won battle waits for its closing story.
  LogIn();
  ASSERT_EQ(StartPart(kRunningEventBattle), Status::Success);
  ASSERT_EQ(StartBattle(kRunningEventBattle), Status::Success);
  ASSERT_EQ(Report(kRunningEventBattle)->Status, Status::Success);
  EXPECT_EQ(PartUnderWay(), kRunningEventBattle);
}

}  // namespace
