// The post box against the local server: opened from the home's Mail icon, with the presents a
// new account is sent.
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "data/cards/card_data_manager.h"
#include "data/post/present_data_manager.h"
#include "net/api/present.h"
#include "side_apps/post/info_bar.h"
#include "side_apps/post/present_bar.h"
#include "side_apps/post/present_menu_controller.h"
#include "side_apps/post/toggle_menu.h"
#include "tests/home/home_test.h"
#include "tests/support/shape_look.h"
#include "ui_common/loading/toast_common.h"

namespace PostBoxTest {
namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::ScenePost::UI::BannerBar;
using TAVRO::ScenePost::UI::PresentBar;
using TAVRO::ScenePost::UI::PresentMenuController;
using TAVRO::ScenePost::UI::ToggleMenu;
using testing::ElementsAre;
namespace Api = TAVRO::Network::Api;

// The sample's presents (sample/side_apps/server/presents.tsv). The two cards were sent in the same
// second, as were the buns and the icon; the cocoa is past its limit and never listed.
constexpr int kCharacterCard = 1, kMemoryCard = 2, kFragments = 3, kMoonBuns = 4, kIcon = 5;

class PostBoxTest : public HomeTest {
 protected:
  void OpenPostBox() {
    ReachHome();
    WaitForSilence();
    WaitForNetwork();
    ShowAppList();
    ShowAppPageOf("Icon_Mail");
    driver.Tap("Icon_Mail");
    driver.WaitFor("PresentTab");
    driver.WaitUntil([] { return static_cast<bool>(Menu()); }, "the presents");
    WaitForNetwork();
    driver.Seconds(0.5f);
  }

  static Ref<PresentMenuController> Menu() {
    const Ref<GameObject> list = GameObject::Find("Presents");
    return list ? list->GetComponent<PresentMenuController>() : nullptr;
  }
  static std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const auto& bar : Menu()->Bars()) ids.push_back(bar->GetPresent()->ID());
    return ids;
  }
  static int Badge() {
    return GameObject::Find("PresentTab")->GetComponent<ToggleMenu>()->BadgeNum();
  }
  static std::vector<int> SentIds(const TestServer::Received& request) {
    const auto body = FromJson<Api::InfoGetPresent::PostData>(request.json);
    std::vector<int> ids;
    for (const auto& present : body->present) ids.push_back(present.present_id);
    return ids;
  }
  static std::string RowText(int presentId, const std::string& part) {
    return GameObject::Find(fmt::format("Present{}", presentId))
        ->transform()
        ->Find(part)
        ->GetComponent<Text>()
        ->text;
  }
  void TapReceiveOn(int presentId) { driver.Tap(fmt::format("Present{}/Receive", presentId)); }
};

TEST_F(PostBoxTest, TheMailIconOpensThePresentsNewestFirstWithTheirLimits) {
  OpenPostBox();
  Shot("post_presents");
  EXPECT_THAT(ListedIds(), ElementsAre(kMemoryCard, kCharacterCard, kFragments, kIcon, kMoonBuns));
  EXPECT_EQ(Badge(), 5);
  EXPECT_TRUE(driver.IsVisible(ByText("Tickets, Please")));
  EXPECT_TRUE(driver.IsVisible(ByText("29 days")));
  EXPECT_EQ(RowText(kFragments, "Limit"), "2 days");
  EXPECT_EQ(RowText(kMoonBuns, "Name"), "Moon Bun×3");
  EXPECT_EQ(RowText(kMoonBuns, "Limit"), "Unlimited");
  // The scene itself asks for nothing.
  EXPECT_EQ(server.Count("info/getPresent"), 0);

  const Ref<GameObject> presents = Menu()->gameObject();
  const Ref<GameObject> notices = presents->transform()->parent()->Find("Notices")->gameObject();
  driver.Tap("InfoTab");
  driver.Seconds(0.5f);
  Shot("post_notices");
  EXPECT_FALSE(presents->activeSelf());
  EXPECT_TRUE(notices->activeSelf());
  EXPECT_FALSE(driver.IsTappable("InfoTab"));
  driver.Tap("PresentTab");
  driver.Seconds(0.5f);
  EXPECT_TRUE(presents->activeSelf());
  EXPECT_FALSE(notices->activeSelf());
}

// Only an empty limit is none: a present whose reply leaves its limit out has one that the server
// keeps, read as the current time, so it is past and neither listed nor called unlimited.
TEST_F(PostBoxTest, APresentWhoseLimitIsLeftOutIsNoUnlimitedOne) {
  server.Fail("info/getHomeData", Fault::Rewrite([](std::string json) {
                const std::string unlimited = R"(,"limit_time":"")";
                for (size_t at; (at = json.find(unlimited)) != std::string::npos;)
                  json.erase(at, unlimited.size());
                return json;
              }),
              TestServer::kAlways);
  OpenPostBox();
  EXPECT_THAT(ListedIds(), ElementsAre(kMemoryCard, kCharacterCard, kFragments, kIcon));
  EXPECT_FALSE(driver.IsVisible(ByText(LocalizeManager::Get("POST_RIMIT_INDEFINITELY"))));
  EXPECT_FALSE(TAVRO::Data::PresentDataManager::GetByID(kMoonBuns)->IsInDefinitely());
}

// The notices and sites tabs hold the game's news, as the title shows it
// (sample/title/server/title_info.tsv and title_links.tsv), the notices unread until opened.
TEST_F(PostBoxTest, TheNoticesAndSitesTabsHoldTheGamesNews) {
  OpenPostBox();
  driver.Tap("InfoTab");
  driver.Seconds(0.5f);
  for (const char* title : {"Welcome to Vesper", "Winter lights event"})
    EXPECT_TRUE(driver.IsVisible(ByText(title))) << title;
  EXPECT_EQ(GameObject::Find("InfoTab")->GetComponent<ToggleMenu>()->BadgeNum(), 2);
  EXPECT_TRUE(driver.IsTappable("ReadAll"));
  driver.Tap("SiteTab");
  driver.Seconds(0.5f);
  // Each site is a banner picture of its own, which names it.
  const auto banners = GameObject::Find("Sites")->GetComponentsInChildren<BannerBar>();
  ASSERT_EQ(banners.size(), 2u);
  for (const Ref<BannerBar>& banner : banners) {
    const auto picture = banner->GetComponentInChildren<RawImage>(true);
    driver.WaitUntil([&] { return picture->texture && picture->gameObject()->activeInHierarchy(); },
                     "a banner's picture");
  }
  Shot("post_sites");
}

TEST_F(PostBoxTest, ReceivingOneGrantsItOnTheServerAndRemovesItsRow) {
  OpenPostBox();
  const int bunsBefore = ServerCount(20);
  driver.Drag("Presents/Scroll", Vec2(0, 600));
  driver.Seconds(0.5f);
  TapReceiveOn(kMoonBuns);
  WaitForNetwork();
  driver.Frames(3);
  ASSERT_EQ(server.Count("info/getPresent"), 1);
  EXPECT_THAT(SentIds(server.received("info/getPresent")[0]), ElementsAre(kMoonBuns));
  EXPECT_EQ(ServerCount(20), bunsBefore + 3);
  EXPECT_THAT(ListedIds(), ElementsAre(kMemoryCard, kCharacterCard, kFragments, kIcon));
  EXPECT_EQ(Badge(), 4);
  EXPECT_TRUE(driver.IsVisible(ByText("Received Moon Bun.")));
  Shot("post_received_one");

  // A card is presented first, without the header; tapped through, its toast names it.
  driver.Drag("Presents/Scroll", Vec2(0, -900));
  driver.Seconds(3);
  TapReceiveOn(kCharacterCard);
  driver.WaitFor("Cutin_Card_UI/Info");
  EXPECT_TRUE(TAVRO::Data::CardDataManager::GetCharaCardByCardID(1002));
  EXPECT_TRUE(driver.IsVisible("SkipCutIn"));
  EXPECT_FALSE(driver.IsVisible("TitleBar"));
  EXPECT_FALSE(driver.IsVisible(ByText("Received Tickets, Please.")));
  driver.Seconds(1);
  Shot("post_card_cutin");
  for (int taps = 0; driver.IsVisible("Cutin_Card_UI/Info"); ++taps) {
    ASSERT_LT(taps, 5) << "each tap goes on";
    driver.Seconds(1.5f);
    driver.TapAt({960, 540});
    driver.Frames(3);
  }
  driver.Frames(3);
  EXPECT_TRUE(driver.IsVisible(ByText("Received Tickets, Please.")));
  EXPECT_TRUE(driver.IsVisible("TitleBar"));
  EXPECT_FALSE(driver.IsVisible("SkipCutIn"));
}

// A card already held comes as a rise of its skill, shown from the level it had to the next.
TEST_F(PostBoxTest, ACardAlreadyHeldRaisesItsSkillFromTheLevelItHad) {
  OpenPostBox();
  const auto held = TAVRO::Data::CardDataManager::GetCharaCardByCardID(1002);
  ASSERT_TRUE(held) << "the player holds the present's card";
  const int before = held->row().skill_level;
  TapReceiveOn(kCharacterCard);
  driver.WaitFor("Cutin_Card_UI/Info");
  driver.Seconds(1.5f);
  const auto level = [](const char* slot) {
    return GameObject::Find(slot)->GetComponent<Text>()->text;
  };
  EXPECT_EQ(level("skillLv0"), std::to_string(before));
  EXPECT_EQ(level("skillLv1"), std::to_string(before + 1));
  EXPECT_EQ(TAVRO::Data::CardDataManager::GetCharaCardByCardID(1002)->row().skill_level,
            before + 1);
}

TEST_F(PostBoxTest, AFailedReceiptKeepsTheRowsAndTheBadgeAndShowsNoToast) {
  OpenPostBox();
  server.Fail("info/getPresent", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  TapReceiveOn(kMemoryCard);
  WaitForNetwork();
  driver.Frames(3);
  EXPECT_THAT(ListedIds(), ElementsAre(kMemoryCard, kCharacterCard, kFragments, kIcon, kMoonBuns));
  EXPECT_EQ(Badge(), 5);
  EXPECT_FALSE(TAVRO::Common::ToastCommonManager::IsToastNow());
  EXPECT_NE(TAVRO::Data::PresentDataManager::GetByID(kMemoryCard)->IsGet(), 1);
}

TEST_F(PostBoxTest, APresentThatExpiredWhileShownAsksNothingAndOkRemovesTheExpiredRows) {
  OpenPostBox();
  // The fragments' limit passes while the list is open; the row stays until it is pressed.
  TAVRO::Data::PresentDataManager::GetByID(kFragments)->Data->limit_time =
      TAVRO::App::GameTimer::Now().AddMinutes(-1).ToString();
  driver.Frames(2);
  EXPECT_EQ(RowText(kFragments, "Limit"), "0 min");
  TapReceiveOn(kFragments);
  driver.WaitFor(ByText(LocalizeManager::Get("POST_MODAL_EXPRIED_PRESENT_TITLE")));
  driver.Seconds(0.5f);
  Shot("post_expired");
  EXPECT_EQ(server.Count("info/getPresent"), 0);
  driver.Tap(ByText(LocalizeManager::Get("POST_MODAL_EXPRIED_PRESENT_BUTTON")));
  driver.Frames(3);
  EXPECT_THAT(ListedIds(), ElementsAre(kMemoryCard, kCharacterCard, kIcon, kMoonBuns));
  EXPECT_EQ(Badge(), 4);
  EXPECT_EQ(server.Count("info/getPresent"), 0);
}

TEST_F(PostBoxTest, ReceiveAllSendsOneRequestInListOrderAndEmptiesTheList) {
  OpenPostBox();
  driver.Tap("ReceiveAll");
  // The two cards' presentation ends at its skip button, with the one toast of the receipt.
  driver.WaitFor("Cutin_Card_UI/Info");
  driver.Tap("SkipCutIn");
  driver.Frames(3);
  EXPECT_FALSE(GameObject::Find("Cutin_Card_UI"));
  EXPECT_FALSE(driver.IsVisible("SkipCutIn"));
  EXPECT_TRUE(driver.IsVisible("TitleBar"));
  WaitForNetwork();
  driver.Frames(3);
  EXPECT_TRUE(driver.IsTappable("InfoTab"));
  ASSERT_EQ(server.Count("info/getPresent"), 1);
  EXPECT_THAT(SentIds(server.received("info/getPresent")[0]),
              ElementsAre(kMemoryCard, kCharacterCard, kFragments, kIcon, kMoonBuns));
  EXPECT_TRUE(ListedIds().empty());
  EXPECT_EQ(Badge(), 0);
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("POST_RECEIVE_ALL_ITEM"))));
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("POST_NOT_PRESENT"))));
  Shot("post_received_all");
  // Everything was taken: the server refuses a second receipt of any of them.
  const auto again = New<Api::InfoGetPresent>();
  again->post_data.present.push_back({.present_id = kMoonBuns});
  again->IsDisplayModalIfFailed = false;
  EXPECT_FALSE(Send(again)->IsSuccess());
}

class PostBoxShapeTest : public ShapedTest<PostBoxTest> {
 protected:
  PostBoxShapeTest() : ShapedTest("post_shape") {}
};

TEST_P(PostBoxShapeTest, ThePresentsTheNoticesAndAReceiptFitInEachLanguage) {
  OpenPostBox();
  Look("presents");
  driver.Tap("InfoTab");
  driver.Seconds(0.5f);
  Look("notices");
  driver.Tap("SiteTab");
  driver.Seconds(0.5f);
  Look("sites");
  driver.Tap("PresentTab");
  driver.Seconds(0.5f);
  driver.Tap("ReceiveAll");
  driver.WaitFor("Cutin_Card_UI/Info");
  driver.Seconds(1);
  Look("card_cutin");
  driver.Tap("SkipCutIn");
  WaitForNetwork();
  driver.Seconds(0.5f);
  Look("received_all");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PostBoxShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace PostBoxTest
