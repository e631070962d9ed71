// The shop app against the local server: opened by taps from the home, its tabs, its banners, what
// it reports on leaving, and how the rest of the game opens it.
#include <gmock/gmock.h>

#include "core/app/app_scene_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/shop/shop_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/tutorials.h"
#include "home/entry.h"
#include "net/api/shop.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "platform/purchasing/purchase_manager.h"
#include "scenario/manager.h"
#include "shop/entry.h"
#include "shop/item/item_view_controller.h"
#include "shop/modal/modal_important_subjects.h"
#include "shop/special/special_view_controller.h"
#include "shop/top/banner_view_controller.h"
#include "shop/ui/page_view_controller.h"
#include "tests/home/home_test.h"
#include "tests/support/shop_copies.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "ui_common/web/web_view.h"

namespace ShopSceneTest {
namespace {

using TAVRO::NoticeWidManager;
using TAVRO::Network::ItemType;
using TAVRO::Network::ShopType;
using TAVRO::Shop::BannerViewController;
using TAVRO::Shop::ItemViewController;
using TAVRO::Shop::SceneShop;
using TAVRO::Shop::SpecialViewController;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;
namespace Api = TAVRO::Network::Api;

// Sample lineups (sample/shop/master/master_shop.shop.json and master_shop.paid.json).
constexpr int kDebutBundle = 4101, kTicketsForStubs = 4102, kStubCocoa = 3102;
constexpr int kNightOff = 4105;
constexpr int kVipEncorePasses = 4104;  // The special tab's last card for a player without VIP.
constexpr int kEncorePass = 2106;       // The item shop's last lineup.
constexpr int kNoctaPaid = 1;
constexpr int kHandfulOfNocta = 1101;  // 100 Nocta for 160 yen.
constexpr int kHandfulYen = 160;

devserver::Tutorials::Row& ShopLessonRow(devserver::Call& call) {
  return devserver::RowFor(call.Get<devserver::Tutorials>().list, &devserver::Tutorials::Row::type,
                           ToInt(TAVRO::Network::TutorialType::Shop));
}

class ShopSceneTest : public HomeTest {
 protected:
  void TearDown() override {
    LeaveApps({"SceneShop"});
    HomeTest::TearDown();
  }

  void ReachHomeQuietly() {
    ReachHome();
    WaitForSilence();
    WaitForNetwork();
  }

  /// Through the home's Shop icon, until the tabs are built.
  void OpenShopFromIcon() {
    ReachHomeQuietly();
    ShowAppList();
    ShowAppPageOf("Icon_Shop");
    driver.Tap("Icon_Shop");
    WaitForTabs();
  }

  void WaitForTabs() {
    driver.WaitFor("SpecialTab");
    driver.WaitUntil([] { return static_cast<bool>(Special()) && !Special()->LineupIds().empty(); },
                     "the special tab's lineups");
    WaitForNetwork();
    driver.Seconds(0.5f);
  }

  void OpenShopBy(const std::function<void()>& entry) {
    ReachHomeQuietly();
    entry();
    WaitForTabs();
  }

  /// An object of the shop's screen by its path below the shop's root.
  static Ref<GameObject> InShop(const std::string& path) {
    const Ref<GameObject> root = GameObject::Find("Shop");
    const Ref<Transform> found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
  }
  template <class T>
  static Ref<T> Find(const std::string& path) {
    const Ref<GameObject> object = InShop(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  static Ref<SpecialViewController> Special() {
    return Find<SpecialViewController>("ShopTop/Special");
  }
  static Ref<ItemViewController> Items() { return Find<ItemViewController>("ShopTop/Items"); }
  static Ref<ItemViewController> Exchange() { return Find<ItemViewController>("ShopTop/Exchange"); }
  static bool IsOpen(const char* tab) {
    const Ref<GameObject> view = InShop(std::string("ShopTop/") + tab);
    return view && view->activeSelf();
  }
  static std::vector<std::string> BannerOrder() {
    std::vector<std::string> codes;
    for (const auto& banner :
         Find<BannerViewController>("ShopTop/Special/Scroll/Viewport/Content/Banners")->BannerUIs())
      codes.push_back(banner->Banner()->banner_code);
    return codes;
  }

  void LeaveShop() {
    driver.Back();
    driver.WaitUntil([] { return !GameObject::Find("SpecialTab"); }, "the shop to close");
    WaitForNetwork();
  }

  // A cancelled age check on the tab's card leaves the notice toasts off; the dialog that the
  // card shows once its offer has closed gives them back with the list fetched again. A tap on
  // its background answers it too only where `backgroundAnswers`.
  void CancelThenFindTheOfferClosed(ShopType type, const char* tab, int lineupId,
                                    const std::string& card, bool backgroundAnswers) {
    ReachHomeQuietly();
    SceneShop::PlayShopScene(type, false);
    WaitForTabs();
    driver.WaitUntil([tab] { return IsOpen(tab); }, tab);
    driver.Seconds(0.5f);
    ASSERT_TRUE(NoticeWidManager::EnableNoticeToast());
    driver.Tap(card + "/Buy");
    driver.WaitFor("ModalAgeConfirmation/Close");
    driver.Back();
    driver.WaitUntilGone("ModalAgeConfirmation");
    EXPECT_FALSE(NoticeWidManager::EnableNoticeToast()) << "after the cancelled age check";

    // The cards read the player's store of lineups, the specials their own copy of it.
    const std::string closed = TAVRO::Network::Response::FormatServerDate(
        TAVRO::App::GameTimer::Now() - TimeSpan::FromSeconds(1));
    TAVRO::Network::ResponseCache::Get<Api::ShopGetList>()->GetLineup(lineupId, false)->close =
        closed;
    TAVRO::Data::ShopDataManager::GetLineup(lineupId)->Data->close = closed;
    const int lists = server.Count("shop/getList");
    driver.Tap(card + "/Buy");
    driver.WaitFor(ByText("This offer has ended."));
    driver.Seconds(0.5f);
    Shot(std::string("shop_closed_offer_") + tab);
    EXPECT_FALSE(NoticeWidManager::EnableNoticeToast());
    driver.TapAt({100, 540});
    driver.Seconds(0.5f);
    EXPECT_EQ(!driver.IsVisible(ByText("This offer has ended.")), backgroundAnswers)
        << "after the background tap";
    if (!backgroundAnswers) driver.Tap(ByText("OK"));
    driver.WaitUntilGone("Modal_Common_S");
    WaitForNetwork();
    EXPECT_TRUE(NoticeWidManager::EnableNoticeToast()) << "once the dialog is answered";
    EXPECT_EQ(server.Count("shop/getList"), lists + 1);
    EXPECT_EQ(server.Count("shop/buy"), 0);
  }

  std::vector<int> SelectedLineups() {
    std::vector<int> ids;
    for (const auto& sent : server.received("shop/select")) {
      const auto body = FromJson<Api::ShopSelect::PostData>(sent.json);
      for (const auto& seen : body->lineup) ids.push_back(seen.lineup_id);
    }
    return ids;
  }
};

TEST_F(ShopSceneTest,
       TheShopIconOpensTheSpecialsWithTheBannersInTheirOrderAndLeavingReportsWhatWasSeen) {
  ReachHomeQuietly();
  const int listsBefore = server.Count("shop/getList");
  ShowAppList();
  ShowAppPageOf("Icon_Shop");
  driver.Tap("Icon_Shop");
  WaitForTabs();
  Shot("shop_special");
  EXPECT_TRUE(IsOpen("Special"));
  EXPECT_EQ(server.Count("shop/getList"), listsBefore + 1);
  // Twelve banners keep the order of their sort numbers, past the tenth, with a dot each.
  EXPECT_THAT(BannerOrder(),
              ElementsAre("debut", "stubs", "supper", "nightoff", "cocoa", "nocta100", "nocta300",
                          "nocta500", "hoard", "ticket", "storykey", "vip"));
  EXPECT_EQ(
      Find<TAVRO::Shop::PageViewController>("ShopTop/Special/Scroll/Viewport/Content/Banners/Dots")
          ->PageIcons()
          .size(),
      12u);
  // A player without the VIP course sees the VIP product after the others.
  const std::vector<int> lineups = Special()->LineupIds();
  ASSERT_FALSE(lineups.empty());
  EXPECT_EQ(lineups.front(), kDebutBundle);
  EXPECT_EQ(lineups.back(), kVipEncorePasses);
  EXPECT_TRUE(driver.IsVisible(ByText("Debut Bundle")));

  driver.Drag("Special/Scroll", Vec2(0, 700));
  driver.Seconds(1);
  Shot("shop_special_scrolled");
  LeaveShop();
  const std::vector<int> seen = SelectedLineups();
  EXPECT_EQ(server.Count("shop/select"), 1);
  EXPECT_THAT(seen, testing::Contains(kDebutBundle));
  EXPECT_THAT(seen, testing::Contains(kNightOff));
  std::vector<int> once = seen;
  std::ranges::sort(once);
  EXPECT_EQ(std::ranges::unique(once).begin(), once.end()) << "each lineup is sent once";
}

// A long list holds cards only where the player looks: dragged to its end and back, it keeps
// about a screen of them, each showing its own lot, and every lot passed counts as seen.
TEST_F(ShopSceneTest, ALongSpecialListRecyclesAScreenOfCardsAndReportsEveryLotPassed) {
  constexpr int kLots = 30, kScreenOfCards = 10, kDragsAtMost = 20;
  const std::string last = fmt::format("Lot {}", kLots);
  OpenShopFromIcon();
  constexpr int kShopId = 90410, kFirstLot = 904100;
  Special()->Init(AddSpecialShopOfCopies(kShopId, kTicketsForStubs, kFirstLot, kLots, "Lot "));
  driver.Frames(2);
  EXPECT_TRUE(driver.IsVisible(ByText("Lot 1")));
  for (int drag = 0; drag < kDragsAtMost && !driver.IsVisible(ByText(last)); ++drag) {
    driver.Drag("Special/Scroll", Vec2(0, 700));
    driver.Seconds(0.5f);
  }
  Shot("shop_special_long_end");
  EXPECT_TRUE(driver.IsVisible(ByText(last)));
  EXPECT_FALSE(driver.IsVisible(ByText("Lot 1")));
  const auto cards =
      InShop("ShopTop/Special/Scroll/Viewport/Content/Cards")->transform()->children();
  EXPECT_LE(std::ranges::count_if(cards,
                                  [](const Ref<Transform>& child) {
                                    return child->gameObject()->name.starts_with("Item_Bar_L_");
                                  }),
            kScreenOfCards)
      << "cards made, in view or waiting to be reused";
  for (int drag = 0; drag < kDragsAtMost && !driver.IsVisible(ByText("Lot 1")); ++drag) {
    driver.Drag("Special/Scroll", Vec2(0, -700));
    driver.Seconds(0.5f);
  }
  EXPECT_TRUE(driver.IsVisible(ByText("Lot 2"))) << "the first row comes back filled";
  const std::vector<int> lots = Special()->LineupIds();
  LeaveShop();
  EXPECT_THAT(SelectedLineups(), testing::IsSupersetOf(lots));
}

// The banner before the first is the last: the VIP pass, whose banner leads to the VIP tab.
TEST_F(ShopSceneTest, TheSubscriptionBannerOpensTheVipTab) {
  OpenShopFromIcon();
  const std::string banners = "Special/Scroll/Viewport/Content/Banners/Scroll";
  driver.Drag(banners, Vec2(500, 0));
  driver.Seconds(1);
  driver.Tap(banners + "/Viewport/Content/11");
  driver.WaitUntil([] { return IsOpen("Vip"); }, "the VIP tab");
  EXPECT_FALSE(IsOpen("Special"));
  EXPECT_EQ(server.Count("shop/subscriptionBuy"), 0) << "the banner only shows the pass";
}

TEST_F(ShopSceneTest, TheEntryPointsOpenTheTabTheyAskFor) {
  const struct {
    const char* what;
    std::function<void()> entry;
    const char* tab;
    const char* card;  // the card it scrolls to, if any
  } cases[] = {
      {"paid currency", [] { SceneShop::PlayShopScene(ItemType::NoctaCard); }, "NoctaCard", ""},
      {"an item type", [] { SceneShop::PlayShopScene(ItemType::Cheering); }, "Items", ""},
      {"an item lineup", [] { SceneShop::PlayShopScene(kEncorePass); }, "Items", "Item_Bar_S_2106"},
      {"an exchange lineup", [] { SceneShop::PlayShopScene(kStubCocoa); }, "Exchange", ""},
      {"an unknown lineup", [] { SceneShop::PlayShopScene(999999); }, "Special", ""},
      // The last card, below the first screen, so it only has a card once scrolled to.
      {"a special lineup", [] { SceneShop::PlayShopScene(kVipEncorePasses); }, "Special",
       "Item_Bar_L_Vip_4104"},
      {"the paid tab by shop type", [] { SceneShop::PlayShopScene(ShopType::NoctaCard, false); },
       "NoctaCard", ""},
  };
  ReachHomeQuietly();
  for (const auto& [what, entry, tab, card] : cases) {
    SCOPED_TRACE(what);
    entry();
    WaitForTabs();
    driver.WaitUntil([tab] { return IsOpen(tab); }, tab);
    if (*card) driver.WaitFor(std::string(card) + "/Root");
    Shot(std::string("shop_tab_") + tab);
    LeaveShop();
    SettleApps();
    EXPECT_EQ(SceneShop::option.LineupId, -1) << "nothing is left for the next visit";
    EXPECT_EQ(SceneShop::option.ItemType, ItemType::Invalid);
  }
  // A plain visit after them all opens the specials.
  SceneShop::PlayShopScene(ShopType::Special, false);
  WaitForTabs();
  EXPECT_TRUE(IsOpen("Special"));
}

// The specials are built while another tab is on show; their cards come once their tab is tapped.
TEST_F(ShopSceneTest, AShopOpenedOnAnotherTabShowsTheSpecialCardsWhenTheirTabIsTapped) {
  ReachHomeQuietly();
  for (const ShopType entry : {ShopType::Vip, ShopType::NoctaCard, ShopType::Item}) {
    SCOPED_TRACE(EnumName(entry));
    SceneShop::PlayShopScene(entry, false);
    WaitForTabs();
    ASSERT_FALSE(IsOpen("Special"));
    driver.Tap("SpecialTab");
    driver.WaitUntil([] { return IsOpen("Special"); }, "the specials");
    driver.Seconds(0.5f);
    EXPECT_FALSE(Special()->Cards().empty());
    EXPECT_TRUE(driver.IsVisible("Item_Bar_L_" + std::to_string(kDebutBundle) + "/Root"));
    LeaveShop();
    SettleApps();
  }
}

TEST_F(ShopSceneTest, AFinishActionWhileTheShopIsOpenRunsAsItCloses) {
  OpenShopFromIcon();
  EXPECT_TRUE(TAVRO::Home::IsLauncherEnabled()) << "the shop over the home offers the bar";
  int finished = 0;
  SceneShop::option.OnFinish = {kNoOwner, [&finished] { ++finished; }};
  SceneShop::PlayShopScene(ShopType::NoctaCard, true);
  EXPECT_EQ(finished, 0) << "the open shop runs it as it closes";
  EXPECT_FALSE(SceneShop::option.IsFromAdv) << "the open shop keeps its option";
  EXPECT_TRUE(TAVRO::Home::IsLauncherEnabled());
  LeaveShop();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(SceneShop::option.OnFinish);
  // Asked again while its own visit still opens, the shop leaves the action to that visit.
  SettleApps();
  SceneShop::PlayShopScene(ShopType::NoctaCard, true);
  driver.Frames(2);
  ASSERT_TRUE(TAVRO::SceneHome::App::AppSceneManager::IsLoading());
  SceneShop::option.OnFinish = {kNoOwner, [&finished] { ++finished; }};
  SceneShop::PlayShopScene(ShopType::NoctaCard, true);
  EXPECT_EQ(finished, 1);
  WaitForTabs();
  LeaveShop();
  EXPECT_EQ(finished, 2);
  // Refused by another app's opening, no visit would ever run it: it runs at once, and what the
  // entry asked for is not left to steer the next visit.
  SettleApps();
  using TAVRO::SceneHome::App::AppSceneManager;
  AppSceneManager::LoadAppScene(SceneId::SceneMission, -1, nullptr,
                                TAVRO::SceneHome::App::LoadOption::None, nullptr);
  ASSERT_TRUE(AppSceneManager::IsLoading());
  SceneShop::option.OnFinish = {kNoOwner, [&finished] { ++finished; }};
  SceneShop::PlayShopScene(ShopType::NoctaCard, true);
  EXPECT_EQ(finished, 3);
  EXPECT_FALSE(SceneShop::option.OnFinish);
  EXPECT_FALSE(SceneShop::option.IsFromAdv);
  EXPECT_EQ(SceneShop::option.Type, ShopType::Special);
  SettleApps();
  EXPECT_NE(OrbisUtil::Scene::SceneManager::CurrentSceneId(), SceneId::SceneShop);
  LeaveApps({"SceneMission"});
}

// A story's chat bar opens the paid tab over the story and holds it; the shop's back button
// returns to it, and the chat goes on where it was.
TEST_F(ShopSceneTest, TheChatBarOfAStoryOpensThePaidTabAndTheStoryGoesOnWhenItCloses) {
  ReachHomeQuietly();
  const auto setting = New<TAVRO::Adv::PlaySetting>();
  setting->scenarioCode = "main_01_03";
  TAVRO::Adv::Manager::PlayWithScene(setting);
  const std::string bill = "SnsRoom(Clone)/Bar/Billing/Plus";
  driver.WaitUntil(
      [&] {
        if (driver.IsVisible(bill) && driver.IsVisible("InputForm/Send")) return true;
        const Ref<GameObject> box = GameObject::Find("MessageBox");
        const auto message =
            box ? box->GetComponent<TAVRO::SceneTouch::UI::TouchMessageBoxUI>() : nullptr;
        if (message && !message->IsMessaging && box->activeInHierarchy()) driver.TapAt({960, 620});
        return false;
      },
      "the story's chat");
  driver.Tap(bill);
  // The shop over a story offers no way to other apps, not even while its splash fades out.
  bool barShown = false;
  driver.WaitUntil(
      [&] {
        barShown = barShown || driver.IsVisible("Launcher/LauncherButton");
        return IsOpen("NoctaCard") && !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
      },
      "the paid tab");
  EXPECT_FALSE(barShown) << "the quick-launch button showed as the shop opened";
  WaitForTabs();
  EXPECT_TRUE(setting->IsPause()) << "the story waits for the shop";
  EXPECT_TRUE(SceneShop::option.IsFromAdv);
  EXPECT_FALSE(TAVRO::Home::IsLauncherEnabled()) << "no quick-launch button over a story";
  Shot("shop_from_story");
  EXPECT_FALSE(driver.IsTappable(bill)) << "the shop covers the story's bar";
  driver.Tap("BackScreen/Back");
  driver.WaitUntil([] { return !GameObject::Find("SpecialTab"); }, "the shop to close");
  EXPECT_FALSE(setting->IsPause()) << "the finish action let the story go on";
  EXPECT_FALSE(SceneShop::option.OnFinish);
  driver.Tap("Answer2");
  driver.Tap("InputForm/Send");
  driver.WaitFor(ByText("Back to the story"));
  driver.Tap(ByText("Back to the story"));
  driver.WaitUntil([&] { return setting->IsFinished; }, "the end of the story");
  WaitForNetwork();
}

// The Nocta counter beside a story's paid choice opens the shop over the story. Its back key, as
// its return button, closes only the shop: the choice still waits, and the story goes on from it.
TEST_F(ShopSceneTest, TheBackKeyOfAShopOverAStorysChoiceReturnsToTheChoiceAsItsButtonDoes) {
  ReachHomeQuietly();
  const auto setting = New<TAVRO::Adv::PlaySetting>();
  setting->scenarioCode = "main_01_02";
  TAVRO::Adv::Manager::PlayWithScene(setting);
  driver.WaitUntil(
      [&] {
        if (driver.IsTappable("Choice2")) return true;
        const Ref<GameObject> box = GameObject::Find("MessageBox");
        const auto message =
            box ? box->GetComponent<TAVRO::SceneTouch::UI::TouchMessageBoxUI>() : nullptr;
        if (message && !message->IsMessaging && box->activeInHierarchy()) driver.TapAt({960, 620});
        return false;
      },
      "the paid choice");
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "the back key" : "the return button");
    driver.Tap("HaveMoney/Shop");
    // By its path: the counter's button is named as the shop's root is.
    driver.WaitFor("ShopTop/NoctaCard/Scroll/Viewport/Content/Item_Bar_M_1101");
    SettleApps();
    WaitForNetwork();
    driver.Seconds(0.5f);
    EXPECT_TRUE(setting->IsPause());
    if (byKey) {
      driver.Back();
    } else {
      driver.Tap("BackScreen/Back");
    }
    driver.WaitUntil([] { return !GameObject::Find("SpecialTab"); }, "the shop to close");
    SettleApps();
    EXPECT_FALSE(setting->IsPause());
    EXPECT_FALSE(setting->IsFinished);
    EXPECT_EQ(server.Count("scenario/end"), 0);
    EXPECT_TRUE(driver.IsTappable("Choice1")) << "the choice waits";
  }
  driver.Tap("Choice1");
  driver.WaitUntil([] { return !GameObject::Find("Choice1"); }, "the answer");
  EXPECT_EQ(server.Count("scenario/end"), 0);
  driver.Tap("MenuToggle");
  driver.Tap("Menu/ToggleMenu/Fold/Buttons/Skip");
  driver.WaitUntil([&] { return setting->IsFinished; }, "the end of the story");
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/end"), 1);
}

TEST_F(ShopSceneTest, ATradeOnTheExchangeTabSendsItsLimitsAndShowsTheStubsCounter) {
  ReachHomeQuietly();
  SetServerCount(4, 12);
  SceneShop::PlayShopScene(ShopType::Exchange, false);
  WaitForTabs();
  driver.WaitUntil([] { return IsOpen("Exchange"); }, "the exchange tab");
  EXPECT_TRUE(driver.IsVisible("ChangeItem")) << "the stubs held show in the header";
  EXPECT_THAT(Exchange()->GroupKeys(), ElementsAre(12, ItemViewController::kCollectionKey, 7, 5));
  Shot("shop_exchange");
  // The cocoa sits in the third group, below the fold.
  driver.Drag("Exchange/Scroll", Vec2(0, 500));
  driver.Seconds(1);
  driver.Tap("Item_Bar_S_3102/Buy");
  driver.Tap("ModalBuy/Ok");
  driver.WaitFor(ByText("You got Night Cocoa!"));
  WaitForNetwork();
  const auto trade = server.received("shop/trade");
  ASSERT_EQ(trade.size(), 1u);
  const auto body = FromJson<Api::ShopTrade::PostData>(trade[0].json);
  EXPECT_EQ(body->lineup_id, kStubCocoa);
  EXPECT_EQ(body->debug_text, "lineupId=3102, limitCount=0, buyCount=0");
  EXPECT_EQ(ServerCount(4), 7);
  driver.Tap("ItemTab");
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible("ChangeItem"));
}

// The tickets never close, so once sold out their card leaves the list.
TEST_F(ShopSceneTest, ALimitedTradeCountsDownAndLeavesTheListAfterItsThirdBuy) {
  ReachHomeQuietly();
  SetServerCount(4, 40);
  SceneShop::PlayShopScene(kTicketsForStubs);
  WaitForTabs();
  const std::string card = "Item_Bar_L_" + std::to_string(kTicketsForStubs);
  driver.WaitFor(card + "/Limit");
  EXPECT_TRUE(driver.IsVisible(ByText("3 left to buy")));
  for (int bought = 1; bought <= 3; ++bought) {
    driver.Tap(card + "/Buy");
    driver.Tap("ModalBuy/Ok");
    driver.WaitUntil([&] { return server.Count("shop/trade") == bought; }, "the trade");
    WaitForNetwork();
    driver.Seconds(2.5f);
    if (bought == 1) EXPECT_TRUE(driver.IsVisible(ByText("2 left to buy")));
  }
  driver.WaitUntilGone(card + "/Root");
  EXPECT_EQ(ServerCount(4), 10);
}

// The legal notices of a yen store: the back key waits until the dialog has opened, then closes
// it and leaves the shop open. Each tab loads its own page from the server's settings.
TEST_F(ShopSceneTest, TheLegalNoticesHoldTheBackKeyUntilOpenAndLoadEachTabsPage) {
  OpenShopFromIcon();
  ASSERT_TRUE(driver.IsVisible("Important")) << "the store prices in yen";
  driver.Tap("Important");
  using TAVRO::Shop::Modal::ModalImportantSubjects;
  Ref<ModalImportantSubjects> dialog;
  driver.WaitUntil(
      [&dialog] {
        const auto made = GameObject::Find("ModalImportantSubjects");
        dialog = made ? made->GetComponent<ModalImportantSubjects>() : nullptr;
        return static_cast<bool>(dialog);
      },
      "the dialog");
  driver.Back();
  driver.Frames(2);
  ASSERT_FALSE(dialog->IsFinished()) << "the back key waits for the opening";
  driver.Seconds(1);
  const auto web =
      GameObject::Find("ModalImportantSubjects")->GetComponentInChildren<TAVRO::Modal::WebView>();
  EXPECT_THAT(web->Url(), testing::HasSubstr("payment"));
  driver.Tap("SpecificTab");
  driver.Frames(2);
  EXPECT_THAT(web->Url(), testing::HasSubstr("transactions"));
  driver.WaitUntil([&web] { return !web->Page().title.empty(); }, "the page");
  EXPECT_EQ(web->Page().title, "Commercial Transactions Act");
  Shot("shop_legal_notices");
  driver.Back();
  driver.WaitUntilGone("ModalImportantSubjects");
  EXPECT_TRUE(driver.IsVisible("SpecialTab")) << "the shop stays";
}

TEST_F(ShopSceneTest, TheFirstVisitShowsTheShopLessonOnceAndTellsTheServer) {
  ReachHomeQuietly();
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  // Where a new player stands: the shop's lesson not yet seen.
  OnServer([](devserver::Call& call) { ShopLessonRow(call).step = 0; });
  TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Shop, TutorialStep::Start, false);
  ShowAppList();
  ShowAppPageOf("Icon_Shop");
  driver.Tap("Icon_Shop");
  driver.WaitFor(ByText("Specials and banners come first"));
  Shot("shop_lesson");
  driver.Tap("Modal_Tutorial/Right");
  driver.WaitFor(ByText("Nocta, items and the stub counter"));
  driver.Tap("Modal_Tutorial/Close");
  WaitForTabs();
  EXPECT_TRUE(
      TutorialManager::IsTutorial(TAVRO::Network::TutorialType::Shop, TutorialStep::AdvPrologue));
  int step = -1;
  OnServer([&step](devserver::Call& call) { step = ShopLessonRow(call).step; });
  EXPECT_EQ(step, 1);
  LeaveShop();
  SettleApps();
  ShowAppList();
  driver.Tap("Icon_Shop");
  WaitForTabs();
  EXPECT_FALSE(GameObject::Find("Modal_Tutorial"));
}

// The home's Nocta button opens the paid tab; the month's first purchase asks the age first and
// the bracket's limit is checked against the pack's price before the store is asked.
TEST_F(ShopSceneTest, TheHomesNoctaButtonBuysAPackAfterTheMonthsAgeCheck) {
  ReachHomeQuietly();
  SetServerCount(kNoctaPaid, 1);
  driver.Tap("Billing/Plus");
  WaitForTabs();
  driver.WaitUntil([] { return IsOpen("NoctaCard"); }, "the paid tab");
  Shot("shop_paid_tab");
  const std::string card = "Item_Bar_M_" + std::to_string(kHandfulOfNocta);
  server.ForgetReceived();
  driver.Tap(card + "/Buy");
  driver.WaitFor("ModalAgeConfirmation/Choice2");
  EXPECT_FALSE(NoticeWidManager::EnableNoticeToast()) << "held off while buying";
  driver.Tap("ModalAgeConfirmation/Choice2");
  driver.WaitFor("ModalAgeError/Close");
  EXPECT_EQ(server.LastBody<Api::UserSetAge>().age_id, 2);
  driver.Tap("ModalAgeError/Close");
  // The store's own sheet names the pack and its price, and nothing is charged before Buy.
  driver.WaitFor("StoreSheet/Buy");
  EXPECT_TRUE(driver.IsVisible("StoreSheet/Sheet/Price"));
  EXPECT_EQ(server.Count("shop/buy"), 0);
  driver.Seconds(0.5f);
  Shot("shop_store_sheet");
  BuyInStore();
  driver.WaitFor("ModalGet/Ok");
  EXPECT_EQ(server.LastBody<Api::ShopCheck>().yen, kHandfulYen);
  EXPECT_EQ(server.Count("shop/buy"), 1);
  EXPECT_EQ(ServerCount(kNoctaPaid), 101);
  driver.WaitFor(ByText("Nocta ×101"));
  EXPECT_TRUE(driver.IsVisible(ByText("Nocta ×1")));
  WaitForNetwork();
  EXPECT_EQ(server.Count("shop/getList"), 1) << "the store set up again with the new list";
  Shot("shop_paid_get");
  driver.Tap("ModalGet/Ok");
  driver.WaitUntilGone("ModalGet");
  EXPECT_TRUE(NoticeWidManager::EnableNoticeToast());

  // The age is told once a month: the next pack goes straight to the store.
  driver.Tap(card + "/Buy");
  BuyInStore();
  driver.WaitFor("ModalGet/Ok");
  EXPECT_EQ(server.Count("user/setAge"), 1);
  driver.Tap("ModalGet/Ok");
  driver.WaitUntilGone("ModalGet");
  WaitForNetwork();
  LeaveShop();
  EXPECT_THAT(SelectedLineups(), UnorderedElementsAreArray({1101, 1102, 1103, 1104}));
}

TEST_F(ShopSceneTest, ASpecialsClosedOfferIsAnsweredOnlyByItsButton) {
  CancelThenFindTheOfferClosed(ShopType::Special, "Special", kDebutBundle,
                               "Item_Bar_L_" + std::to_string(kDebutBundle), false);
}

TEST_F(ShopSceneTest, APaidPacksClosedOfferIsAnsweredByItsBackgroundToo) {
  CancelThenFindTheOfferClosed(ShopType::NoctaCard, "NoctaCard", kHandfulOfNocta,
                               "Item_Bar_M_" + std::to_string(kHandfulOfNocta), true);
}

// The game dies before the server has heard of a pack the store sold: the next start reports the
// purchase again and shows what it brought, and the shop then has nothing left to send; the pack
// is granted once.
TEST_F(ShopSceneTest, APurchaseCutOffIsRecoveredAtTheNextStartAndGrantedOnce) {
  ReachHomeQuietly();
  SetServerCount(kNoctaPaid, 1);
  SceneShop::PlayShopScene(ItemType::NoctaCard);
  WaitForTabs();
  driver.WaitUntil([] { return IsOpen("NoctaCard"); }, "the paid tab");
  constexpr int kEveryTry = 100;
  server.Fail("shop/buy", Fault::Http500(), kEveryTry);
  driver.Tap("Item_Bar_M_" + std::to_string(kHandfulOfNocta) + "/Buy");
  driver.WaitFor("ModalAgeConfirmation/Choice3");
  driver.Tap("ModalAgeConfirmation/Choice3");
  driver.WaitFor("ModalAgeError/Close");
  driver.Tap("ModalAgeError/Close");
  BuyInStore();
  driver.WaitUntil([this] { return server.Count("shop/buy") >= 1; }, "the purchase report");

  Relaunch();
  server.Recover();
  server.ForgetReceived();
  TapTitle();
  // The next start delivers it at the home, before the shop is opened.
  driver.WaitFor("ModalGet/Ok");
  ASSERT_EQ(server.Count("shop/buy"), 1);
  EXPECT_EQ(server.LastBody<Api::ShopBuy>().is_resend, 1);
  driver.WaitFor(ByText("Nocta ×101"));
  driver.Tap("ModalGet/Ok");
  WaitForSilence();
  WaitForNetwork();
  EXPECT_TRUE(TAVRO::Util::Purchasing::PurchaseManager::PendingProducts().empty());
  SceneShop::PlayShopScene(ItemType::NoctaCard);
  WaitForTabs();
  driver.WaitUntil([] { return IsOpen("NoctaCard"); }, "the paid tab");
  EXPECT_EQ(server.Count("shop/buy"), 1) << "the shop sends nothing again";
  EXPECT_EQ(ServerCount(kNoctaPaid), 101) << "no second grant";
}

}  // namespace
}  // namespace ShopSceneTest
