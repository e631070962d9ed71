// The list of login bonuses: asked for at most once an hour, the order in which the scene plays
// what it holds, and the words that tell what a claim gave.
#include <gmock/gmock.h>

#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "login_bonus/entry.h"
#include "login_bonus/manager/login_bonus_toast.h"
#include "login_bonus/sequence/sequence_manager.h"
#include "net/api/home.h"
#include "net/enums/event.h"
#include "tests/login_bonus/login_bonus_test.h"

namespace {

using TAVRO::Network::LoginBonusType;
using TAVRO::SceneLoginBonus::Sequence::LoginBonusMainSequence;
namespace LoginBonus = TAVRO::SceneLoginBonus;
using Record = TAVRO::Network::Response::LoginBonus;

TEST_F(LoginBonusTest, TheDayAnAccountIsMadeShowsNoBonusAndTheServerRefusesAClaim) {
  ReachHome();
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 1);
  EXPECT_FALSE(IsSceneUp());
  auto claim = New<TAVRO::Network::Api::InfoReceiveLoginBonusList>();
  claim->post_data.login_bonus_id = kDaily;
  claim->IsDisplayModalIfFailed = false;
  Send(claim);
  EXPECT_NE(claim->Status, TAVRO::Network::Status::Success);
}

TEST_F(LoginBonusTest, TheListIsAskedForAtMostOncePerHourOfTheGameClock) {
  StartSession();
  using TAVRO::Network::QueueType;
  EXPECT_TRUE(Run(LoginBonus::RequestInfoGetLoginBonusList(false, QueueType::Sync)));
  EXPECT_FALSE(Run(LoginBonus::RequestInfoGetLoginBonusList(false, QueueType::Sync)));
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 1);

  server.game().AdvanceClock(TimeSpan::FromHours(1));
  Send<TAVRO::Network::Api::InfoGetHomeData>();  // Brings the client's clock along.
  EXPECT_TRUE(Run(LoginBonus::RequestInfoGetLoginBonusList(false, QueueType::Sync)));
  LoginBonus::ResetLastLoginBonusTime();
  EXPECT_TRUE(Run(LoginBonus::RequestInfoGetLoginBonusList(false, QueueType::Sync)));
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 3);
}

// Coming back to the home from an app is a home entry too: within the hour it asks for no list,
// an hour on it does.
TEST_F(LoginBonusTest, AHomeEntryWithinTheHourAsksForNoList) {
  ReachHome();
  const auto openAndLeaveAnApp = [&] {
    ShowAppList();
    ShowAppPageOf("Icon_Cardstory");
    driver.Tap("Icon_Cardstory");
    driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneCardStory); }, "the app");
    driver.WaitUntil(
        [] {
          return EventSystemInstance::Enabled() &&
                 !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
        },
        "the app at rest");
    driver.Back();
    // The home asks once the app has gone; its character speaks under the app already.
    driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneCardStory); },
                     "the app to close");
    WaitForHomePage();
    WaitForNetwork();
  };
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 1);
  openAndLeaveAnApp();
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 1);

  server.game().AdvanceClock(TimeSpan::FromHours(1));
  Send<TAVRO::Network::Api::InfoGetHomeData>();  // Brings the client's clock along.
  openAndLeaveAnApp();
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 2);
}

/// A bonus of that kind whose reward `get_no` is still to be taken.
Shared<Record::List> Bonus(int id, LoginBonusType kind, int sortNo, int getNo = 1) {
  auto row = MakeShared<Record::List>(
      {.login_bonus_id = id, .login_bonus_type = ToInt(kind), .sort_no = sortNo, .get_no = getNo});
  row->reward.Add(MakeShared<Record::List::Reward>({.reward_no = getNo}));
  return row;
}

std::vector<int> IdsOf(const std::vector<LoginBonusMainSequence::BonusRow>& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->login_bonus_id);
  return ids;
}

TEST(LoginBonusOrder, KindsPlayInTheirGroupsSortNoOnlyWithinAGroup) {
  auto record = MakeShared<Record>();
  for (const auto& row :
       {Bonus(1, LoginBonusType::Normal, 1), Bonus(2, LoginBonusType::BirthDay, 9),
        Bonus(3, LoginBonusType::LimitedContinue, 1), Bonus(4, LoginBonusType::Beginner, 5),
        Bonus(5, LoginBonusType::Vip, 1), Bonus(6, LoginBonusType::DailyLimited, 9),
        Bonus(7, LoginBonusType::Normal, 1), Bonus(8, LoginBonusType::BirthDay, 1),
        Bonus(9, LoginBonusType::Comeback, 2), Bonus(10, LoginBonusType::LimitedSum, 0)})
    record->list.Add(row);
  // Beginner and comeback first, by sort_no; then the limited ones; the day's; the normal ones
  // with equal sort_no in list order; the subscribers'; the birthdays in list order.
  EXPECT_THAT(IdsOf(LoginBonusMainSequence::PlayList(record)),
              testing::ElementsAre(9, 4, 10, 3, 6, 1, 7, 5, 2, 8));
}

TEST(LoginBonusOrder, OnlyRowsWithARewardWaitingTodayOfAShownKindPlay) {
  auto record = MakeShared<Record>();
  auto taken = Bonus(1, LoginBonusType::Normal, 1);
  taken->reward.front()->is_get = 1;
  auto noSuchReward = Bonus(2, LoginBonusType::Normal, 1);
  noSuchReward->get_no = 3;
  auto notStarted = Bonus(3, LoginBonusType::Normal, 1, 0);
  for (const auto& row :
       {taken, noSuchReward, notStarted, Bonus(4, static_cast<LoginBonusType>(0), 1),
        Bonus(5, static_cast<LoginBonusType>(9), 1), Shared<Record::List>(),
        Bonus(6, LoginBonusType::Normal, 1)})
    record->list.Add(row);
  EXPECT_THAT(IdsOf(LoginBonusMainSequence::PlayList(record)), testing::ElementsAre(6));
  EXPECT_TRUE(LoginBonusMainSequence::PlayList(nullptr).empty());
}

// Each row of a claim's result is told by what it gave: a card by its name, an item by its
// title and count, a collection by its title; what the master data lack is not told.
TEST_F(LoginBonusTest, EachResultRowIsToldByWhatItGave) {
  LogIn();
  const std::pair<const char*, const char*> rows[] = {
      {R"({"card_result":{"card_id":1003,"card_type":1},"item_id":3,"get_count":1})",
       "Received the card \"Sound Check\""},
      {R"({"card_result":{"card_id":1003,"card_type":7}})", ""},
      {R"({"card_result":{"card_id":999999,"card_type":1}})", ""},
      {R"({"card_result":{"card_id":999999,"card_type":2}})", ""},
      {R"({"item_id":3,"get_count":500})", "Received Coin ×500\n"},
      {R"({"item_id":999999,"get_count":1})", ""},
      {R"({"collection_id":10501})", "Received \"Between Fittings\"\n"},
      {R"({"collection_id":999999})", ""},
      {R"({})", ""},
  };
  for (const auto& [json, told] : rows) {
    const auto row = FromJson<TAVRO::Network::Response::LoginBonusResult::List>(json);
    EXPECT_EQ(TAVRO::LoginBonus::LoginBonusToast::RewardText(*row), told) << json;
  }
}

}  // namespace
