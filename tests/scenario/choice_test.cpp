/*
 * Plays the theatre story up to a choice whose second answer costs Nocta, then checks the screen,
 * the test server and the client's count against one another. Tests of the price set the server's
 * count first, play to the choice and tap the priced answer. Each play ends with Skip and
 * WaitForEnd, so none is still running when the next begins.
 */
#include "data/items/item_data_manager.h"
#include "net/api/scenario.h"
#include "scenario/stage/character_manager.h"
#include "tests/scenario/story_test.h"

namespace {

constexpr int kNoctaItemId = 1;
// Has to match the price in the story's own data: a count of 250 falls 50 short of it, and 400
// leaves 100.
constexpr int kBoxSeatPrice = 300;

class ChoiceTest : public StoryTest {
 protected:
  int ServerNocta() { return ServerCount(kNoctaItemId); }
  /// Plays the theatre story up to its choice.
  Ref<PlaySetting> PlayToTheChoice() {
    const auto setting = Play("main_01_02");
    ReadUntil("Welcome to the company.");
    TapStory();
    // The answers slide in one after another; the last one's arrival arms them all.
    driver.WaitUntil([&] { return driver.IsTappable("Choice2"); }, "choices");
    return setting;
  }
  /// A part of the priced answer's bar.
  static bool IsShown(std::string_view part) {
    // An answer or part that is not there reads as not shown, so a false result alone does not
    // prove that the answer still stands.
    const Ref<GameObject> choice = GameObject::Find("Choice2");
    const Ref<Transform> found =
        choice ? choice->transform()->Find("Bar/" + std::string(part)) : nullptr;
    return found && found->gameObject()->activeSelf();
  }
};

TEST_F(ChoiceTest, LeftAndRightStandTogether) {
  const auto setting = Play("main_01_02");
  ReadUntil("Welcome to the company.");
  EXPECT_TRUE(GameObject::Find("Chara_1")->GetComponent<TAVRO::Adv::Character>()->IsIn());
  EXPECT_TRUE(GameObject::Find("Chara_6")->GetComponent<TAVRO::Adv::Character>()->IsIn());
  Shot("story_two_characters");
  TapMenu("Skip");
  WaitForEnd(setting);
}

TEST_F(ChoiceTest, APriceBeyondTheBalanceShowsTheShortageAndCancelSendsNothing) {
  SetServerCount(kNoctaItemId, 250);
  SetUpStore();
  const auto setting = PlayToTheChoice();
  EXPECT_TRUE(IsShown("Price"));
  EXPECT_TRUE(GameObject::Find("HaveMoney"));
  driver.Frames();
  Shot("story_priced_choice");

  driver.Tap("Choice2");
  driver.WaitFor(ByText("A handful of Nocta"));  // 50 short: the smallest pack covers it.
  driver.Seconds(0.5f);
  Shot("story_shortage");
  driver.Tap("ModalShortage/Cancel");
  // A few frames pass first, so that a request set off by the cancel would be in the count.
  driver.Frames(5);
  EXPECT_EQ(server.Count("scenario/select"), 0);
  EXPECT_TRUE(GameObject::Find("Choice2"));
  EXPECT_EQ(ServerNocta(), 250);
  TapMenu("Skip");
  WaitForEnd(setting);
}

TEST_F(ChoiceTest, APaidChoiceChargesOnceAndShowsAsPaidOnReplay) {
  SetServerCount(kNoctaItemId, 400);
  auto setting = PlayToTheChoice();
  driver.Tap("Choice2");
  ReadUntil("The best seat in the house");
  EXPECT_EQ(server.Count("scenario/select"), 1);
  EXPECT_EQ(ServerNocta(), 400 - kBoxSeatPrice);
  // The client's own count has to follow the server's: 400 - 300 = 100 on both.
  EXPECT_EQ(TAVRO::Data::ItemDataManager::NoctaCardTotalCount(), 400 - kBoxSeatPrice);
  ReadUntil("Watch closely");
  EXPECT_TRUE(GameObject::Find("Still"));
  Shot("story_still");
  TapMenu("Skip");
  WaitForEnd(setting);

  // The second play starts with 100 left, too little to pay 300 again, so reaching the branch with
  // the count unchanged shows that the replay is free.
  setting = PlayToTheChoice();
  // The paid mark stands over the price, and the answer reads as chosen before.
  EXPECT_TRUE(IsShown("Paid"));
  EXPECT_TRUE(IsShown("Chosen"));
  EXPECT_EQ(GameObject::Find("Choice2")
                ->transform()
                ->Find("Bar/Label")
                ->gameObject()
                ->GetComponent<Text>()
                ->color,
            Color::FromBytes(66, 36, 87, 120));
  Shot("story_paid_choice");
  driver.Tap("Choice2");
  ReadUntil("The best seat in the house");
  EXPECT_EQ(ServerNocta(), 400 - kBoxSeatPrice);
  TapMenu("Skip");
  WaitForEnd(setting);
}

TEST_F(ChoiceTest, ARefusedReportGrantsNeitherTheBranchNorThePaidMark) {
  SetServerCount(kNoctaItemId, 400);
  const auto setting = PlayToTheChoice();
  // Set before the tap, because the tap is what sends the report.
  server.Fail("scenario/select", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("Choice2");
  // The frames give the tap time to lead to its request; waiting for the network at once could end
  // before anything was sent.
  driver.Frames(30);
  WaitForNetwork();
  // Checked first, since IsShown would also be false if the answer had gone.
  EXPECT_TRUE(GameObject::Find("Choice2"));
  EXPECT_FALSE(IsShown("Paid"));
  TapMenu("Skip");
  WaitForEnd(setting);
}

}  // namespace
