// The shop app against the local server: opened by taps from the home, its tabs, its banners, what
// it reports on leaving, and how the rest of the game opens it.
#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/tutorials.h"
#include "net/api/shop.h"
#include "shop/entry.h"
#include "shop/item/item_view_controller.h"
#include "shop/modal/modal_important_subjects.h"
#include "shop/special/special_view_controller.h"
#include "shop/top/banner_view_controller.h"
#include "shop/ui/page_view_controller.h"
#include "tests/home/home_test.h"
#include "ui_common/web/web_view.h"

namespace ShopSceneTest {
namespace {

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
    driver.WaitUntil([] { return static_cast<bool>(Special()) && !Special()->Cards().empty(); },
                     "the special tab's cards");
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
                          "nocta500", "hoard", "ticket", "storykey", "glowstick"));
  EXPECT_EQ(
      Find<TAVRO::Shop::PageViewController>("ShopTop/Special/Scroll/Viewport/Content/Banners/Dots")
          ->PageIcons()
          .size(),
      12u);
  // A player without the VIP course sees the VIP product after the others.
  const auto& cards = Special()->Cards();
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards.front()->LineupId(), kDebutBundle);
  EXPECT_EQ(cards.back()->LineupId(), 4104);
  EXPECT_TRUE(driver.IsVisible(ByText("Debut Bundle")));

  driver.Drag("Special/Scroll", Vec2(0, 700));
  driver.Seconds(1);
  LeaveShop();
  const std::vector<int> seen = SelectedLineups();
  EXPECT_EQ(server.Count("shop/select"), 1);
  EXPECT_THAT(seen, testing::Contains(kDebutBundle));
  EXPECT_THAT(seen, testing::Contains(kNightOff));
  std::vector<int> once = seen;
  std::ranges::sort(once);
  EXPECT_EQ(std::ranges::unique(once).begin(), once.end()) << "each lineup is sent once";
}

TEST_F(ShopSceneTest, TheEntryPointsOpenTheTabTheyAskFor) {
  const struct {
    const char* what;
    std::function<void()> entry;
    const char* tab;
  } cases[] = {
      {"paid currency", [] { SceneShop::PlayShopScene(ItemType::NoctaCard); }, "NoctaCard"},
      {"an item type", [] { SceneShop::PlayShopScene(ItemType::Cheering); }, "Items"},
      {"an exchange lineup", [] { SceneShop::PlayShopScene(kStubCocoa); }, "Exchange"},
      {"an unknown lineup", [] { SceneShop::PlayShopScene(999999); }, "Special"},
      {"the paid tab by shop type", [] { SceneShop::PlayShopScene(ShopType::NoctaCard, false); },
       "NoctaCard"},
  };
  ReachHomeQuietly();
  for (const auto& [what, entry, tab] : cases) {
    SCOPED_TRACE(what);
    entry();
    WaitForTabs();
    driver.WaitUntil([tab] { return IsOpen(tab); }, tab);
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

TEST_F(ShopSceneTest, AFinishActionWhileTheShopIsOpenRunsAtOnce) {
  OpenShopFromIcon();
  int finished = 0;
  SceneShop::option.OnFinish = {kNoOwner, [&finished] { ++finished; }};
  SceneShop::PlayShopScene(ShopType::NoctaCard, true);
  EXPECT_EQ(finished, 1) << "nothing would run it later";
  EXPECT_FALSE(SceneShop::option.OnFinish);
  EXPECT_FALSE(SceneShop::option.IsFromAdv) << "the open shop keeps its option";
  LeaveShop();
  EXPECT_EQ(finished, 1);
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

}  // namespace
}  // namespace ShopSceneTest
