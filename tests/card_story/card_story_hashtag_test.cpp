// The hashtag search by taps: from a card's detail into the cards sharing a tag, a found card's
// detail in front of them, a story played from there and the way back to the same search.
#include <gmock/gmock.h>

#include <set>

#include "card_story/hashtag/hashtag_view_controller.h"
#include "card_story/order/card_order.h"
#include "tests/card_story/card_story_test.h"

namespace CardStoryHashtagTests {
namespace {

using TAVRO::SceneCardStory::CardOrder;

/// The sample's tags (sample/card_story/master/master_card_story.json).
constexpr int kCard = 1001;      // #Backstage #Aurend; its first story opens at once
constexpr int kTramCard = 1002;  // #Tram #Corvash
constexpr int kBondCard = 1008;  // #Backstage #Aurend
constexpr const char* kBackstage = "#Backstage";
constexpr int kBackstageCards = 3;
constexpr int kDetail = 1;
constexpr int kHashtag = 2;

class CardStoryHashtagTest : public CardStoryTest {
 protected:
  static Ref<TAVRO::SceneCardStory::Hashtag::HashtagViewController> Search() {
    return App() ? App()->HashtagVC() : nullptr;
  }
  /// The search of a tag, from the detail of `cardId` on the list.
  void OpenSearch(int cardId, const std::string& tag) {
    OpenDetail(cardId);
    driver.Tap(fmt::format("CardDetail{}/Hashtags/{}", cardId, tag));
    WaitForSearch();
  }
  void WaitForSearch() {
    driver.WaitUntil([] { return CurrentSequence() == kHashtag && EventSystemInstance::Enabled(); },
                     "the search");
    driver.Seconds(0.5f);
  }
  void OpenFound(int cardId) {
    driver.Tap(fmt::format("Results/Card{}", cardId));
    driver.WaitUntil([] { return Search()->IsViewDetail() && EventSystemInstance::Enabled(); },
                     "the found card");
    driver.Seconds(0.5f);
  }
  /// The kinds of the rows that the top list under the search holds.
  static std::set<std::string> TopRows() {
    std::set<std::string> kinds;
    const auto content = App()->transform()->Find("Root/Top/Window/Page/List/Viewport/Content");
    for (const auto& row : content->children()) {
      if (row->gameObject()->activeSelf()) kinds.insert(row->gameObject()->name);
    }
    return kinds;
  }
  /// The list of found cards moves between the back and front layers of the search.
  std::string CountText() const {
    for (const char* layer : {"Back", "Front"}) {
      if (const auto count =
              Search()->transform()->Find(fmt::format("{}/Results/SearchRow/Band/Count", layer)))
        return count->gameObject()->GetComponent<Text>()->text;
    }
    return "";
  }
};

TEST_F(CardStoryHashtagTest, AHashtagFindsTheCardsSharingItAndBackReturnsToTheSameDetail) {
  OpenCardStories();
  OpenSearch(kCard, kBackstage);
  Shot("card_story_hashtag");
  // The detail underneath stops driving stills while the search covers it, and goes on after.
  EXPECT_FALSE(App()->TopVC()->CurrentDetail()->IsStillUpdatable);
  EXPECT_EQ(Search()->LastTag(), kBackstage);
  EXPECT_EQ(CountText(), fmt::format("Cards found: {}", kBackstageCards));
  EXPECT_TRUE(driver.IsVisible("Results/Card1008"));
  EXPECT_FALSE(driver.IsVisible(fmt::format("Results/Card{}", kTramCard)));
  driver.Tap("TitleBar/BackScreen/Back");
  driver.WaitUntil([] { return CurrentSequence() == kDetail && EventSystemInstance::Enabled(); },
                   "the detail again");
  driver.Seconds(0.5f);
  EXPECT_FALSE(Search()->gameObject()->activeSelf());
  EXPECT_TRUE(driver.IsVisible(fmt::format("CardDetail{}/Info/CardName", kCard)));
  EXPECT_TRUE(App()->TopVC()->CurrentDetail()->IsStillUpdatable);
}

TEST_F(CardStoryHashtagTest, AStoryPlayedFromAFoundCardComesBackToTheSearchAndItsDetail) {
  OpenCardStories();
  OpenSearch(kCard, "#Aurend");
  OpenFound(kBondCard);
  // A hashtag tapped in a found card's detail searches again, and the detail makes way.
  driver.Tap(fmt::format("Front/CardDetail{}/Hashtags/{}", kBondCard, kBackstage));
  driver.WaitUntil([] { return Search()->LastTag() == kBackstage && !Search()->IsViewDetail(); },
                   "the new search");
  driver.Seconds(0.5f);
  EXPECT_EQ(CountText(), fmt::format("Cards found: {}", kBackstageCards));
  // The back key closes the detail in front and stays in the search.
  OpenFound(kCard);
  driver.Back();
  driver.WaitUntil([] { return !Search()->IsViewDetail(); }, "the list of found cards");
  driver.Seconds(0.5f);
  EXPECT_EQ(CurrentSequence(), kHashtag);
  OpenFound(kCard);
  Shot("card_story_hashtag_detail");
  TapStory(kCard, 1);
  ReadStoryBack();
  WaitForSearch();
  driver.WaitUntil([] { return Search()->IsViewDetail(); }, "the found card again");
  EXPECT_EQ(Search()->LastTag(), kBackstage);
  EXPECT_EQ(CountText(), fmt::format("Cards found: {}", kBackstageCards));
  EXPECT_TRUE(
      driver.IsVisible(fmt::format("Front/CardDetail{}/Info/Stories/Story1/More/Read", kCard)));
  // Back from the search leaves for the detail it was opened from.
  driver.Back();
  driver.Seconds(0.5f);
  driver.Back();
  driver.WaitUntil([] { return CurrentSequence() == kDetail; }, "the first detail");
}

TEST_F(CardStoryHashtagTest, ATypedSearchThatFindsNothingSaysSoAndTheTopButtonGoesHome) {
  OpenCardStories();
  OpenSearch(kCard, kBackstage);
  driver.Tap("SearchRow/Band/Search");
  for (int i = 0; i < 12; ++i) driver.PressKey(Key::Backspace);
  driver.Type("#Nowhere");
  driver.PressKey(Key::Return);
  driver.WaitUntil([] { return Search()->LastTag() == "#Nowhere"; }, "the search");
  driver.Seconds(0.3f);
  EXPECT_EQ(CountText(), "Cards found: 0");
  EXPECT_TRUE(driver.IsVisible(ByText("No card stories here yet.")));
  driver.Tap("Results/Window/ToTop");
  driver.WaitUntil([] { return CurrentSequence() == 0 && !App()->TopVC()->IsOpenDetail(); },
                   "the top list");
  EXPECT_EQ(App()->TopVC()->CurrentSelectTabIndex, 0);
}

TEST_F(CardStoryHashtagTest, ASortChangeRebuildsTheFoundCardsInSmallRows) {
  OpenCardStories();
  OpenSearch(kCard, kBackstage);
  driver.Tap("Results/SearchRow/Sort");
  driver.WaitFor("Modal_CardStorySort/Card/Ok");
  driver.Seconds(0.5f);
  driver.Tap("Modal_CardStorySort/Card/Sorts/GetDesc");
  driver.Tap("Modal_CardStorySort/Card/Ok");
  driver.WaitUntilGone("Modal_CardStorySort/Card/Ok");
  driver.Seconds(0.5f);
  EXPECT_EQ(CardOrder::CurrentSortType, CardOrder::SortType::GetDesc);
  EXPECT_TRUE(driver.IsVisible("Results/RowAllSmall/Card1001"));
  EXPECT_FALSE(driver.IsVisible("Results/RowLeftBig"));
  EXPECT_TRUE(driver.IsVisible(ByText("Newest first")));
  // The top list underneath follows the same sort.
  EXPECT_THAT(TopRows(), testing::ElementsAre("RowAllSmall"));
}

}  // namespace
}  // namespace CardStoryHashtagTests
