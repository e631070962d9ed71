// The lantern festival's box gachas on screen, against the local server.
#include "content/sound/se_player.h"
#include "core/time/game_timer.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/save/save_data.h"
#include "devserver/player/gacha_draws.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/widgets/toggle.h"
#include "gacha/box/box_draw_rules.h"
#include "gacha/box/box_gacha_root.h"
#include "gacha/box/modal_box_result.h"
#include "gacha/box/modal_detail.h"
#include "gacha/box/result_item.h"
#include "gacha/entry.h"
#include "net/api/gacha.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Data::BoxGachaDataManager;
using TAVRO::SceneBoxGacha::SceneBoxGacha;

// Given as the event id wherever the scene is opened or its stored record is looked up; the box
// gacha ids below are rows inside that event.
constexpr int kFestival = 161;
constexpr int kFestivalTokens = 1610;
// A draw costs 50 points here, and the first box holds 50 rewards, so five draws of ten empty it.
// The second box is its last and loops.
constexpr int kStarlit = 1612;
// Once one of these is drawn, the first box of kStarlit may be skipped before it is empty.
constexpr int kStarlitPrize = 161201;
constexpr int kLantern = 1611;
constexpr int kLanternPrize = 161101;
// Both page texts are looked for on the screen as written here, so they must change together with
// the wording of the help pages.
constexpr const char* kHelpPage1 = "Spend lantern tokens to draw from the box.";
constexpr const char* kHelpPage2 = "Draw every prize of a box to skip to the next one.";

// Tests first set the server's rows while the client stands at the title, then drive the client in
// by taps. Checks read both sides: the requests the server counted and the record the client
// stored.
class BoxGachaTest : public HomeTest {
 protected:
  // A boxGachaId of 0 names no particular box gacha, and a drawnPrize of 0 marks nothing as drawn.
  // A drawnPrize needs its boxGachaId too, since the drawn row is looked up under that id.
  void OpenBoxGacha(int points, int boxGachaId = 0, int drawnPrize = 0, bool readHelp = true) {
    ReachTitle();
    // The points and the drawn prize go in before GameStart is tapped, so the client finds them on
    // its way to the home instead of holding older numbers.
    SetServerCount(kFestivalTokens, points);
    if (drawnPrize) DrawPrizeOf(boxGachaId, drawnPrize);
    EnterFromHome(boxGachaId, readHelp);
  }
  /// From the title to the home, then into the box gacha.
  void EnterFromHome(int boxGachaId, bool readHelp = true) {
    driver.Tap("GameStart");
    WaitForHome();
    SceneBoxGacha::PlayBoxGachaScene(kFestival, boxGachaId);
    // The scene counts as loaded before the screen is open: the help pages come in between, and
    // WaitUntilOpen covers the rest.
    driver.WaitUntil(
        [] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneBoxGacha); },
        "the box gacha's scene");
    // With readHelp false the first help page is still up, or still on its way, when this returns.
    // The caller then has to run ReadHelp and WaitUntilOpen itself, in that order.
    if (!readHelp) return;
    ReadHelp();
    WaitUntilOpen();
  }
  // Comes after ReadHelp on a first visit, as the loading ends only once the pages are closed.
  void WaitUntilOpen() {
    driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); },
                     "the box gacha to open");
    driver.Seconds(0.5f);
  }
  /// The first visit's help pages, turned and closed.
  void ReadHelp() {
    driver.WaitFor(ByText(kHelpPage1));
    driver.Seconds(0.5f);
    driver.Tap("EventRuleModal/Card/Right");
    // Waiting for the second page's text proves that the page turned before the dialog is closed.
    driver.WaitFor(ByText(kHelpPage2));
    driver.Tap("EventRuleModal/Card/Close");
    driver.WaitUntilGone("EventRuleModal/Card");
  }
  // Reads the client's copy, not the server's. A missing record gives -1, which no test can
  // mistake for a balance of 0.
  static int StoredPoints() {
    const auto holder = BoxGachaDataManager::Get(kFestival);
    return holder && holder->Data ? holder->Data->point : -1;
  }
  /// Marks the current box's prize as drawn, as a lucky draw would.
  void DrawPrizeOf(int boxGachaId, int prizeRewardId) {
    // Writes a count of 1 instead of adding one, so a second call changes nothing. The box id is
    // left as it is, unlike in EmptyFirstBoxBut.
    OnServer([&](devserver::Call& call) {
      RowFor(call.Get<devserver::BoxGachaDraws>().Of(boxGachaId).drawn,
             &devserver::BoxGachaDraws::Reward::reward_id, prizeRewardId)
          .get_count = 1;
    });
  }
  /// Draws all of the first box of a box gacha but `left` of the reward `rewardId`.
  void EmptyFirstBoxBut(int boxGachaId, int rewardId, int left) {
    // Has to run between ReachTitle and EnterFromHome. The box gacha must be in the server's
    // master with at least one box, and `left` must not exceed the reward's max_count, or the
    // count turns negative.
    OnServer([&](devserver::Call& call) {
      const auto gacha = call.master().master_box_gacha.GetBoxGacha(boxGachaId);
      auto& state = call.Get<devserver::BoxGachaDraws>().Of(boxGachaId);
      // The drawn counts are about the current box, so the state is put on the first box along
      // with them.
      state.box_id = gacha->box[0]->box_id;
      for (const auto& reward : gacha->box[0]->reward) {
        // With left = 1, a reward stocked 30 times gets 29 if it is the one named by rewardId, and
        // 30 otherwise.
        RowFor(state.drawn, &devserver::BoxGachaDraws::Reward::reward_id, reward->reward_id)
            .get_count = reward->max_count - (reward->reward_id == rewardId ? left : 0);
      }
    });
  }
  // Null while no object named BoxGacha is found, so a test that may run early has to check it.
  static Ref<TAVRO::SceneBoxGacha::SceneBoxGacha> Scene() {
    const Ref<GameObject> root = GameObject::Find("BoxGacha");
    return root ? root->GetComponent<TAVRO::SceneBoxGacha::SceneBoxGacha>() : nullptr;
  }
  // The path is relative to ModalResult. It asks whether the object is active together with its
  // parents, and gives false while the dialog does not exist, so it can serve as a wait condition.
  static bool IsShown(const std::string& path) {
    const Ref<GameObject> root = GameObject::Find("ModalResult");
    const auto found = root ? root->transform()->Find(path) : nullptr;
    return found && found->gameObject()->activeInHierarchy();
  }
};

TEST_F(BoxGachaTest, TheDrawButtonsFollowThePointsAndTheStockAndADrawShowsWhatCameOut) {
  // 950 points at 100 a draw: one draw, or nine at once.
  OpenBoxGacha(950);
  EXPECT_EQ(server.Count("gacha/getBoxList"), 0) << "the event list brought the boxes";
  EXPECT_TRUE(driver.IsTappable("Draw1/Press"));
  EXPECT_TRUE(driver.IsTappable("Draw10/Press"));
  // The price follows the count the points allow: 950 / 100 gives 9 draws, and 9 * 100 is 900.
  EXPECT_TRUE(driver.IsVisible(ByText("900"))) << "nine draws' cost";
  Shot("box_gacha_top");
  driver.Tap("Draw10/Press");
  driver.WaitFor("ModalResult/Close");
  // Draw10 is the multi button: it sends the count it can pay for, here 9, and not a fixed ten.
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::GachaBuyBox>().count, 9);
  // 950 - 900 leaves 50, taken from the record the client stored after the reply.
  EXPECT_EQ(StoredPoints(), 50);
  driver.Seconds(0.5f);
  Shot("box_gacha_result");
  driver.Tap("ModalResult/Close");
  driver.WaitUntilGone("ModalResult");
  // 50 points pay for nothing: the multi button reads ten and neither can be pressed.
  EXPECT_FALSE(driver.IsTappable("Draw1/Press"));
  EXPECT_FALSE(driver.IsTappable("Draw10/Press"));
  driver.Seconds(0.5f);
  // Ten draws at 100 each, written with a thousands separator. The dump of the screen is added to
  // the message if the text is missing.
  EXPECT_TRUE(driver.IsVisible(ByText("1,000"))) << driver.Dump();
}

// The box's panel names the box and its number, and counts nothing more of its stock.
TEST_F(BoxGachaTest, TheBoxPanelShowsTheBoxNumberAlone) {
  OpenBoxGacha(950);
  EXPECT_TRUE(driver.IsVisible("BoxNum"));
  EXPECT_FALSE(GameObject::Find("Remaining"));
}

// The visit is reported by one gacha/viewBox request, and a second entry in the same session must
// neither show the pages nor send it again.
TEST_F(BoxGachaTest, TheFirstVisitShowsTheHelpPagesOnceAndTellsTheServer) {
  OpenBoxGacha(950, 0, 0, false);
  driver.WaitFor(ByText(kHelpPage1));
  driver.Seconds(0.5f);
  Shot("box_gacha_help");
  ReadHelp();
  WaitUntilOpen();
  EXPECT_FALSE(driver.IsVisible(ByText("Tokens come from the festival's battles.")))
      << "a hidden page stays hidden";
  // The request may still be under way when the screen opens, so the count is read after the
  // network has gone quiet.
  WaitForNetwork();
  EXPECT_EQ(server.Count("gacha/viewBox"), 1);
  driver.Tap("BoxGachaHeader/BackApp");
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneBoxGacha); },
                   "the box gacha to close");
  // Opened directly this time, without EnterFromHome, because that helper would tap GameStart and
  // then wait for the help pages.
  SceneBoxGacha::PlayBoxGachaScene(kFestival, 0);
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneBoxGacha); },
                   "the box gacha again");
  // An absence cannot be waited for: the second gives pages shown by mistake the time to appear
  // before the check.
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible(ByText(kHelpPage1)));
  EXPECT_EQ(server.Count("gacha/viewBox"), 1);
}

TEST_F(BoxGachaTest, WithoutTheBoxesInTheEventListTheScreenAsksForThemOnce) {
  ReachTitle();
  driver.Tap("GameStart");
  WaitForHome();
  // Done after the home is reached, because the event list fetched on the way there brings the
  // boxes and would fill the manager again.
  BoxGachaDataManager::Clear();
  SceneBoxGacha::PlayBoxGachaScene(kFestival, 0);
  ReadHelp();
  WaitUntilOpen();
  // The fallback asks exactly once; in the usual way in, with the boxes already there, the count
  // stays 0.
  EXPECT_EQ(server.Count("gacha/getBoxList"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::GachaGetBoxList>().event_id, kFestival);
  EXPECT_TRUE(driver.IsVisible("Draw1/Press"));
}

TEST_F(BoxGachaTest, ARefusedDrawKeepsTheBoxAndThePointsAndTheNextPressDraws) {
  OpenBoxGacha(950);
  // The fault hits one request: the first press is refused and the second one below goes through.
  server.Fail("gacha/buyBox", Fault::Reply(R"({"api_status":{"api_status":-9}})"));
  driver.Tap("Draw1/Press");
  WaitForNetwork();
  // Leaves time for a result dialog that should not come, so that the check for its absence means
  // something.
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("ModalResult"));
  EXPECT_EQ(StoredPoints(), 950) << "the refusal's empty record was not stored";
  // The press that was refused must have given the button back, otherwise the player could not try
  // again without leaving.
  ASSERT_TRUE(driver.IsTappable("Draw1/Press"));
  driver.Tap("Draw1/Press");
  driver.WaitFor("ModalResult/Close");
  // One draw at 100 is paid, 950 - 100, so the refused one cost nothing.
  EXPECT_EQ(StoredPoints(), 850);
}

TEST_F(BoxGachaTest, DrawingAgainFromTheResultEmptiesTheBoxAndMovesOnToTheNext) {
  OpenBoxGacha(100000, kStarlit);
  driver.Tap("Draw10/Press");
  // The tap above was the first draw, so the loop starts at 2 and waits for the server's count to
  // equal `draw`. Five draws of ten use up the box's 50 rewards.
  for (int draw = 2; draw <= 5; ++draw) {
    driver.WaitFor("ModalResult/Again10");
    driver.Seconds(0.5f);
    driver.Tap("ModalResult/Again10");
    driver.WaitUntil([&] { return server.Count("gacha/buyBox") == draw; }, "the next draw");
  }
  driver.WaitFor("ModalResult/Complete");
  driver.Seconds(0.5f);
  Shot("box_gacha_complete");
  EXPECT_FALSE(driver.IsVisible("ModalResult/Again")) << "an emptied box offers no draw again";
  driver.Tap("ModalResult/Close");
  // The toast comes after the result is closed. Its text is taken from the localization table, so
  // the check does not depend on a wording typed here.
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("BOXGACHA_NEXTBOX_TOAST")));
  EXPECT_EQ(BoxGachaDataManager::Get(kFestival)->Data->GetData(kStarlit)->GetCurrentBoxNum(), 2);
  // 50 rewards at 50 points each cost 2,500, which leaves 97,500.
  EXPECT_EQ(StoredPoints(), 100000 - 50 * 50);
}

TEST_F(BoxGachaTest, CloseUnderTheDrawAgainButtonsClosesTheResultAndDrawsNothing) {
  OpenBoxGacha(100000, kStarlit);
  driver.Tap("Draw1/Press");
  driver.WaitFor("ModalResult/Again10");
  driver.Seconds(0.5f);
  Shot("box_gacha_draw_again");
  // Close's upper edge, under the single draw's button.
  const Ref<Transform> card = GameObject::Find("ModalResult")->transform()->Find("Card");
  const Rect close = engine::ScreenRect(*card->Find("Close"));
  const Rect again = engine::ScreenRect(*card->Find("Again/Again1"));
  // The y of a screen rectangle is its lower edge and grows upward, so this is the gap from the
  // top of Close to the bottom of the single draw's button.
  EXPECT_GT(again.y - (close.y + close.height), 16) << "the buttons keep apart";
  // A point 15% in from the left and 3 units below the upper edge, where a button above that
  // reached too far down would take the tap.
  driver.TapAt({close.x + close.width * 0.15f, close.y + close.height - 3});
  driver.WaitUntilGone("ModalResult");
  // A draw sent by mistake would still be on its way; waiting lets it reach the count below.
  WaitForNetwork();
  EXPECT_EQ(server.Count("gacha/buyBox"), 1);
  EXPECT_EQ(StoredPoints(), 100000 - 50);
}

TEST_F(BoxGachaTest, WithThePrizeDrawnTheSkipAsksAndACancelSendsNothing) {
  OpenBoxGacha(1000, kStarlit, kStarlitPrize);
  // The prize counts as drawn because OpenBoxGacha wrote its row, and that alone frees the skip:
  // the rest of the box is still in stock.
  ASSERT_TRUE(driver.IsTappable("Skip"));
  driver.Tap("Skip");
  driver.WaitFor("Modal_Common_M/Negative");
  driver.Seconds(0.5f);
  Shot("box_gacha_skip");
  // Back is the first way to cancel; the tap near the corner of the screen below is the second.
  driver.Back();
  driver.WaitUntilGone("Modal_Common_M");
  // A tap beside the question is no answer either.
  driver.Tap("Skip");
  driver.WaitFor("Modal_Common_M/Negative");
  driver.Seconds(0.5f);
  driver.TapAt({20, 20});
  driver.WaitUntilGone("Modal_Common_M");
  // Checked after both cancels, so one number covers the two of them.
  EXPECT_EQ(server.Count("gacha/resetBox"), 0);
  // A refused skip keeps the box; the next press skips.
  server.Fail("gacha/resetBox", Fault::Reply(R"({"api_status":{"api_status":-9}})"));
  driver.Tap("Skip");
  driver.Tap("Modal_Common_M/Positive");
  // Each reply is awaited from the server's side first: it counts on its own clock.
  driver.WaitUntil([&] { return server.Count("gacha/resetBox") == 1; }, "the refused skip");
  WaitForNetwork();
  driver.Seconds(1);
  // The refusal must not move the box on, neither on the screen nor in the stored record.
  EXPECT_EQ(BoxGachaDataManager::Get(kFestival)->Data->GetData(kStarlit)->GetCurrentBoxNum(), 1);
  ASSERT_TRUE(driver.IsTappable("Skip"));
  driver.Tap("Skip");
  driver.Tap("Modal_Common_M/Positive");
  driver.WaitUntil([&] { return server.Count("gacha/resetBox") == 2; }, "the skip");
  WaitForNetwork();
  // The record is looked up anew after the reply, and checked before use, instead of relying on
  // one fetched before the skip.
  const auto holder = BoxGachaDataManager::Get(kFestival);
  ASSERT_TRUE(holder && holder->Data);
  EXPECT_EQ(holder->Data->GetData(kStarlit)->GetCurrentBoxNum(), 2);
  EXPECT_FALSE(driver.IsTappable("Skip")) << "the next box's prize is still in it";
}

TEST_F(BoxGachaTest, ThePrizeListShowsEachBoxAndThePickerMarksTheLoopingLastBox) {
  OpenBoxGacha(1000, kStarlit);
  driver.Tap("Panel/List");
  driver.WaitFor("ModalDetail/Card/Close");
  driver.Seconds(0.5f);
  Shot("box_gacha_prizes");
  const auto dialog = GameObject::Find("ModalDetail")
                          ->GetComponent<TAVRO::SceneBoxGacha::Modal::Detail::ModalDetail>();
  EXPECT_EQ(dialog->RowCount(), 4) << "the first box's four prizes";
  // Nothing drawn out of the first box's stock of 50; with the prize drawn the same text reads
  // 1/50.
  EXPECT_TRUE(driver.IsVisible(ByText("0/50")));
  EXPECT_TRUE(driver.IsVisible("ModalDetail/Card/SkipRoot")) << "the box gacha has prizes";
  // The skip is shown but greyed: being there depends on the box gacha having prizes, being usable
  // on the current box's prize having been drawn.
  EXPECT_FALSE(driver.IsTappable("ModalDetail/Card/SkipRoot/Skip")) << "none is drawn yet";
  // The picker: two boxes, the second being the last of a looping box gacha.
  driver.Tap("BoxSelect/Face");
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("BOXGACHA_DETAIL_LIST_LAST_TITLE")));
  driver.Seconds(0.3f);
  Shot("box_gacha_picker");
  EXPECT_TRUE(driver.IsVisible("BoxSelect/Window/Box1/Now")) << "the current box is marked";
  EXPECT_FALSE(driver.IsVisible("BoxSelect/Window/Box2/Now"));
  EXPECT_TRUE(driver.IsVisible("BoxSelect/Window/Box2/Loop"));
  driver.Tap("BoxSelect/Window/Box2/Press");
  // The rows and the face are checked after the picker has folded, when the choice has taken
  // effect.
  driver.WaitUntil([&] { return !driver.IsVisible("BoxSelect/Window/Box2"); },
                   "the picker to fold");
  EXPECT_TRUE(driver.IsVisible("BoxSelect/Face/Loop")) << "the looping last box";
  // The loop mark takes the place of the number on the face, so the two must not show together.
  EXPECT_FALSE(driver.IsVisible("BoxSelect/Face/Number"));
  EXPECT_EQ(dialog->RowCount(), 4);
  driver.Back();
  driver.WaitUntilGone("ModalDetail");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("Draw1/Press")) << "the screen is usable again";
}

TEST_F(BoxGachaTest, WithThePrizeDrawnTheListsSkipClosesTheListAndAsks) {
  OpenBoxGacha(1000, kStarlit, kStarlitPrize);
  driver.Tap("Panel/List");
  driver.WaitFor("ModalDetail/Card/SkipRoot/Skip");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("1/50")));
  ASSERT_TRUE(driver.IsTappable("ModalDetail/Card/SkipRoot/Skip"));
  driver.Tap("ModalDetail/Card/SkipRoot/Skip");
  driver.WaitFor("Modal_Common_M/Positive");
  // The question is up first and the list goes after it; the answer is given once the list no
  // longer lies on the screen.
  driver.WaitUntilGone("ModalDetail");
  driver.Tap("Modal_Common_M/Positive");
  WaitForNetwork();
  driver.Seconds(0.5f);
  // The request carries a box id, while the check below uses the box number, which counts from 1
  // within the box gacha.
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::GachaResetBox>().box_id, 16121);
  EXPECT_EQ(BoxGachaDataManager::Get(kFestival)->Data->GetData(kStarlit)->GetCurrentBoxNum(), 2);
}

TEST_F(BoxGachaTest, PastTheEndTheListsSkipStaysGreyedWhicheverBoxIsChosen) {
  OpenBoxGacha(1000, kStarlit, kStarlitPrize);
  constexpr const char* kSkip = "ModalDetail/Card/SkipRoot/Skip";
  driver.Tap("Panel/List");
  driver.WaitFor(kSkip);
  driver.Seconds(0.5f);
  ASSERT_TRUE(driver.IsTappable(kSkip));
  const auto row = BoxGachaDataManager::Get(kFestival)->Data->GetData(kStarlit);
  // The clock is moved while the list is already open, so the skip has to turn grey by itself,
  // with no tap and no reopening.
  TAVRO::App::GameTimer::SettingServerBaseTime(
      (row->End() + engine::TimeSpan::FromSeconds(1)).ToString());
  driver.WaitUntil([&] { return !driver.IsTappable(kSkip); }, "the skip to grey at the end");
  // Another box, then the current one again.
  for (const std::string box : {"BoxSelect/Window/Box2", "BoxSelect/Window/Box1"}) {
    // Choosing a box sets up the list again, which could bring the skip back to life.
    driver.Tap("BoxSelect/Face");
    driver.WaitUntil([&] { return driver.IsVisible(box); }, "the picker to open");
    driver.Seconds(0.3f);
    driver.Tap(box + "/Press");
    driver.WaitUntil([&] { return !driver.IsVisible(box); }, "the picker to fold");
  }
  // Ending on Box1 matters: its prize is drawn, so it would allow a skip if the end of the box
  // gacha were not taken into account as well.
  EXPECT_FALSE(driver.IsTappable(kSkip)) << "the box gacha has ended";
  Shot("box_gacha_prizes_ended");
}

TEST_F(BoxGachaTest, DrawingTheLastPrizeOpensRareEmptiesTheBoxAndLaysOutOneReward) {
  ReachTitle();
  SetServerCount(kFestivalTokens, 1000);
  // The one reward left is the prize, so a single draw must bring it and empty the box, whatever
  // the server's random choice.
  EmptyFirstBoxBut(kLantern, kLanternPrize, 1);
  EnterFromHome(kLantern);
  // The stock is what closes the multi button here, as one reward leaves nothing to draw several
  // of.
  EXPECT_FALSE(driver.IsTappable("Draw10/Press")) << "one reward is left";
  driver.Tap("Draw1/Press");
  driver.WaitUntil([] { return IsShown("OpenRare"); }, "the rare opening");
  EXPECT_FALSE(IsShown("OpenNormal"));
  driver.WaitFor("ModalResult/Card/Close");
  driver.WaitUntil([] { return IsShown("Card/Complete"); }, "the complete mark");
  driver.Seconds(1);
  Shot("box_gacha_rare_complete");
  const auto dialog = GameObject::Find("ModalResult")
                          ->GetComponent<TAVRO::SceneBoxGacha::Modal::Result::ModalResult>();
  ASSERT_EQ(dialog->Items().size(), 1u);
  EXPECT_TRUE(IsShown("Card/Rewards/Layout1_5/Pos0/Reward/Pickup"));
  const Ref<Transform> layout =
      GameObject::Find("ModalResult")->transform()->Find("Card/Rewards/Layout1_5");
  std::vector<std::string> shownPlaces;
  for (const Ref<Transform>& place : layout->children()) {
    // Looks at each place's own switch, not at its parents, so this lists the places the dialog
    // turned on for the result.
    if (place->gameObject()->activeSelf()) shownPlaces.push_back(place->name());
  }
  EXPECT_EQ(shownPlaces, std::vector<std::string>{"Pos0"}) << "one place for one reward";
  EXPECT_FALSE(IsShown("Card/Again")) << "an emptied box offers no draw again";
  driver.Tap("ModalResult/Card/Close");
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("BOXGACHA_NEXTBOX_TOAST")));
  driver.Seconds(0.3f);
  Shot("box_gacha_next_box_toast");
}

TEST_F(BoxGachaTest, TwoDuplicatesTurnIntoTheirItemsTogetherAndAnEarlyCloseWaitsForThem) {
  using TAVRO::Network::Response::BoxGachaResult;
  using TAVRO::Network::Response::CardResult;
  using TAVRO::SceneBoxGacha::Modal::Result::ModalResult;
  // Supplies the scene, the stored row and the parent for the dialog. The result itself is built
  // by hand below and no draw is sent.
  OpenBoxGacha(1000, kLantern);
  // The prize cards of the first two boxes, both held already at their highest skill.
  auto result = MakeShared<BoxGachaResult>();
  for (const auto& [rewardId, cardId] : {std::pair{161101, 1018}, std::pair{161111, 1019}}) {
    auto drawn = MakeShared<BoxGachaResult::List>();
    drawn->reward_id = rewardId;
    drawn->card_id = cardId;
    drawn->card_type = 1;
    drawn->card_lv = 1;
    drawn->card_result = MakeShared<CardResult>();
    drawn->card_result->card_id = cardId;
    drawn->card_result->card_type = 1;
    drawn->card_result->card_lv = 1;
    drawn->card_result->result_type = 3;
    // What the duplicate turns into: the result item starts on the card and later shows this item
    // instead.
    drawn->card_result->item.Add(
        MakeShared<CardResult::Item>(CardResult::Item{.id = 3, .count = 300}));
    result->list.Add(drawn);
  }
  const auto row = BoxGachaDataManager::Get(kFestival)->Data->GetData(kLantern);
  const Ref<ModalResult> dialog = ModalResult::Create(Scene()->transform());
  Scene()->StartCoroutine(dialog->Open(row, result, nullptr, nullptr, 1000,
                                       TAVRO::SceneBoxGacha::SkipButtonState::Deactive, false,
                                       nullptr));
  driver.WaitUntil([] { return IsShown("Card"); }, "the rewards");
  // Closed as soon as the rewards are up, before either card has changed, which is the case where
  // the close has to wait.
  dialog->OnClose();
  const auto showsItem = [](const Ref<TAVRO::SceneBoxGacha::Modal::Result::ResultItem>& item) {
    return item->transform()->Find("Item")->gameObject()->activeSelf();
  };
  const auto items = dialog->Items();
  ASSERT_EQ(items.size(), 2u);
  for (const auto& item : items) EXPECT_TRUE(item->IsConvert());
  float elapsed = 0;
  while (!showsItem(items[0])) {
    // As long as the first is unchanged the second must be too, and the check after the loop finds
    // both changed, so neither runs ahead.
    EXPECT_FALSE(showsItem(items[1])) << "both change in the same frame";
    driver.Frames(1);
    // Time is counted in frames of 1/60 s, not by a real clock, so a slow machine does not alter
    // the result. The 3 s limit ends the test if the change never comes.
    elapsed += 1.0f / 60;
    ASSERT_LT(elapsed, 3.0f);
  }
  // 0.3 s is 18 frames; 0.28 lets 17 pass (0.283 s) and fails 16 (0.267 s), one frame of slack for
  // when the wait noticed the card.
  EXPECT_GE(elapsed, 0.28f) << "the change comes 0.3 s after the dialog is shown";
  EXPECT_TRUE(showsItem(items[1]));
  EXPECT_TRUE(TAVRO::Util::Sound::SePlayer::IsPlaying(TAVRO::Util::Sound::SeId::CardDuplicateSand));
  const Weak<ModalResult> open = dialog;
  EXPECT_TRUE(static_cast<bool>(Ref<ModalResult>(open))) << "the close waits for the change";
  driver.WaitUntil([open] { return !Ref<ModalResult>(open); }, "the dialog to close");
}

TEST_F(BoxGachaTest, AResultFromABoxGachaTheMastersLackKeepsOnePlacePerRewardDrawn) {
  using TAVRO::Network::Response::BoxGachaResult;
  using TAVRO::SceneBoxGacha::Modal::Result::ModalResult;
  OpenBoxGacha(1000, kLantern);
  // A copy of the row, so giving it another id leaves the one in the manager untouched.
  auto unknown = MakeShared<TAVRO::Network::Response::BoxGacha::List>(
      *BoxGachaDataManager::Get(kFestival)->Data->GetData(kLantern));
  unknown->box_gacha_id = 99999;
  unknown->Reset();
  // Guards the premise: if the masters still answered for this row, the checks below would test
  // the ordinary case.
  ASSERT_FALSE(unknown->Master());
  auto result = MakeShared<BoxGachaResult>();
  for (const int rewardId : {161101, 161102}) {
    auto drawn = MakeShared<BoxGachaResult::List>();
    drawn->reward_id = rewardId;
    drawn->item_id = 3;
    drawn->get_count = 100;
    result->list.Add(drawn);
  }
  const Ref<ModalResult> dialog = ModalResult::Create(Scene()->transform());
  Scene()->StartCoroutine(dialog->Open(unknown, result, nullptr, nullptr, 1000,
                                       TAVRO::SceneBoxGacha::SkipButtonState::Deactive, false,
                                       nullptr));
  driver.WaitUntil([] { return IsShown("Card"); }, "the rewards");
  EXPECT_TRUE(dialog->Items().empty()) << "no master reward, no item";
  std::vector<std::string> shownPlaces;
  for (const Ref<Transform>& place :
       dialog->transform()->Find("Card/Rewards/Layout1_5")->children()) {
    if (place->gameObject()->activeSelf()) shownPlaces.push_back(place->name());
  }
  // The places follow the number of rewards in the result, two here, even though no item could be
  // made to fill them.
  EXPECT_EQ(shownPlaces, (std::vector<std::string>{"Pos0", "Pos1"}));
  dialog->OnClose();
  const Weak<ModalResult> open = dialog;
  driver.WaitUntil([open] { return !Ref<ModalResult>(open); }, "the dialog to close");
}

// Only a tap on a tab makes it stop taking taps; the tab the screen opens on was chosen by no tap.
TEST_F(BoxGachaTest, TheTabChosenAtTheStartStillTakesTapsAndATappedOneNoLonger) {
  OpenBoxGacha(1000);
  const auto tab = [](const char* name) { return GameObject::Find(name)->GetComponent<Toggle>(); };
  ASSERT_TRUE(tab("Tab0")->isOn());
  EXPECT_TRUE(tab("Tab0")->interactable);
  driver.Tap("Tab1");
  driver.WaitUntil([&] { return tab("Tab1")->isOn(); }, "the second tab");
  EXPECT_FALSE(tab("Tab1")->interactable);
  // The first tab takes taps before and after the switch, so the player can go back to it.
  EXPECT_TRUE(tab("Tab0")->interactable);
}

TEST_F(BoxGachaTest, TheTagPictureFollowsTheLanguageAndTheBoxGachasPlace) {
  OpenBoxGacha(1000);
  const auto scene = Scene();
  ASSERT_TRUE(scene);
  auto& user = TAVRO::Data::SaveData::Instance().userData;
  const auto tag = [](const char* name) {
    return Resources::Load<Texture>(std::string("BoxGacha/Tag/") + name);
  };
  // With several box gachas the picture's number is the index plus one: index 1 of 2 gives _2. A
  // lone one, or an index past the count such as 3 of 2, gives _0. Korean takes the English
  // pictures.
  struct Case {
    TAVRO::Network::LanguageId language;
    int gachaNum;
    int gachaIndex;
    const char* shown;
  };
  using TAVRO::Network::LanguageId;
  for (const Case& c :
       {Case{LanguageId::Japanese, 2, 1, "Japanese_2"},
        Case{LanguageId::Japanese, 1, 0, "Japanese_0"},
        Case{LanguageId::Japanese, 2, 3, "Japanese_0"}, Case{LanguageId::Korean, 2, 0, "English_1"},
        Case{LanguageId::English, 1, 0, "English_0"}}) {
    user.SetLanguageId(c.language);
    EXPECT_EQ(scene->GetTagTexture(c.gachaNum, c.gachaIndex), tag(c.shown)) << c.shown;
  }
  // The save data is one shared instance, so the language is set back whatever case comes last in
  // the list.
  user.SetLanguageId(LanguageId::English);
}

TEST_F(BoxGachaTest, BeforeTheOpeningTheCountdownRunsAndThePanelGoesAtTheOpening) {
  ReachTitle();
  SetServerCount(kFestivalTokens, 1000);
  // Seen before: no help pages, and so no request that would set the clock again.
  OnServer([](devserver::Call& call) {
    call.Get<devserver::BoxGachaDraws>().OfEvent(kFestival).is_page_view = 1;
  });
  driver.Tap("GameStart");
  WaitForHome();
  WaitForNetwork();
  // Taken from the stored record, so the opening time is the one the screen itself counts down to.
  const auto row = BoxGachaDataManager::Get(kFestival)->Data->GetData(kLantern);
  const DateTime opening = row->Start();
  const auto setClock = [](DateTime now) {
    TAVRO::App::GameTimer::SettingServerBaseTime(now.ToString());
  };
  SceneBoxGacha::PlayBoxGachaScene(kFestival, kLantern);
  WaitUntilOpen();
  WaitForNetwork();
  // The replies set the clock: it is moved once the screen is open, and the tabs turned there and
  // back so that the first box gacha is looked at again.
  setClock(opening - engine::TimeSpan::FromDays(2) - engine::TimeSpan::FromMinutes(30));
  driver.Tap("Tab1");
  driver.Tap("Tab0");
  driver.Seconds(0.3f);
  // The chosen tab's label is lit on its coloured face, as on every row of tabs.
  const auto labelColor = [](const char* tab) {
    return GameObject::Find(tab)
        ->transform()
        ->Find("Label")
        ->gameObject()
        ->GetComponent<Text>()
        ->color;
  };
  EXPECT_EQ(labelColor("Tab0"), Color::White());
  EXPECT_NE(labelColor("Tab1"), Color::White());
  EXPECT_TRUE(driver.IsVisible("Panel/Prerelease"));
  // 2 days and 30 minutes remain, and the countdown shows whole days alone.
  EXPECT_TRUE(driver.IsVisible(ByText("2 days")));
  EXPECT_FALSE(driver.IsTappable("Draw1/Press")) << "closed until the opening";
  Shot("box_gacha_prerelease");
  setClock(opening - engine::TimeSpan::FromHours(47) - engine::TimeSpan::FromMinutes(5));
  driver.Frames(2);
  // The seconds run on while the frames pass, so the text may be 47:05:00 or already 47:04:59; the
  // part 47:0 fits both.
  EXPECT_TRUE(driver.IsVisible(ByText("47:0"))) << "47 hours and some minutes";
  setClock(opening + engine::TimeSpan::FromSeconds(0.001));
  // One frame, a thousandth of a second past the opening, is all the screen gets: the panel and
  // the button must change together.
  driver.Frames(1);
  EXPECT_FALSE(driver.IsVisible("Panel/Prerelease")) << "gone in the first frame after";
  EXPECT_TRUE(driver.IsTappable("Draw1/Press"));
}

TEST_F(BoxGachaTest, TheOpeningCountdownCountsDaysFromTwoDaysAndTotalHoursBelow) {
  ReachTitle();
  using engine::TimeSpan;
  using TAVRO::SceneBoxGacha::CountdownText;
  // Exactly two days still counts as days, and 3.9 days is cut to 3, not rounded up.
  EXPECT_EQ(CountdownText(TimeSpan::FromDays(2)), "2 days");
  EXPECT_EQ(CountdownText(TimeSpan::FromDays(3.9)), "3 days");
  // Below two days the hours are not wrapped at 24, and the half second is dropped: 47 h 5 min 9.5
  // s gives 47:05:09.
  EXPECT_EQ(CountdownText(TimeSpan::FromHours(47) + TimeSpan::FromMinutes(5) +
                          TimeSpan::FromSeconds(9.5)),
            "47:05:09");
  // 99 is the highest number written out; from 100 on the text stays at 99+.
  EXPECT_EQ(TAVRO::SceneBoxGacha::BoxNumText(100), "99+");
  EXPECT_EQ(TAVRO::SceneBoxGacha::BoxNumText(99), "99");
}

}  // namespace
