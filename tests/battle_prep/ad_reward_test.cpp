// Rewarded adverts: which one the buttons offer, and the advert that brings back the plays of a
// stage with none left.
#include <gmock/gmock.h>

#include "battle_prep/adverts/ad_modal_button_control_ui.h"
#include "data/items/item_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/service/ad_data_manager.h"
#include "devserver/player/adverts.h"
#include "tests/battle_prep/battle_prep_test.h"

namespace {

namespace Net = TAVRO::Network;
using TAVRO::Data::AdDataManager;
using TAVRO::SceneQuest::UI::AdModalButtonControlUI;
using TAVRO::SceneQuest::UI::AdRequireType;
using Reset = Net::Api::QuestResetBattleCount;

// The plays a day that the tests allow a stage. Given as the plays used too, it leaves none: 3 - 3
// = 0, shown as "0/3".
constexpr int kAdvertLimit = 3;
/// The sample's adverts of a day, of each kind, and the AP below which the AP advert is offered.
constexpr int kDailyAdverts = 3;
constexpr int kApThreshold = 30;

class AdRewardTest : public BattlePrepTest {};

TEST_F(AdRewardTest, TheAdvertOfAStageWithoutPlaysBringsThemBackAndSpendsOneOfTodays) {
  // With 100 AP, well above the threshold, the AP advert has no reason to appear, so the plays
  // advert must stand alone.
  OpenLimited(kAdvertLimit, kAdvertLimit, 100);
  EXPECT_TRUE(driver.IsVisible(ByText("0/3")));
  driver.WaitFor("AdButtons/AdPlays");
  EXPECT_FALSE(driver.IsVisible("AdButtons/AdAp"));
  Shot("ad_reward_plays_button");
  driver.Tap("AdButtons/AdPlays");
  driver.WaitFor("AdShowModal/Play");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("Videos left today: 3/3")));
  Shot("ad_reward_plays_dialog");
  // Forgets the requests made while the dialog opened, so the count below is that of the tap on
  // Play.
  server.ForgetReceived();
  driver.Tap("AdShowModal/Play");
  // The request is awaited before its body is read, and the dialog's end before the message and
  // the new count are looked for.
  driver.WaitUntil([&] { return server.Count(Reset::kPath) == 1; }, "the reset");
  driver.WaitUntilGone("AdShowModal");
  const auto body = server.LastBody<Reset>();
  EXPECT_EQ(body.reset_cost_type, ToInt(Net::ResetCostType::Ad));
  EXPECT_EQ(body.quantity, 1);
  EXPECT_THAT(body.debug_text, ::testing::HasSubstr("haveShowAdCount=3, maxShowAdCount=3"));
  driver.WaitFor(ByText("The stage's plays are back."));
  // With no setting of its own, an advert brings back the mode's limit.
  EXPECT_TRUE(driver.IsVisible(ByText("3/3")));
  // The client's own record and the server's must both fall from 3 to 2; if only one did, the two
  // would disagree about the adverts left today.
  EXPECT_EQ(AdDataManager::Get()->battle_count, kDailyAdverts - 1);
  OnServer([](devserver::Call& call) {
    EXPECT_EQ(devserver::Adverts::Today(call).battle_count, kDailyAdverts - 1);
  });
  EXPECT_FALSE(driver.IsVisible("AdButtons/AdPlays")) << "the stage has plays again";
}

/// A refresh of the buttons on its own: what it chooses, and what its owner then shows.
struct ChoiceCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters and
  // digits.
  const char* name;
  // Sets both the kind of advert asked for and the flag that tells the buttons they are on the
  // map.
  bool fromQuestMap;
  // Out of kAdvertLimit: 3 leaves no plays, 1 leaves two.
  int playsUsed;
  int ap;
  // Used for both kinds of advert, so a case cannot run out of one kind alone.
  int advertsLeft;
  bool yesterday;  // The last advert was watched on the day before.
  bool chosen;
  // Has no effect when nothing is chosen, as both buttons are then expected to stay hidden.
  AdRequireType type;
};

class AdChoiceTest : public BattlePrepTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(AdChoiceTest, ARefreshChoosesAnAdvertAndLeavesBothButtonsHiddenForItsOwnerToShow) {
  const ChoiceCase& test = GetParam();
  // The first login lets the player's records be changed on the server; the relaunch and second
  // login then bring the client up with the changed plays and AP.
  LogIn();
  OnServer([&](devserver::Call& call) {
    call.Get<devserver::QuestProgress>().Play(kFirstBattle).play_count = test.playsUsed;
  });
  SetServerCount(kApItemId, test.ap);
  Relaunch();
  LogIn();
  // Set on the client alone, after the last login. The time of the last advert decides whether
  // these counts still hold or belong to a day gone by.
  AdDataManager::Set({.count = test.advertsLeft, .battle_count = test.advertsLeft});
  TAVRO::SceneQuest::Option().adViewStartTime =
      TAVRO::App::GameTimer::Now().AddDays(test.yesterday ? -1 : 0);
  const auto block = Show<AdModalButtonControlUI>("BattlePrepare/AdModalButtons");
  block->Initialize(test.fromQuestMap ? AdRequireType::AP : AdRequireType::BattleCount, nullptr,
                    nullptr, kFirstBattle, kAdvertLimit, nullptr, test.fromQuestMap, true);
  // Two frames give a button that wrongly shows itself time to appear before both are checked as
  // hidden.
  driver.Frames(2);
  EXPECT_FALSE(driver.IsVisible("AdModalButtons/AdAp"));
  EXPECT_FALSE(driver.IsVisible("AdModalButtons/AdPlays"));
  // Does the owner's part: the refresh only picks a group, and this call puts it on the screen.
  block->ShowChosenGroup();
  driver.Frames(2);
  const bool ap = test.chosen && test.type == AdRequireType::AP;
  const bool plays = test.chosen && test.type == AdRequireType::BattleCount;
  // Compares both buttons in every case, so showing the wrong one fails as surely as showing none.
  EXPECT_EQ(driver.IsTappable("AdModalButtons/AdAp"), ap);
  EXPECT_EQ(driver.IsTappable("AdModalButtons/AdPlays"), plays);
  // The case starts from 0 adverts, so a count of 3 can only come from the refill, and it must
  // reach both kinds.
  if (test.yesterday) {
    EXPECT_EQ(AdDataManager::Get()->count, kDailyAdverts) << "a new day's adverts";
    EXPECT_EQ(AdDataManager::Get()->battle_count, kDailyAdverts);
  }
}

// The AP threshold is strict: 30 AP offers nothing and 29 offers the AP advert. Off the map, a
// stage with 3 of 3 plays used and 100 AP offers its plays, while 1 of 3 used and 5 AP offers AP.
// On the map, used-up plays never count. With no adverts left nothing is offered, though plays and
// AP are both short, unless the last advert was watched the day before.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdChoiceTest,
    ::testing::Values(ChoiceCase{"NoPlaysLeftOffersThePlays", false, kAdvertLimit, 100, 1, false,
                                 true, AdRequireType::BattleCount},
                      ChoiceCase{"PlaysLeftAndLittleApOffersAp", false, 1, 5, 1, false, true,
                                 AdRequireType::AP},
                      ChoiceCase{"ApAtTheThresholdOffersNothing", false, 1, kApThreshold, 1, false,
                                 false, AdRequireType::AP},
                      ChoiceCase{"TheMapNeverOffersPlays", true, kAdvertLimit, 100, 1, false, false,
                                 AdRequireType::AP},
                      ChoiceCase{"TheMapOffersApBelowTheThreshold", true, kAdvertLimit,
                                 kApThreshold - 1, 1, false, true, AdRequireType::AP},
                      ChoiceCase{"NoAdvertsLeftOffersNothing", false, kAdvertLimit, 5, 0, false,
                                 false, AdRequireType::AP},
                      ChoiceCase{"ANewDayRefillsTodaysAdverts", false, kAdvertLimit, 100, 0, true,
                                 true, AdRequireType::BattleCount}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
