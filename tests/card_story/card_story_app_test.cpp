// The card story app by taps against the local server: the list, a card's detail, unlocking
// stories by their conditions and by keys, playing them and coming back.
#include <gmock/gmock.h>

#include "card_story/order/card_order.h"
#include "card_story/top/top_scroll_view_controller.h"
#include "core/scene/restart.h"
#include "data/characters/character_manager.h"
#include "data/items/item_data_manager.h"
#include "devserver/player/card_stories.h"
#include "devserver/player/profile.h"
#include "home/entry.h"
#include "net/api/character.h"
#include "net/api/scenario.h"
#include "net/response_cache.h"
#include "tests/card_story/card_story_test.h"
#include "ui_common/header/title_base.h"
#include "ui_common/loading/toast_common.h"

namespace CardStoryAppTests {
namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::SceneCardStory::CardOrder;
using TAVRO::SceneCardStory::Data::CardStoryData;

/// The sample's cards with stories (sample/card_story/master/master_card_story.json).
constexpr int kCard = 1001;  // three stories: free, then 1 and 3 keys
constexpr int kFirstStory = 10011;
constexpr int kSecondStory = 10012;
constexpr int kThirdStory = 10013;
constexpr int kBondCard = 1008;  // its first story also needs bond level 3 with Aurend
constexpr int kAurend = 1;

int Keys() {
  return TAVRO::Data::ItemDataManager::TotalCountByItemType(TAVRO::Network::ItemType::CardStory);
}

class CardStoryAppTest : public CardStoryTest {
 protected:
  void OpenThirdStoryWithKeys(int keys) {
    OpenCardStories(keys);
    OnServer([](devserver::Call& call) {
      auto& opened = call.Get<devserver::CardStories>().opened;
      opened.push_back(kFirstStory);
      opened.push_back(kSecondStory);
    });
    Send<Api::CharacterGetCardStory>();
    OpenDetail(kCard);
    server.ForgetReceived();
    TapStory(kCard, 3);
  }
};

TEST_F(CardStoryAppTest, TheIconOpensRecommendInMixedRowsWithoutAskingAgain) {
  OpenCardStories();
  Shot("card_story_top");
  // The home asked for the stories already, and none has been released since.
  EXPECT_EQ(server.Count("character/getCardStory"), 1);
  EXPECT_EQ(App()->TopVC()->CurrentSelectTabIndex, 0);
  CardOrder order([](int) { return 0; });
  order.SetOrder(CardStoryData::TabRecommend().cards, 0, "");
  ASSERT_FALSE(order.groups.empty());
  EXPECT_EQ(order.groups[0].groupKind, CardOrder::GroupKind::LeftBig);
  EXPECT_TRUE(driver.IsVisible(ByText("Half-Hour Call")));
  EXPECT_TRUE(driver.IsVisible(ByText("Corvash")));
  EXPECT_EQ(Find<TAVRO::Common::Header::TitleBase>("TitleBar")->TextTitle()->text, "Phone");
  // A tile has a place for each of its card's stories: two for this one.
  EXPECT_TRUE(driver.IsVisible("Card1002/Foot/Dots/Rail/Off2"));
  EXPECT_FALSE(driver.IsVisible("Card1002/Foot/Dots/Rail/Off3"));
  // A character's tab wears the picture of its roster number; the memories' tab the last one.
  const auto face = [](int tab) {
    const auto found =
        App()->transform()->Find(fmt::format("Root/Top/Strip/Band/Viewport/Tabs/Tab{}/Face", tab));
    return found ? found->gameObject()->GetComponent<RawImage>() : nullptr;
  };
  const auto& tabs = CardStoryData::Tabs();
  for (int tab = 1; tab <= 3; ++tab) {
    const auto& row = tabs[static_cast<size_t>(tab - 1)].responseTab;
    const auto chara = TAVRO::Data::CharacterManager::GetById(row->character_id);
    const std::string picture =
        row->card_type == 2 ? "RoomDate/MemoryBox/icon_bg_home_00"
                            : fmt::format("RoomDate/CharaIcon/chara{:03}", chara->CharaNo());
    EXPECT_TRUE(face(tab)->gameObject()->activeSelf()) << tab;
    EXPECT_EQ(face(tab)->texture, Resources::Load<Texture>(picture)) << tab;
  }
}

TEST_F(CardStoryAppTest, ATileOpensItsDetailFirstAndTheHeadersBackClosesIt) {
  OpenCardStories();
  OpenDetail(kBondCard);
  Shot("card_story_detail");
  EXPECT_FALSE(driver.IsVisible("Strip/Band"));
  EXPECT_TRUE(driver.IsVisible(ByText("Red Ink")));
  driver.Tap("TitleBar/BackScreen/Back");
  driver.WaitUntil([] { return CurrentSequence() == 0 && !App()->TopVC()->IsOpenDetail(); },
                   "the list again");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible("Strip/Band"));
}

// The strip makes way once the list has gone down past its height and comes back once the list
// is above it again; while a finger still holds the list nothing changes. The sample's lists fit
// the screen, so the page is given a long one of the same cards under other ids.
Ref<TAVRO::SceneCardStory::Top::TopScrollViewController> GiveTheListPageALongList() {
  constexpr int kCopies = 30;
  constexpr int kFirstCopyId = 100000;
  std::vector<Shared<TAVRO::SceneCardStory::Data::CardData>> cards;
  for (int i = 0; i < kCopies; ++i) {
    const auto& sample = CardStoryData::All()[static_cast<size_t>(i) % CardStoryData::All().size()];
    auto card = MakeShared<TAVRO::SceneCardStory::Data::CardData>(*sample);
    card->responseCard = MakeShared<TAVRO::Network::Response::CardStory::List>(*card->responseCard);
    card->responseCard->card_id = kFirstCopyId + i;
    cards.push_back(std::move(card));
  }
  const auto page =
      GameObject::Find("Page")->GetComponent<TAVRO::SceneCardStory::Top::TopScrollViewController>();
  page->SetItems(cards, 0);
  return page;
}

TEST_F(CardStoryAppTest, TheTabStripMakesWayForTheListScrolledDownAndComesBack) {
  OpenCardStories();
  GiveTheListPageALongList();
  driver.Seconds(0.3f);
  ASSERT_TRUE(driver.IsVisible("Strip/Band"));
  DragUp("RowLeftBig", 400, 0.3f);
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible("Strip/Band")) << "the finger is still down";
  driver.Release();
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("Strip/Band"));
  DragUp("Window/Page", -300, 0.3f);
  driver.Seconds(0.2f);
  driver.Release();
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("Strip/Band"));
}

// The page holds the strip from the drag's start to its end as the page is told of them, even
// when its scroll view does not move the list itself; a page slid away under the finger, which
// hears no end, lets go of that drag.
TEST_F(CardStoryAppTest, TheTabStripWaitsForTheDragsEndThatThePageIsToldOf) {
  OpenCardStories();
  const auto page = GiveTheListPageALongList();
  driver.Seconds(0.3f);
  page->ScrollRect()->SetEnabled(false);
  DragUp("RowLeftBig", 60, 0.2f);
  page->ScrollRect()->SetVerticalNormalizedPosition(0);
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible("Strip/Band")) << "the finger is still down";
  driver.Release();
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("Strip/Band"));

  DragUp("Window/Page", 60, 0.2f);
  page->gameObject()->SetActive(false);
  driver.Release();
  page->gameObject()->SetActive(true);
  page->ScrollRect()->SetVerticalNormalizedPosition(1);
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("Strip/Band")) << "no drag holds the page any more";
}

TEST_F(CardStoryAppTest, AnOpenableFirstStoryUnlocksPlaysAndComesBackToTheSameDetail) {
  OpenCardStories();
  OpenDetail(kCard);
  server.ForgetReceived();
  TapStory(kCard, 1);
  ReadStoryBack();
  EXPECT_EQ(server.Count("scenario/open"), 1);
  EXPECT_EQ(server.LastBody<Api::ScenarioOpen>().scenario_id, kFirstStory);
  driver.WaitUntil([] { return CurrentSequence() == 1 && App()->TopVC()->IsOpenDetail(); },
                   "the detail again");
  driver.Seconds(0.5f);
  Shot("card_story_after_story");
  const auto card = CardStoryData::GetCardData(kCard);
  EXPECT_EQ(card->responseCard->story[0]->is_get, 1);
  EXPECT_TRUE(driver.IsVisible(fmt::format("CardDetail{}/Info/Stories/Story1/More/Read", kCard)));
}

// A story played from a character's tab, with the detail scrolled: the end brings back that tab,
// that card's detail and that scroll.
TEST_F(CardStoryAppTest, AStoryComesBackToTheSameTabDetailAndScroll) {
  OpenCardStories();
  driver.Tap("Tabs/Tab1");
  driver.WaitUntil([] { return App()->TopVC()->CurrentSelectTabIndex == 1; }, "Aurend's tab");
  driver.Seconds(0.5f);
  OpenDetail(kCard);
  DragUp(fmt::format("CardDetail{}/Info/Stories/Story3", kCard), 160, 0.3f);
  driver.Seconds(0.2f);
  driver.Release();
  driver.Seconds(1);
  const float scrolled = App()->TopVC()->CurrentDetail()->VerticalPosition();
  ASSERT_LT(scrolled, 0.99f);
  TapStory(kCard, 1);
  ReadStoryBack();
  driver.WaitUntil([] { return CurrentSequence() == 1 && App()->TopVC()->IsOpenDetail(); },
                   "the detail again");
  EXPECT_EQ(App()->TopVC()->CurrentSelectTabIndex, 1);
  EXPECT_NEAR(App()->TopVC()->CurrentDetail()->VerticalPosition(), scrolled, 0.01f);
  EXPECT_TRUE(driver.IsVisible(fmt::format("CardDetail{}/Info/Stories/Story1/More/Read", kCard)));
}

TEST_F(CardStoryAppTest, UnmetConditionsShowWhatIsMissingAndSendNothing) {
  OpenCardStories();
  OnServer([](devserver::Call& call) { call.Get<devserver::Bonds>().Points(kAurend) = 0; });
  Send<Api::CharacterGetCardStory>();
  OpenDetail(kBondCard);
  server.ForgetReceived();
  TapStory(kBondCard, 1);
  driver.WaitFor("Modal_CardStoryUnlock/Card/Title");
  driver.Seconds(0.5f);
  Shot("card_story_unlock_conditions");
  EXPECT_TRUE(driver.IsVisible("Modal_CardStoryUnlock/Card/Rows/Bond/NotMet"));
  EXPECT_TRUE(driver.IsVisible("Modal_CardStoryUnlock/Card/Rows/Card/Met"));
  EXPECT_EQ(server.Count("scenario/open"), 0);
  driver.Tap("Modal_CardStoryUnlock/Card/Close");
  driver.WaitUntilGone("Modal_CardStoryUnlock/Card/Title");
}

TEST_F(CardStoryAppTest, AKeyStoryAsksFirstAndCancelSendsNothing) {
  OpenThirdStoryWithKeys(5);
  driver.WaitFor(ByText("Unlock this story with story keys ×3?"));
  Shot("card_story_key_confirm");
  driver.Tap(ByText("Not now"));
  driver.WaitUntilGone(ByText("Unlock this story with story keys ×3?"));
  driver.Seconds(0.3f);
  EXPECT_EQ(server.Count("scenario/open"), 0);
  TapStory(kCard, 3);
  driver.Tap(ByText("Unlock"));
  ReadStoryBack();
  EXPECT_EQ(server.LastBody<Api::ScenarioOpen>().scenario_id, kThirdStory);
  EXPECT_EQ(ServerCount(kStoryKey), 2);
  EXPECT_EQ(Keys(), 2);
  driver.Frames(2);
  const auto counter = App()->transform()->Find("Root/Header/StoryKeys/Count");
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->gameObject()->GetComponent<Text>()->text, "2");
}

TEST_F(CardStoryAppTest, TooFewKeysOfferTheSmallestTradeThatCoversThem) {
  const auto third = [](const char* part) {
    const auto bar = GameObject::Find(fmt::format("CardDetail{}", kCard));
    return bar->transform()->Find(fmt::format("Info/Stories/Story3/{}", part))->gameObject();
  };
  const auto costColor = [&] { return third("Cost/Count")->GetComponent<Text>()->color; };
  constexpr Color kRed{1, 0, 0, 1};
  OpenThirdStoryWithKeys(1);
  // Short of keys: the cost in red and the lock, though the story before is open.
  EXPECT_TRUE(third("More/Locked")->activeSelf());
  EXPECT_FALSE(third("Cover")->activeSelf());
  EXPECT_EQ(costColor(), kRed);
  driver.WaitFor(ByText("Story Keys, two"));
  driver.Seconds(0.5f);
  Shot("card_story_key_trade");
  driver.Tap(ByText("Trade"));
  driver.WaitUntil([this] { return server.Count("shop/trade") == 1; }, "the trade");
  WaitForNetwork();
  driver.Seconds(1);
  // The keys came; the story waits to be chosen again.
  EXPECT_EQ(ServerCount(kStoryKey), 3);
  EXPECT_EQ(server.Count("scenario/open"), 0);
  EXPECT_EQ(CardStoryData::GetCardData(kCard)->responseCard->story[2]->is_get, 0);
  EXPECT_TRUE(third("More/Unread")->activeSelf());
  EXPECT_FALSE(third("More/Locked")->activeSelf());
  EXPECT_NE(costColor(), kRed);
}

TEST_F(CardStoryAppTest, ARefusedUnlockLeavesTheStoryLockedAndTheScreenUsable) {
  OpenCardStories();
  OpenDetail(kCard);
  server.Fail("scenario/open", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  TapStory(kCard, 1);
  driver.WaitUntil([this] { return server.Count("scenario/open") > 0; }, "the unlock");
  driver.WaitUntil([] { return !TAVRO::Common::Loading::LoadingManager::IsViewSimple(); },
                   "the request to end");
  driver.Seconds(1);
  EXPECT_FALSE(OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneAdv));
  EXPECT_EQ(CardStoryData::GetCardData(kCard)->responseCard->story[0]->is_get, 0);
  EXPECT_TRUE(EventSystemInstance::Enabled());
  EXPECT_TRUE(driver.IsTappable(fmt::format("CardDetail{}/Info/Stories/Story1/More", kCard)));
}

// A story that cannot start (its scenario is not in the master data): the screen is given back
// as it was, with nothing kept to come back to.
TEST_F(CardStoryAppTest, AStoryThatCannotStartGivesTheScreenBack) {
  OpenCardStories();
  OnServer([](devserver::Call& call) {
    call.Get<devserver::CardStories>().opened.push_back(kFirstStory);
  });
  Send<Api::CharacterGetCardStory>();
  OpenDetail(kCard);
  constexpr int kNoSuchScenario = 999999;
  CardStoryData::GetCardData(kCard)->responseCard->story[0]->scenario_id = kNoSuchScenario;
  TapStory(kCard, 1);
  driver.Seconds(2);
  using TAVRO::Common::Loading::LoadingManager;
  EXPECT_FALSE(OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneAdv));
  EXPECT_FALSE(LoadingManager::IsScreenCapVisible());
  EXPECT_FALSE(LoadingManager::IsViewSimple());
  EXPECT_TRUE(EventSystemInstance::Enabled());
  EXPECT_TRUE(TAVRO::Home::IsLauncherEnabled());
  EXPECT_FALSE(TAVRO::SceneCardStory::ResumeData::data);
  EXPECT_TRUE(driver.IsTappable(fmt::format("CardDetail{}/Info/Stories/Story1/More", kCard)));
}

// A restart (as a takeover makes) forgets where the app was: the next account starts on top.
TEST_F(CardStoryAppTest, ARestartForgetsWhereTheAppWas) {
  auto where = MakeShared<TAVRO::SceneCardStory::ResumeData::Data>();
  where->selectedTab = 2;
  TAVRO::SceneCardStory::ResumeData::data = where;
  TAVRO::SceneRoot::RunRestartResets();
  EXPECT_FALSE(TAVRO::SceneCardStory::ResumeData::data);
}

// The strip has places for 13 of the server's tabs: later ones are left out, and the last place
// stays Favorite's.
TEST_F(CardStoryAppTest, TabsPastThirteenNeverTakeFavoritesPlace) {
  OpenCardStories();
  auto stories = *TAVRO::Network::ResponseCache::Get<Api::CharacterGetCardStory>()->card_story;
  const auto first = stories.tab.ToVector();
  ASSERT_FALSE(first.empty());
  constexpr int kServerTabs = 15;
  std::vector<Shared<TAVRO::Network::Response::CardStory::Tab>> tabs;
  for (int i = 0; i < kServerTabs; ++i)
    tabs.push_back(first[static_cast<size_t>(i) % first.size()]);
  stories.tab = Array<Shared<TAVRO::Network::Response::CardStory::Tab>>(tabs);
  CardStoryData::Init(stories);
  CardStoryData::GetCardData(kCard)->responseCard->is_like = 1;
  const auto ids = [](const std::vector<Shared<TAVRO::SceneCardStory::Data::CardData>>& cards) {
    std::vector<int> found;
    for (const auto& card : cards) found.push_back(card->responseCard->card_id);
    return found;
  };
  const auto top = App()->TopVC();
  EXPECT_THAT(ids(top->GetCards(CardOrder::kFavoriteTab)), testing::ElementsAre(kCard));
  EXPECT_EQ(ids(top->GetCards(CardOrder::kFavoriteTab - 1)), ids(CardStoryData::Tabs()[12].cards));
}

// The trade with the fewest keys that still covers the shortfall, else the largest one.
TEST(CardStoryKeyTradeTest, ChoosesTheSmallestLineupReachingTheShortfall) {
  const auto choose = [](std::vector<int> lineups, int shortfall) {
    return TAVRO::SceneCardStory::SceneCardStory::ChooseLineup(std::move(lineups), shortfall,
                                                               [](int keys) { return keys; });
  };
  EXPECT_EQ(choose({5, 1, 2}, 2), 2);
  EXPECT_EQ(choose({5, 1, 2}, 1), 1);
  EXPECT_EQ(choose({5, 1, 2}, 9), 5);
  EXPECT_EQ(choose({1}, 2), 1);
  EXPECT_EQ(choose({}, 2), 0);
}

}  // namespace
}  // namespace CardStoryAppTests

namespace CardStorySortTests {
namespace {

using TAVRO::SceneCardStory::CardOrder;

class CardStorySortTest : public CardStoryTest {
 protected:
  void Choose(const char* filter, const char* sort, const char* button) {
    driver.Tap("Strip/Sort");
    driver.WaitFor("Modal_CardStorySort/Card/Ok");
    driver.Seconds(0.5f);
    driver.Tap(fmt::format("Modal_CardStorySort/Card/Filters/{}", filter));
    driver.Tap(fmt::format("Modal_CardStorySort/Card/Sorts/{}", sort));
    driver.Tap(fmt::format("Modal_CardStorySort/Card/{}", button));
    driver.WaitUntilGone("Modal_CardStorySort/Card/Ok");
    driver.Seconds(0.5f);
  }
};

// Cancel drops the choice; OK applies it, and the list turns into rows of small tiles of the
// owned cards, newest first.
TEST_F(CardStorySortTest, CancelDropsTheChoiceAndOkRebuildsTheListInSmallRows) {
  OpenCardStories();
  Choose("NoHave", "GetDesc", "Cancel");
  EXPECT_EQ(CardOrder::CurrentFilterType, CardOrder::FilterType::All);
  EXPECT_EQ(CardOrder::CurrentSortType, CardOrder::SortType::Recommend);
  Choose("Have", "GetDesc", "Ok");
  Shot("card_story_sorted");
  EXPECT_EQ(CardOrder::CurrentFilterType, CardOrder::FilterType::Have);
  EXPECT_EQ(CardOrder::CurrentSortType, CardOrder::SortType::GetDesc);
  EXPECT_TRUE(driver.IsVisible(ByText("Newest first")));
  EXPECT_TRUE(driver.IsVisible("RowAllSmall/Card1001"));
  EXPECT_FALSE(driver.IsVisible("RowLeftBig"));
}

}  // namespace
}  // namespace CardStorySortTests

namespace CardStoryAppTests {
namespace {

TEST_F(CardStoryAppTest, ATopViewWithoutItsStripAndListStillSelectsAndSlides) {
  const Ref<GameObject> view = ShowXml(R"(<Panel name="BareTop" anchor="fill">
      <SceneCardStory.Top.TopViewController detailViewOrig="#detail"/>
      <Include src="CardStory/DetailPage" id="detail"/>
    </Panel>)");
  const auto top = view->GetComponent<TAVRO::SceneCardStory::Top::TopViewController>();
  auto resume = MakeShared<TAVRO::SceneCardStory::ResumeData::Data>();
  resume->selectedTab = 3;
  const Coroutine prepare = Start(top->Prepare(resume, nullptr, nullptr));
  driver.WaitUntil([&] { return !prepare.IsRunning(); }, "the bare top");
  EXPECT_EQ(top->CurrentSelectTabIndex, 3);
  top->SelectRecommend();
  EXPECT_EQ(top->tabScrollPos(), 0);
}

}  // namespace
}  // namespace CardStoryAppTests
