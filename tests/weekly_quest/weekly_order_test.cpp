// The order dialog of a place and buying weekly AP back, by taps against the local server.
#include <gmock/gmock.h>

#include "content/sound/se_player.h"
#include "data/items/item_data_manager.h"
#include "net/api/week_quest.h"
#include "tests/weekly_quest/weekly_quest_test.h"
#include "weekly_quest/challenge/week_quest_challenge_modal.h"
#include "weekly_quest/quest_select/order_modal/order_parts.h"

namespace {

using TAVRO::Data::WeekQuestMapDataManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::Api::WeekQuestResetCount;
using TAVRO::SceneWeekQuest::WeekQuestChallengeModal;

constexpr int kPaidCurrency = 1;

class WeeklyOrderTest : public WeeklyQuestTest {
 protected:
  /// The app, for a player who holds `paid` paid currency and has no weekly AP left.
  void OpenWithoutWeeklyAp(int paid) {
    // The currency is changed on the server at the title and the game is then relaunched, so that
    // its login brings the new count.
    ReachTitle();
    SetServerCount(kPaidCurrency, paid);
    Relaunch();
    // The AP is emptied after the login but before the tap on the icon, so the map fetched by that
    // tap already says 0.
    OpenWeeklyQuests([](devserver::Call& call) { devserver::WeekApOf(call) = 0; });
  }
  /// The start of Easy's first quest, which finds no weekly AP and offers to buy some.
  void OpenChallenge() {
    // Needs the map on screen and no weekly AP left; with a point in hand the start would not lead
    // to this dialog and the wait would run out.
    OpenOrder("meadow");
    driver.Tap("OrderModal/Side/Start");
    driver.WaitUntil([] { return Scene()->ChallengeModal() && EventSystemInstance::Enabled(); },
                     "the buy-back dialog");
    driver.Seconds(0.5f);
  }
  // Null while no buy-back dialog is open, which the tests use to tell whether it has closed.
  static Ref<WeekQuestChallengeModal> Challenge() { return Scene()->ChallengeModal(); }
};

TEST_F(WeeklyOrderTest,
       WithoutWeeklyApTheStartSellsPointsAtTheSettingsPriceAsFarAsTheCurrencyGoes) {
  // 35 pays for three points at 10 each, with 5 left over. That is below the five that the counter
  // holds, so the currency sets the limit here.
  OpenWithoutWeeklyAp(35);
  ASSERT_EQ(TAVRO::Data::ItemDataManager::NoctaCardTotalCount(), 35);
  OpenChallenge();
  EXPECT_EQ(server.Count("weekQuest/start"), 0) << "nothing starts without a point";
  // Weekly AP is bought here, not from a counter: neither counter offers a plus.
  EXPECT_FALSE(driver.IsVisible("Counter/WeekAp/Plus"));
  EXPECT_FALSE(driver.IsVisible("Header/WeekAp/Plus"));
  EXPECT_EQ(Challenge()->NeedNoctaPointByAp(), 10);
  EXPECT_EQ(Challenge()->MaxRecoverableAp(), 3) << "35 buys three at 10";
  // The picker opens at 1, its lowest count, so there is nothing to the left and the first tap to
  // the right gives 2.
  EXPECT_FALSE(driver.IsTappable("ChallengeModal/Picker/Left"));
  for (const int count : {2, 3}) {
    driver.Tap("ChallengeModal/Picker/Right");
    driver.Seconds(0.2f);
    EXPECT_EQ(Challenge()->CurrentRecoverAp(), count);
    EXPECT_TRUE(driver.IsVisible(ByText(std::to_string(count * 10))));
  }
  EXPECT_FALSE(driver.IsTappable("ChallengeModal/Picker/Right")) << "no more than it can pay";
  Shot("weekly_challenge");
  // Back to 2, which is neither the opening count nor the maximum, so the quantity sent below can
  // only be the picked one.
  driver.Tap("ChallengeModal/Picker/Left");
  driver.Seconds(0.2f);
  ASSERT_EQ(Challenge()->CurrentRecoverAp(), 2);

  server.ForgetReceived();
  // The buy button is a dialog button and sounds as it is pressed.
  using TAVRO::Util::Sound::SeId;
  using TAVRO::Util::Sound::SePlayer;
  // The picker's taps may still be sounding, and the check after the next tap must hear the buy
  // button.
  driver.WaitUntil([] { return !SePlayer::IsPlaying(SeId::Select); }, "silence");
  driver.Tap("ChallengeModal/Buttons/Yes");
  EXPECT_TRUE(SePlayer::IsPlaying(SeId::Select));
  driver.WaitUntil([] { return !Scene()->ChallengeModal(); }, "the dialog to close");
  ASSERT_EQ(server.Count("weekQuest/resetCount"), 1);
  EXPECT_EQ(server.LastBody<WeekQuestResetCount>().quantity, 2);
  EXPECT_EQ(WeekAp(), 2) << "the reply's map";
  // The data holds the new AP as soon as the reply is in; the counter on screen is given time to
  // catch up before its text is read.
  driver.Seconds(1.2f);
  EXPECT_TRUE(driver.IsVisible(ByText("2/5")));
  // Two points at 10 each: 35 - 20 = 15.
  EXPECT_EQ(TAVRO::Data::ItemDataManager::NoctaCardTotalCount(), 15);
}

TEST_F(WeeklyOrderTest, TooLittleCurrencyForAPointGoesThroughTheShopsShortageDialog) {
  // 5 is less than the price of one point, 10.
  OpenWithoutWeeklyAp(5);
  SetUpStore();
  OpenChallenge();
  EXPECT_EQ(Challenge()->MaxRecoverableAp(), 0);
  // The picker stays at 1 although the maximum is 0, so the buy button still asks for one point
  // and runs into the shortage.
  EXPECT_EQ(Challenge()->CurrentRecoverAp(), 1);
  EXPECT_FALSE(driver.IsTappable("ChallengeModal/Picker/Right"));
  server.ForgetReceived();
  driver.Tap("ChallengeModal/Buttons/Yes");
  driver.WaitFor("ModalShortage/Cancel");
  driver.Seconds(0.5f);
  Shot("weekly_challenge_shortage");
  driver.Tap("ModalShortage/Cancel");
  driver.WaitUntilGone("ModalShortage");
  driver.Seconds(0.5f);
  EXPECT_TRUE(Challenge()) << "a cancel leaves the dialog open";
  EXPECT_EQ(server.Count("weekQuest/resetCount"), 0);
  EXPECT_EQ(WeekAp(), 0);
}

TEST_F(WeeklyOrderTest, ALockedPlaceTellsItsConditionsAndRefusesTheStart) {
  OpenWeeklyQuests();
  OpenOrder("lake");
  EXPECT_TRUE(driver.IsVisible("OrderModal/Order/Grayout"));
  EXPECT_TRUE(driver.IsVisible("OrderModal/Order/SheepSuya"));
  EXPECT_TRUE(
      driver.IsVisible(ByText(LocalizeManager::Get("WEEKQUEST_ATTRIBUTEMODAL_CONDITION_NORMAL1"))));
  Shot("weekly_order_locked");
  // The button takes the tap even though the place is locked. The refusal is a toast, and no
  // request leaves the game.
  driver.Tap("OrderModal/Side/Start");
  driver.WaitFor(ByText(LocalizeManager::Get("WEEKQUEST_LOCK_TOAST")));
  EXPECT_EQ(server.Count("weekQuest/start"), 0);
}

TEST_F(WeeklyOrderTest, AHowToGetRouteOpensTheOrderOfTheQuestThatRewardsTheItem) {
  OpenWeeklyQuests();
  // An item that Easy's second quest rewards and its first does not.
  const auto meadow = Scene()->Map()->CurrentWeek()->location.Find(
      [](const auto& place) { return place->location_code == "meadow"; });
  // Both quests are indexed below, so a sample with fewer must stop the test here.
  ASSERT_GE(meadow->week_quest.size(), 2);
  const auto first = meadow->week_quest[0];
  const auto second = meadow->week_quest[1];
  int wanted = 0;
  // Looks up each reward of the second quest in the first one's list and keeps the last that is
  // absent there. Any such item would do, and 0 means that none was found.
  for (const auto& reward : second->reward) {
    const bool inFirst = first->reward.Find([&](const auto& row) {
      return row->item_id == reward->item_id;
    }) != nullptr;
    if (!inFirst) wanted = reward->item_id;
  }
  ASSERT_NE(wanted, 0) << "the sample's two quests of a place reward apart";

  // As the card screens' route sets them, after the app has gone.
  VisitAgain([&] {
    // The route names the first quest while the item belongs to the second. The second tab opening
    // below therefore shows that the item decides, not the id.
    SceneWeekQuest::InitialWeekQuestId() = first->week_quest_id;
    SceneWeekQuest::NeedItemId() = wanted;
    SceneWeekQuest::NeedItemNum() = 1'000'000;
  });
  // WaitForMap and a tap on the pin are left out on purpose, as the dialog must open by itself.
  // Scene and map are tested first because both can be null while the app loads.
  driver.WaitUntil(
      [] {
        return Scene() && Scene()->Map() && Scene()->Map()->OpenOrder() &&
               EventSystemInstance::Enabled();
      },
      "the order dialog at once");
  driver.Seconds(0.5f);
  const auto order = Scene()->Map()->OpenOrder();
  ASSERT_TRUE(order->CurrentSelectOrder());
  EXPECT_EQ(order->CurrentSelectOrder()->week_quest_id, second->week_quest_id);
  ASSERT_EQ(order->Tabs().size(), 2);
  EXPECT_FALSE(order->Tabs()[0]->IsOn());
  EXPECT_TRUE(order->Tabs()[1]->IsOn()) << "the tab of the quest with the item";
  // Were the id kept, the next ordinary visit would be taken for a route as well.
  EXPECT_EQ(SceneWeekQuest::InitialWeekQuestId(), 0) << "a route is followed once";
  Shot("weekly_order_route");
}

TEST_F(WeeklyOrderTest, ARouteToAQuestTheMapDoesNotHoldOnlyTellsSo) {
  OpenWeeklyQuests();
  constexpr int kNotOnTheMap = 999'999;
  VisitAgain([] { SceneWeekQuest::InitialWeekQuestId() = kNotOnTheMap; });
  // Awaited before the map, since the toast may be gone by the time WaitForMap has finished its
  // pauses.
  driver.WaitFor(ByText(LocalizeManager::Get("WEEKQUEST_NO_OPEN")));
  WaitForMap();
  EXPECT_FALSE(Scene()->Map()->OpenOrder());
  // The id is dropped even when the route leads nowhere.
  EXPECT_EQ(SceneWeekQuest::InitialWeekQuestId(), 0);
}

TEST_F(WeeklyOrderTest, APlaceWithoutAQuestHasNothingToStart) {
  OpenWeeklyQuests();
  const auto week = Scene()->Map()->CurrentWeek();
  const auto meadow =
      week->location.Find([](const auto& place) { return place->location_code == "meadow"; });
  // Empties the list in the game's own map, before the dialog is built from it. The server still
  // has its quests, so a start request would not be ruled out there.
  meadow->week_quest = decltype(meadow->week_quest)::Empty();
  OpenOrder("meadow");
  ASSERT_TRUE(driver.IsTappable("OrderModal/Side/Start")) << "the start button stays live";
  driver.Tap("OrderModal/Side/Start");
  // Nothing is expected to happen, so there is no event to wait for; ten frames give a mistaken
  // start the time to show itself.
  driver.Frames(10);
  EXPECT_TRUE(Scene()->Map()->OpenOrder());
  EXPECT_EQ(server.Count("weekQuest/start"), 0);
  EXPECT_FALSE(Game());
}

}  // namespace
