// A whole visit by taps: the greeting, three actions, the present, the closing and the way home.
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/play_saves/suggestion_save_data_manager.h"
#include "net/api/home.h"
#include "net/response_cache.h"
#include "tests/touch/touch_test.h"
#include "touch/input/touch_manager.h"
#include "touch/ui/touch_ui.h"
#include "touch/ui/touch_widgets.h"

namespace {

using TAVRO::Data::SuggestionSaveDataManager;
using TAVRO::Localize::LocalizeManager;

// Plays visits from the home and back by taps, rubs and shakes, and checks them at three places:
// what the screen says, what the server was sent, and what the client keeps afterwards. The
// actions follow one cycle: wait for MAIN, act, read the reaction's lines. Points reported by one
// action add up and choose the table for the next, and after the third come the present, the
// closing line and the home. Other tests leave that path by quitting, by a failed report or by
// changed master data.
class TouchVisitTest : public TouchTest {};

// Needs the touch scene to be loaded, as the UI instance is used without a check.
int CounterShows() {
  return TAVRO::SceneTouch::UI::TouchUI::Instance()->RimitCountUI()->DrawCount();
}

TEST_F(TouchVisitTest, AVisitGreetsTakesThreeActionsGivesAPresentAndReturnsHome) {
  EnterVisit();
  driver.WaitFor(ByText("You came."));
  // Read before the first action, as the base for the sum compared after the visit.
  const int bondBefore = ServerBond(kAurend);
  const auto names = server.Names();
  const auto start = std::ranges::find(names, "suggestion/start");
  ASSERT_NE(start, names.end());
  // The names are in the order of arrival, so searching from the start request to the end shows
  // that no home data was asked for after it.
  EXPECT_EQ(std::ranges::find(start, names.end(), "info/getHomeData"), names.end())
      << "the visit opens only once the home's data has left the queue";
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::SuggestionStart>().suggestion_id, kDropBy);
  driver.Seconds(1);
  Shot("touch_greeting");
  ReadLines();

  WaitForState(SequenceType::MAIN);
  // The counter shows the actions still left: 3 before the face tap and 2 once its lines are read.
  EXPECT_EQ(CounterShows(), 3);
  TapPart("Face");
  driver.WaitFor(ByText("Is something on my face?"));
  ReadLines();
  WaitForState(SequenceType::MAIN);
  EXPECT_EQ(CounterShows(), 2);
  RubPart("Top");
  driver.WaitFor(ByText("...Not bad."));
  Shot("touch_reaction");
  ReadLines();
  WaitForState(SequenceType::MAIN);
  driver.Tap("IgnoreButton/Ignore");
  driver.WaitFor(ByText("...It's quiet."));
  ReadLines();

  // The last report is awaited, and its present comes in the box.
  driver.WaitFor(ByText("Something in return."));
  ReadLines();
  driver.WaitFor(ByText(Format(LocalizeManager::Get("SKINSHIP_RECEIVE_RETURN_ITEM"), "Moon Buns")));
  Shot("touch_present");
  driver.TapAt({960, 1000});
  driver.WaitFor(ByText("Tonight was a good night."));
  ReadLines();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneTouch); }, "the way home");
  WaitForHome();

  const auto touches = Touches();
  ASSERT_EQ(touches.size(), 3u);
  // One row per action: the face tap (input 0, part 2), the head rub (input 1, part 1) and the
  // moment let pass (input 4, no part, so -1).
  const struct { int input, part, points; } expected[] = {{0, 2, 20}, {1, 1, 40}, {4, -1, 20}};
  for (size_t i = 0; i < touches.size(); ++i) {
    EXPECT_EQ(touches[i].suggestion_id, kDropBy);
    EXPECT_EQ(touches[i].input_type, expected[i].input) << "touch " << i;
    EXPECT_EQ(touches[i].parts_type, expected[i].part) << "touch " << i;
    EXPECT_EQ(touches[i].ll, expected[i].points) << "touch " << i;
    EXPECT_EQ(touches[i].item_id, 0);
    EXPECT_EQ(touches[i].tutorial_step, 0) << "no tutorial outside the first run";
  }
  EXPECT_EQ(touches[0].motion, "表情_笑顔") << "the facial label of the reaction reported";
  EXPECT_EQ(ServerSaves().suggestion.suggestion_status, -1) << "the visit is over";
  // 20 + 40 + 20 = 80 is added to the bond in full.
  EXPECT_EQ(ServerBond(kAurend), bondBefore + 80) << "the three reactions' points";

  // The client forgets the visit too, so the home has nothing left to resume.
  EXPECT_EQ(SuggestionSaveDataManager::StartSuggestionID(), 0);
  // The total of 80 is at or above 40, where VERYGOOD begins.
  EXPECT_EQ(TAVRO::PlayParameter::PlayParameter::SkinshipResult(),
            TAVRO::ReActionSystem::InputTableType::VERYGOOD);
}

enum class Act { RubHead, TapFace, Shake };

struct GaugeCase {
  // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
  // underscores only.
  const char* name;
  std::vector<Act> acts;
  // In the order of the acts and of the same length, since the whole list is compared with the
  // reports.
  std::vector<int> points;  // reported per action
  // The result kept after the visit, which follows from the sum of the points.
  TAVRO::ReActionSystem::InputTableType level;
  TAVRO::Util::Sound::SeId closingSound;
  const char* closingLine;
};

class TouchGaugeTest : public TouchTest, public testing::WithParamInterface<GaugeCase> {};

// Each reaction moves the gauge, and the gauge picks the table that answers the next action: the
// head rubbed first (+40) turns the face's tap from GOOD into VERYGOOD; three shakes go down
// into the BAD table and end the visit there, the gauge held at 0.
TEST_P(TouchGaugeTest, TheGaugeChoosesTheNextTableAndTheClosing) {
  const GaugeCase& c = GetParam();
  EnterVisit();
  const int bondBefore = ServerBond(kAurend);
  ReadLines();
  // Each act waits for MAIN, since a touch made while lines are still open would be taken as
  // reading on or not at all.
  for (const Act act : c.acts) {
    WaitForState(SequenceType::MAIN);
    if (act == Act::RubHead) RubPart("Top");
    if (act == Act::TapFace) TapPart("Face");
    if (act == Act::Shake) driver.Shake();
    ReadLines();
  }
  driver.WaitFor(ByText("Something in return."));
  ReadLines();
  driver.WaitFor(ByText(Format(LocalizeManager::Get("SKINSHIP_RECEIVE_RETURN_ITEM"), "Moon Buns")));
  driver.TapAt({960, 1000});
  // Watched from the tap on: the sound runs by the device's clock, and a loaded machine may
  // finish it before the closing line is whole.
  driver.WaitUntil([&c] { return TAVRO::Util::Sound::SePlayer::IsPlaying(c.closingSound); },
                   "the closing sound");
  driver.WaitFor(ByText(c.closingLine));
  std::vector<int> points;
  // Touches waits for the network first, so the third report is in the list before it is compared.
  for (const auto& touch : Touches()) points.push_back(touch.ll);
  EXPECT_EQ(points, c.points);
  ReadLines();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneTouch); }, "the way home");
  EXPECT_EQ(TAVRO::PlayParameter::PlayParameter::SkinshipResult(), c.level);
  int total = 0;
  for (const int p : c.points) total += p;
  // Warm adds 40 + 40 + 10 = 90 to the bond. Cold sums to -60, which counts as 0: a bad visit does
  // not lower the bond.
  EXPECT_EQ(ServerBond(kAurend), bondBefore + std::max(total, 0));
}

// Warm reaches 40 with its first act, so the face tap is answered from the VERYGOOD table and
// brings 40, where the same tap at the start of a visit brings 20. Cold falls below 0 with its
// first shake and stays in the BAD table.
INSTANTIATE_TEST_SUITE_P(Ways, TouchGaugeTest,
                         testing::Values(GaugeCase{"Warm",
                                                   {Act::RubHead, Act::TapFace, Act::Shake},
                                                   {40, 40, 10},
                                                   TAVRO::ReActionSystem::InputTableType::VERYGOOD,
                                                   TAVRO::Util::Sound::SeId::meeting013,
                                                   "Tonight was a good night."},
                                         GaugeCase{"Cold",
                                                   {Act::Shake, Act::Shake, Act::Shake},
                                                   {-20, -20, -20},
                                                   TAVRO::ReActionSystem::InputTableType::BAD,
                                                   TAVRO::Util::Sound::SeId::meeting015,
                                                   "...That's enough for today."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchVisitTest, ACharacterWhoseNumberIsNotHisIdAnswersFromHisOwnTables) {
  // The steps of EnterVisit are written out here, because the master data has to be changed
  // between the title and the start of the game.
  ReachTitle();
  // The entry must have arrived before its number can be overwritten.
  driver.WaitUntil(
      [] {
        return static_cast<bool>(TAVRO::Network::ResponseCache::GetMasterCharacterFromId(kAurend));
      },
      "the master data");
  // The master data the client holds: Aurend's number becomes that of another character.
  TAVRO::Network::ResponseCache::GetMasterCharacterFromId(kAurend)->no = 9;
  OfferVisit(kDropBy);
  driver.Tap("GameStart");
  WaitForHome();
  driver.Tap("SkinshipIcon/Standing");
  driver.WaitFor(ByText("You came."));
  // The number is now 9 while the id is still his, so his own greeting above and his line for the
  // face below show that the tables were not chosen by the number.
  EXPECT_EQ(TAVRO::SceneTouch::SceneTouch::CharaNO(), 9);
  ReadLines();
  WaitForState(SequenceType::MAIN);
  TapPart("Face");
  driver.WaitFor(ByText("Is something on my face?"));
}

TEST_F(TouchVisitTest, TheBackKeyAsksToQuitAndNoGivesTheTouchesBackAfterHalfASecond) {
  using TAVRO::SceneTouch::TouchManager;
  EnterVisit();
  ReadLines();
  WaitForState(SequenceType::MAIN);
  driver.Back();
  driver.WaitFor(ByText(LocalizeManager::Get("MODAL_QUIT_TEXT")));
  EXPECT_FALSE(TouchManager::EnableCharaTap()) << "the character takes no touch under the dialog";
  driver.Tap(ByText(LocalizeManager::Get("MODAL_QUIT_NO")));
  // Two looks around the half second: at 0.3 the touches are still held back, and after 0.4 more,
  // at 0.7, they are back.
  driver.Seconds(0.3f);
  EXPECT_FALSE(TouchManager::EnableCharaTap()) << "not yet";
  driver.Seconds(0.4f);
  EXPECT_TRUE(TouchManager::EnableCharaTap() && TouchManager::EnableCharaSwipe() &&
              TouchManager::EnableCharaShake());
  // The flags alone do not prove a reaction, so a real tap follows.
  TapPart("Face");
  driver.WaitFor(ByText("Is something on my face?"));
}

TEST_F(TouchVisitTest, LeaveRetiresTheVisitAndGoesHomeAndIsOfferedOnlyWhileThePlayerMayAct) {
  EnterVisit();
  // The mark shows that the greeting is typed out and waiting, which is the moment the button must
  // not yet take a tap.
  driver.WaitFor("MessageBox/EndMark");
  EXPECT_FALSE(driver.IsTappable("Leave")) << "not while he greets";
  ReadLines();
  WaitForState(SequenceType::MAIN);
  driver.Tap("Leave");
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneTouch); }, "the way home");
  WaitForHome();
  // Leaving sends exactly one retire request, and the last check below shows that it is not
  // reported as an action.
  ASSERT_EQ(server.Count("suggestion/retire"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::SuggestionRetire>().suggestion_id, kDropBy);
  EXPECT_NE(ServerSaves().suggestion.id, kDropBy) << "the visit is no longer in progress";
  EXPECT_TRUE(Touches().empty());
}

TEST_F(TouchVisitTest, AFailedLastReportShowsNoPresentOrClosingOfAnEarlierVisit) {
  EnterVisit();
  // Ends with the first visit's last reply in the client's cache, the one that must not show up in
  // the second visit.
  PlayToThePresent();
  driver.WaitFor(ByText(Format(LocalizeManager::Get("SKINSHIP_RECEIVE_RETURN_ITEM"), "Moon Buns")));
  driver.TapAt({960, 1000});
  driver.WaitFor(ByText("...That's enough for today."));
  // Offered before the way home, so that the home's own refresh shows its icon.
  OfferVisit(kDropBy);
  ReadLines();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneTouch); }, "the way home");
  WaitForHome();

  // The second visit's last report fails; the reply of the first visit's last is still cached.
  server.Fail("suggestion/touch", Fault::Status(TAVRO::Network::AppStatus::Ignore), 1, 2);
  // The icon comes with the home's refresh, so it is awaited before the tap.
  driver.WaitFor("SkinshipIcon/Standing");
  driver.Tap("SkinshipIcon/Standing");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneTouch); }, "the visit");
  ReadLines();
  // The third of these actions meets the failure set above; the two before it are answered as
  // usual.
  for (int action = 0; action < 3; ++action) {
    WaitForState(SequenceType::MAIN);
    driver.Tap("IgnoreButton/Ignore");
    ReadLines();
  }
  WaitForState(SequenceType::END_REACTION);
  // A second in which a present or a closing line would have come up, so that the two checks for
  // their absence are not made too early.
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("PresentBox")) << "no present of the first visit";
  EXPECT_FALSE(driver.IsVisible(ByText("...That's enough for today."))) << "nor its closing line";
  // The failure must not trap the player: a tap still leads to the way home.
  driver.TapAt({960, 1000});
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneTouch); }, "the way home");
}

TEST_F(TouchVisitTest, TheLoadingSaysEachStepAndAShakeIsReportedWithoutAPart) {
  ReachTitle();
  OfferVisit(kDropBy);
  driver.Tap("GameStart");
  WaitForHome();
  // The visit is opened without waiting for the scene to be loaded, since the loading texts are
  // gone by then. They are awaited one after the other, so their order counts too.
  driver.Tap("SkinshipIcon/Standing");
  // The character's own step is seen only when he is still loading once the server has answered.
  for (const char* key : {"LOADING_TEXT_TOUCH_LOADCSV", "LOADING_TEXT_TOUCH_API"})
    driver.WaitFor(ByText(LocalizeManager::Get(key)));
  ReadLines();
  WaitForState(SequenceType::MAIN);
  driver.Shake();
  // Waits for the report itself rather than for a line, as the test is about what is sent.
  driver.WaitUntil([this] { return server.Count("suggestion/touch") == 1; }, "the shake's report");
  const auto touches = Touches();
  // A shake is input 2 and touches no part, which is reported as -1.
  EXPECT_EQ(touches[0].input_type, 2);
  EXPECT_EQ(touches[0].parts_type, -1);
}

// The lesson visit after a lost battle consoles the player instead of praising the dance.
TEST_F(TouchVisitTest, TheVisitAfterALostBattleGreetsWithoutPraise) {
  constexpr int kLessonVisitAfterALoss = 302;
  EnterVisit(kLessonVisitAfterALoss);
  driver.WaitFor(ByText("It didn't go our way tonight."));
  // Checked once the consoling line stands in the window, so the greeting has been chosen by then.
  EXPECT_FALSE(driver.IsVisible(ByText("That was a fine dance.")));
  driver.Seconds(2);
  Shot("touch_greeting_after_a_loss");
}

}  // namespace
