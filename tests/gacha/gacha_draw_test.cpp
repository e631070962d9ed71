#include "content/sound/se_player.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/gacha_draws.h"
#include "devserver/player/profile.h"
#include "engine/anim/animator.h"
#include "engine/render/screen.h"
#include "gacha/top/gacha_top.h"
#include "gacha/top/gacha_view_controller.h"
#include "gacha/top/tab_menu_view_controller.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "phone_frame/phone_ui_manager.h"
#include "tests/gacha/gacha_test.h"

namespace {

using TAVRO::Network::Api::GachaBuy;
using TAVRO::Tutorial::TutorialStep;

TEST_F(GachaTest, TheFirstRunDrawsTenFreeCardsThenLeadsHomeToTheQuestLesson) {
  TapTitle(SampleAccount::AtStep(ToInt(TutorialStep::Home2)));
  ReadMessages({"TUTORIAL_MESSAGE_23_11_0", "TUTORIAL_MESSAGE_23_11_1"});
  driver.WaitFor("Arrow_Tutorial");
  driver.Seconds(0.5f);
  driver.Tap("Icon_Gacha");
  ReadMessages({"TUTORIAL_MESSAGE_23_12_0", "TUTORIAL_MESSAGE_23_12_1", "TUTORIAL_MESSAGE_23_12_4",
                "TUTORIAL_MESSAGE_23_12_5", "TUTORIAL_MESSAGE_23_12_6", "TUTORIAL_MESSAGE_23_12_7",
                "TUTORIAL_MESSAGE_23_12_8", "TUTORIAL_MESSAGE_23_12_9"});
  driver.WaitFor(Message("TUTORIAL_MESSAGE_23_12_11"));
  driver.Seconds(0.5f);
  Shot("gacha_tutorial_ten");
  const auto top = GameObject::Find("GachaTop")->GetComponent<TAVRO::Gacha::UI::GachaTop>();
  ASSERT_EQ(top->MenuView()->TabList().size(), 1u) << "only the tutorial gacha has a tab";
  // The lesson's gacha has no single draw: its button keeps its place, lit as the lesson's buttons
  // are, with no cost.
  EXPECT_TRUE(driver.IsVisible("Single/On"));
  EXPECT_FALSE(driver.IsVisible("Single/Off"));
  EXPECT_FALSE(driver.IsVisible("Single/CostLines/Costs/Cost"));
  EXPECT_TRUE(driver.IsVisible("Ten/FirstFree"));

  driver.Tap("Ten");
  WaitForNetwork();
  const auto body = server.LastBody<GachaBuy>();
  EXPECT_EQ(body.mode_id, 1011);
  EXPECT_EQ(body.tutorial_type, 1);
  EXPECT_EQ(body.tutorial_step, 10);
  driver.WaitFor("Board");
  driver.Seconds(3);
  Shot("gacha_board");
  // A tap on the board goes straight on to the cut-ins, one per card, each tapped away.
  driver.TapAt({960, 540});
  for (int card = 0; card < 10; ++card) {
    driver.WaitFor("Cutin_Card_UI/Info");
    driver.Seconds(1.5f);
    if (card == 0) Shot("gacha_cutin");
    driver.TapAt({960, 540});
  }
  driver.WaitFor("GachaResult/Ok");
  driver.Seconds(1);
  Shot("gacha_tutorial_result");
  driver.Tap("GachaResult/Ok");
  ReadMessages(
      {"TUTORIAL_MESSAGE_23_13_0", "TUTORIAL_MESSAGE_23_13_1", "TUTORIAL_MESSAGE_23_13_2"});
  // The last word stays while the arrow points at the way home.
  driver.WaitFor(Message("TUTORIAL_MESSAGE_23_13_3"));
  driver.Seconds(0.5f);
  Shot("gacha_tutorial_home");
  // The free ten-draw is made: its button no longer offers it, and stays lit through the lesson.
  EXPECT_FALSE(driver.IsVisible("Ten/FirstFree"));
  EXPECT_FALSE(driver.IsVisible("Ten/CostLines/Costs/Cost"));
  EXPECT_TRUE(driver.IsVisible("Ten/On"));
  driver.TapAt({960, 540});
  driver.Tap("GachaHeader/Home");
  driver.WaitFor(Message("TUTORIAL_MESSAGE_23_14_1"));
  EXPECT_TRUE(TAVRO::Tutorial::TutorialManager::IsTutorial(TAVRO::Network::TutorialType::Prologue,
                                                           TutorialStep::Home3));
}

TEST_F(GachaTest, ACoinDrawIsConfirmedWithTheCoinButtonAloneAndSpendsItsCost) {
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, 300); });
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  Shot("gacha_coin_page");
  driver.Tap("Single");
  driver.WaitFor("Modal_Gacha_Confirm");
  driver.Seconds(0.5f);
  Shot("gacha_confirm");
  EXPECT_TRUE(driver.IsVisible("Layout1/Currency"));
  EXPECT_FALSE(driver.IsVisible("Layout1/NormalTicket"));
  driver.Tap("Layout1/Currency");
  WaitForNetwork();
  EXPECT_EQ(server.LastBody<GachaBuy>().mode_id, kCoinSingle);
  EXPECT_EQ(server.LastBody<GachaBuy>().tutorial_type, 0);
  TapThroughReveal();
  driver.Seconds(1);
  Shot("gacha_coin_after");
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), 200);
  driver.WaitFor(ByText("200"));
  // The button works again after the draw, and the draw heads the history.
  driver.Tap("Single");
  driver.WaitFor("Modal_Gacha_Confirm");
  driver.Tap("Modal_Gacha_Confirm/Cancel");
  driver.WaitUntilGone("Modal_Gacha_Confirm");
  driver.Tap("GachaHeader/History");
  driver.WaitFor("Modal_History");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText(Format(
      TAVRO::Localize::LocalizeManager::Get("GACHA_MODAL_HISTORY_SINGLE"), "Coin Summons"))));
}

TEST_F(GachaTest, ARefusedDrawRevealsNothingAndTheButtonDrawsAgain) {
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, 300); });
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  server.Fail("gacha/buy", Fault::Reply(R"({"api_status":{"api_status":-9}})"));
  driver.Tap("Single");
  driver.Tap("Layout1/Currency");
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("Board"));
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), 300);

  driver.Tap("Single");
  driver.Tap("Layout1/Currency");
  driver.WaitFor("Board");
  EXPECT_EQ(server.Count("gacha/buy"), 2);
  // During the reveal the back key presses skip; a press of a draw button sends nothing.
  driver.Back();
  driver.WaitFor("GachaResult/Ok");
  EXPECT_EQ(server.Count("gacha/buy"), 2);
}

// The results hold the back key only from their entry to its end: on the top it leaves the app.
TEST_F(GachaTest, TheBackKeyWaitsOutTheResultsEntryClosesThemAndThenLeavesTheGacha) {
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, 300); });
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  driver.Tap("Single");
  driver.Tap("Layout1/Currency");
  driver.WaitFor("Board");
  driver.Back();
  driver.WaitFor("GachaResult/Ok");
  driver.Back();
  driver.Seconds(2);
  EXPECT_TRUE(driver.IsVisible("GachaResult/Ok")) << "the press during the entry did nothing";
  driver.Back();
  driver.WaitUntilGone("GachaResult/Root");
  driver.Seconds(1);
  driver.Back();
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                   "the gacha to close");
}

TEST_F(GachaTest, ATapOnTheBoardGoesOnToTheCutInsAndTheSkipButtonPastThem) {
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, 3000); });
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  driver.Tap("Ten");
  driver.Tap("Layout1/Currency");
  driver.WaitFor("Board");
  driver.Seconds(2);
  EXPECT_TRUE(engine::Screen::neverSleep()) << "the screen stays awake through the reveal";
  driver.TapAt({960, 540});
  driver.WaitFor("Cutin_Card_UI/Info");
  EXPECT_FALSE(driver.IsVisible("Board")) << "the board is cleared at once";
  driver.Tap("Skip");
  driver.WaitFor("GachaResult/Ok");
  EXPECT_FALSE(driver.IsVisible("Cutin_Card_UI"));
  EXPECT_FALSE(engine::Screen::neverSleep());
  driver.Seconds(1);
  Shot("gacha_ten_result");
  driver.Tap("GachaResult/Ok");
  driver.WaitUntilGone("GachaResult/Root");
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), 2000);
}

// The reveal has the whole screen: the home's phone frame goes with the header and comes back
// with it.
TEST_F(GachaTest, TheHomesPhoneFrameLeavesWithTheHeaderForTheReveal) {
  using TAVRO::SceneHome::UI::PhoneUIManager;
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, 3000); });
  ASSERT_TRUE(PhoneUIManager::Instance());
  EXPECT_TRUE(PhoneUIManager::Instance()->IsActiveUI());
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  driver.Tap("Ten");
  driver.Tap("Layout1/Currency");
  driver.WaitFor("Board");
  EXPECT_FALSE(PhoneUIManager::Instance()->IsActiveUI());
  driver.Back();
  driver.WaitFor("GachaResult/Ok");
  driver.Seconds(1);
  driver.Tap("GachaResult/Ok");
  driver.WaitUntilGone("GachaResult/Root");
  driver.WaitUntil([] { return PhoneUIManager::Instance()->IsActiveUI(); }, "the frame back");
}

TEST_F(GachaTest, AGachaThatEndedWhileShownSaysSoAndItsTabGoes) {
  OpenGacha();
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  const TimeSpan pastItsEnd = TimeSpan::FromDays(3 * 365 + 10);
  AdvanceClocks(pastItsEnd);
  driver.Tap("Single");
  driver.WaitFor(Message("GACHA_TIMEOVER_MODAL_MESSAGE"));
  driver.Seconds(0.5f);
  Shot("gacha_time_over");
  driver.Tap(Message("GACHA_TIMEOVER_MODAL_OK_BUTTON"));
  driver.WaitUntilGone(std::to_string(kStarlightGacha));
  EXPECT_EQ(server.Count("gacha/buy"), 0);
}

TEST_F(GachaTest, ARecoveringFreeDrawComesBackWithinASecondAndThePageOffersIt) {
  OpenGacha();
  driver.Tap(std::to_string(kDailyGacha));
  WaitForNetwork();
  driver.WaitFor("Single/Time");  // The countdown to the next free draw.
  // Until it is back the button offers the paid draw alone, not "Free or Free".
  std::vector<std::string> costs;
  for (const auto& text : GameObject::Find("Single")
                              ->transform()
                              ->Find("CostLines/Costs")
                              ->gameObject()
                              ->GetComponentsInChildren<Text>())
    costs.push_back(text->text);
  EXPECT_EQ(costs, std::vector<std::string>{"50"});
  AdvanceClocks(TimeSpan::FromHours(20));
  driver.Seconds(1.1f);
  EXPECT_TRUE(driver.IsVisible(ByText(TAVRO::Localize::LocalizeManager::Get("GACHA_TOP_FREE"))));
  Shot("gacha_free_back");
  driver.Tap("Single");
  WaitForNetwork();
  EXPECT_EQ(server.LastBody<GachaBuy>().mode_id, kDailyFree) << "drawn free, without asking";
  driver.WaitFor("Board");
}

/// The daily gacha's page, its free draw recovering, for a player who is a VIP or not.
class GachaVipTest : public GachaTest {
 protected:
  static constexpr int kVipDays = 30;

  void OpenDailyRecovering(bool vip) {
    OpenGacha([&] {
      OnServer([vip](devserver::Call& call) {
        auto& user = call.Get<devserver::Profile>().user;
        user.is_vip = vip;
        // A VIP whose term has passed is no VIP at the next shop list.
        user.vip_expires_datetime = call.now.AddDays(kVipDays).ToString();
      });
    });
    driver.Tap(std::to_string(kDailyGacha));
    // The countdown comes with the page's reply, which a busy machine may bring late.
    WaitForNetwork();
    driver.WaitFor("Single/Time");
  }
};

// A VIP's recovering free draw wears the VIP mark while it counts down, and loses it once back;
// a press puts the button's animator back to its normal state.
TEST_F(GachaVipTest, AVipsRecoveringFreeDrawShowsTheVipMarkUntilItIsBack) {
  OpenDailyRecovering(true);
  driver.WaitFor("Single/VipMark");
  Shot("gacha_vip_mark");
  AdvanceClocks(TimeSpan::FromHours(20));
  driver.Seconds(1.1f);
  EXPECT_FALSE(driver.IsVisible("Single/VipMark"));
  const auto animator = GameObject::Find("Single")->AddComponent<engine::Animator>();
  driver.Tap("Single");
  EXPECT_TRUE(animator->GetBool("Normal"));
  WaitForNetwork();
}

// The draw buttons are the page's own, set up again for each gacha: one without a free draw to
// wait for drops the mark of the gacha shown before.
TEST_F(GachaVipTest, TheVipMarkGoesWithTheGachaThatShowedIt) {
  OpenDailyRecovering(true);
  driver.WaitFor("Single/VipMark");
  driver.Tap(std::to_string(kCoinGacha));
  driver.WaitUntil([this] { return !driver.IsVisible("Single/VipMark"); }, "the mark to go");
  EXPECT_FALSE(driver.IsVisible("Single/Time")) << "no time box on a button that is not free";
}

TEST_F(GachaVipTest, ARecoveringFreeDrawOfAPlayerWhoIsNoVipShowsNoVipMark) {
  OpenDailyRecovering(false);
  EXPECT_FALSE(driver.IsVisible("Single/VipMark"));
}

TEST_F(GachaTest, ShortOfCoinsTheRefillIsOfferedAndTheButtonWorksAgain) {
  OpenGacha([this] {
    SetServerCount(devserver::kCoinItemId, 50);
    SetServerCount(1, 10);  // Nocta.
  });
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  // Declined, the refill arms the button again.
  driver.Tap("Single");
  driver.WaitFor("ModalCommonBuy/Cancel");
  EXPECT_FALSE(driver.IsVisible("Modal_Gacha_Confirm"));
  driver.Tap("ModalCommonBuy/Cancel");
  driver.WaitUntilGone("ModalCommonBuy");
  EXPECT_EQ(server.Count("gacha/buy"), 0);
  // Taken, it brings the coins, and the same button asks to confirm the draw.
  driver.Tap("Single");
  driver.Tap("ModalCommonBuy/Ok");
  driver.WaitUntilGone("ModalCommonBuy");
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::ShopSupply>().type, 2);
  driver.WaitFor(
      ByText(Format(TAVRO::Localize::LocalizeManager::Get("COMMON_VIRTUAL_SHOP_GET_TEXT"),
                    100 * server.LastBody<TAVRO::Network::Api::ShopSupply>().quantity)));
  driver.Tap("Single");
  driver.WaitFor("Modal_Gacha_Confirm");
}

class GachaCountFreeTest : public GachaTest {
 protected:
  /// The festival's page, its count-free draws still to be made, from the home.
  void ShowTheFestivalsCountFreeDraws() {
    ReachTitle();
    OnServer([](devserver::Call& call) {
      call.Get<devserver::GachaDraws>().Of(kFestivalFree).count = 0;
    });
    driver.Tap("GameStart");
    WaitForHome();
    driver.Tap("Icon_Gacha");
    WaitForTop();
    driver.Tap(std::to_string(kFestivalGacha));
    driver.Seconds(1);
  }
};

TEST_F(GachaCountFreeTest, FreeDrawsForATimeThatClosedWhileShownSaySoAndThePageRebuilds) {
  ShowTheFestivalsCountFreeDraws();
  EXPECT_TRUE(driver.IsVisible("Ten/CountFree"));
  const TimeSpan pastItsClose = TimeSpan::FromDays(3 * 365 + 10);
  AdvanceClocks(pastItsClose);
  driver.Tap("Ten");
  driver.WaitFor(Message("GACHA_TIMEOVER_MODAL_MESSAGE_50"));
  driver.Tap(Message("GACHA_TIMEOVER_MODAL_OK_BUTTON_50"));
  driver.WaitUntilGone(Message("GACHA_TIMEOVER_MODAL_MESSAGE_50"));
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible("Ten/CountFree")) << "the page no longer offers them";
  EXPECT_EQ(server.Count("gacha/buy"), 0);
}

// The same press on a gacha that has left the offer meanwhile says nothing and sounds nothing.
TEST_F(GachaCountFreeTest, FreeDrawsForATimeThatClosedOnAGachaNoLongerOfferedAreRefusedInSilence) {
  using TAVRO::Util::Sound::SeId;
  using TAVRO::Util::Sound::SePlayer;
  ShowTheFestivalsCountFreeDraws();
  ASSERT_TRUE(driver.IsVisible("Ten/CountFree"));
  AdvanceClocks(TimeSpan::FromDays(3 * 365 + 10));
  TAVRO::Data::GachaDataManager::Get(kFestivalGacha, true)->Data->is_display = 0;
  driver.WaitUntil([] { return !SePlayer::IsPlaying(SeId::Cancel); }, "earlier sounds");
  driver.Tap("Ten");
  driver.Frames(2);
  EXPECT_FALSE(SePlayer::IsPlaying(SeId::Cancel));
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible(Message("GACHA_TIMEOVER_MODAL_MESSAGE_50")));
  EXPECT_EQ(server.Count("gacha/buy"), 0);
}

TEST_F(GachaTest, AnAnnouncedGachaTheListLacksIsAskedForAndAnUnknownCodeOpensTheFirstTab) {
  ReachHome();
  WaitForNetwork();
  server.ForgetReceived();
  using TAVRO::SceneGacha::SceneGacha;
  TAVRO::SceneGacha::SceneOption::InitCheckGachaIdListAdd(kCoinGacha);
  EXPECT_FALSE(SceneGacha::IsNeedApi()) << "every announced gacha is known";
  TAVRO::SceneGacha::SceneOption::InitCheckGachaIdListAdd(999);
  TAVRO::SceneGacha::SceneOption::InitCheckGachaIdListAdd(0);
  EXPECT_EQ(SceneGacha::option().InitCheckGachaIdList(), (std::vector<int>{kCoinGacha, 999}));
  EXPECT_FALSE(SceneGacha::PlayGachaScene(std::string("nosuch")));
  WaitForTop();
  EXPECT_EQ(server.Count("gacha/getList"), 1) << "asked again before the top";
  const auto top = GameObject::Find("GachaTop")->GetComponent<TAVRO::Gacha::UI::GachaTop>();
  EXPECT_EQ(top->GachaView()->GachaData()->GachaId(), kStarlightGacha) << "the first tab";
}

// The announced gachas are checked against a cached list only: the home's start asks for it.
TEST_F(GachaTest, AnAnnouncedGachaIsCheckedAgainstTheCachedListOnly) {
  ReachHome();
  WaitForNetwork();
  using TAVRO::SceneGacha::SceneGacha;
  TAVRO::SceneGacha::SceneOption::InitCheckGachaIdListAdd(999);
  EXPECT_TRUE(SceneGacha::IsNeedApi()) << "the cached list lacks it";
  TAVRO::Network::ResponseCache::Clear<TAVRO::Network::Api::GachaGetList>();
  EXPECT_FALSE(SceneGacha::IsNeedApi()) << "no list cached to lack it";
  SceneGacha::option().Reset();
}

}  // namespace
