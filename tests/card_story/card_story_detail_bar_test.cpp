// A card bar of the detail by taps: the order of the bars, the animated still of the bar that
// settles in the middle, the favourite, the share button and the bond list.
#include <gmock/gmock.h>

#include "card_story/still/still_manager.h"
#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"
#include "net/api/card.h"
#include "platform/share/share.h"
#include "tests/card_story/card_story_test.h"

namespace CardStoryDetailBarTests {
namespace {

namespace Api = TAVRO::Network::Api;
using OrbisUtil::Share::Share;
using TAVRO::SceneCardStory::CardOrder;
using TAVRO::SceneCardStory::Data::CardStoryData;

/// The sample's cards (sample/card_story/master/master_card_story.json).
constexpr int kStillCard = 1016;  // the one whose card has an animated still, "c016"
constexpr int kPlainCard = 1001;
constexpr int kMemoryCard = 2001;

class CardStoryDetailBarTest : public CardStoryTest {
 protected:
  static Ref<GameObject> Still(int cardId) {
    const auto bar = GameObject::Find(fmt::format("CardDetail{}", cardId));
    const auto still = bar ? bar->transform()->Find("Art/StillMask/Still") : nullptr;
    return still ? still->gameObject() : nullptr;
  }
  static bool IsStillShown(int cardId) {
    const auto still = Still(cardId);
    return still && still->activeSelf();
  }
  static std::string LoadedStill() {
    const auto& manager = App()->StillManagerOf();
    return manager ? manager->LoadedCardCode() : "";
  }
  /// The cards of the bars on the detail page in front, from the top down.
  static std::vector<int> BarOrder() {
    std::vector<std::pair<float, int>> bars;
    for (const auto& bar : App()->TopVC()->CurrentDetail()->Pool().All()) {
      if (bar && bar->gameObject()->activeSelf() && bar->Card())
        bars.emplace_back(-bar->transform()->anchoredPosition.y,
                          bar->Card()->responseCard->card_id);
    }
    std::ranges::sort(bars);
    std::vector<int> ids;
    for (const auto& [depth, id] : bars) ids.push_back(id);
    return ids;
  }
  static std::string Likes(int cardId) {
    return TAVRO::Localize::LocalizeManager::FormatPlural(
        "CARDSTORY_DETAIL_LIKE", CardStoryData::GetCardData(cardId)->responseCard->good_count);
  }
};

// The chosen card leads even where the list's order puts it last; the others follow that order.
TEST_F(CardStoryDetailBarTest, TheChosenCardLeadsAndTheOthersFollowTheListsOrder) {
  OpenCardStories();
  OpenDetail(kStillCard);
  std::vector<int> expected{kStillCard};
  for (const auto& card :
       CardOrder::Sort(CardStoryData::TabRecommend().cards, CardOrder::CurrentSortType)) {
    if (card->responseCard->card_id != kStillCard) expected.push_back(card->responseCard->card_id);
  }
  const auto shown = BarOrder();
  ASSERT_FALSE(shown.empty());
  EXPECT_THAT(shown, testing::ElementsAreArray(expected.begin(),
                                               expected.begin() + static_cast<long>(shown.size())));
}

TEST_F(CardStoryDetailBarTest, TheFavouriteCountsALikeListsTheCardOnFavoriteAndTakesItBack) {
  OpenCardStories();
  OpenDetail(kPlainCard);
  const int likes = CardStoryData::GetCardData(kPlainCard)->responseCard->good_count;
  server.ForgetReceived();
  driver.Tap(fmt::format("CardDetail{}/Info/Favorite", kPlainCard));
  driver.WaitUntil([this] { return server.Count("card/onStoryFavorite") == 1; }, "the like");
  EXPECT_EQ(server.LastBody<Api::CardOnStoryFavorite>().card_id, kPlainCard);
  EXPECT_EQ(CardStoryData::GetCardData(kPlainCard)->responseCard->good_count, likes + 1);
  EXPECT_TRUE(driver.IsVisible(ByText(Likes(kPlainCard))));
  WaitForTapSparkles();
  Shot("card_story_favourite");

  driver.Tap("TitleBar/BackScreen/Back");
  driver.WaitUntil([] { return CurrentSequence() == 0 && EventSystemInstance::Enabled(); },
                   "the list");
  driver.Tap("Tabs/Tab14");
  driver.WaitUntil([] { return App()->TopVC()->CurrentSelectTabIndex == CardOrder::kFavoriteTab; },
                   "the favourites");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(fmt::format("RowAllSmall/Card{}", kPlainCard)));
  EXPECT_FALSE(driver.IsVisible(fmt::format("Card{}", kStillCard)));

  driver.Tap(fmt::format("RowAllSmall/Card{}", kPlainCard));
  driver.WaitUntil([] { return CurrentSequence() == 1 && EventSystemInstance::Enabled(); },
                   "the favourite's detail");
  driver.Seconds(0.3f);
  driver.Tap(fmt::format("CardDetail{}/Info/Favorite", kPlainCard));
  driver.WaitUntil([this] { return server.Count("card/offStoryFavorite") == 1; }, "the unlike");
  EXPECT_EQ(server.LastBody<Api::CardOffStoryFavorite>().card_id, kPlainCard);
  EXPECT_EQ(CardStoryData::GetCardData(kPlainCard)->responseCard->good_count, likes);
  EXPECT_TRUE(driver.IsVisible(ByText(Likes(kPlainCard))));
  // Back on Favorite, with no favourite left.
  driver.Tap("TitleBar/BackScreen/Back");
  driver.WaitUntil([] { return CurrentSequence() == 0 && EventSystemInstance::Enabled(); },
                   "the empty favourites");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("Tap a heart to keep a card here.")));
  EXPECT_FALSE(driver.IsVisible(ByText("No card stories here yet.")));
}

// A memory card belongs to the troupe: its mark for a face, the memories' name, and no bond.
TEST_F(CardStoryDetailBarTest, AMemoryCardShowsTheTroupesMarkAndNoBond) {
  OpenCardStories();
  OpenDetail(kMemoryCard);
  const auto part = [](int cardId, const char* path) {
    const auto bar = GameObject::Find(fmt::format("CardDetail{}", cardId));
    return bar->transform()->Find(fmt::format("Info/Character/{}", path))->gameObject();
  };
  EXPECT_TRUE(part(kMemoryCard, "Face/Memory")->activeSelf());
  EXPECT_FALSE(part(kMemoryCard, "Bonds")->activeSelf());
  EXPECT_EQ(part(kMemoryCard, "CharaName")->GetComponent<Text>()->text,
            TAVRO::Localize::LocalizeManager::Get("CARDSTORY_MORTIMES"));
  // A character's card below it, from the same pool, has its bond and no mark.
  const auto next = BarOrder();
  ASSERT_GE(next.size(), 2u);
  EXPECT_FALSE(part(next[1], "Face/Memory")->activeSelf());
  EXPECT_TRUE(part(next[1], "Bonds")->activeSelf());
}

TEST_F(CardStoryDetailBarTest, TheBarThatSettlesInTheMiddlePlaysItsStillAndLeavingItUnloadsIt) {
  OpenCardStories();
  OpenDetail(kStillCard);
  driver.WaitUntil([] { return IsStillShown(kStillCard); }, "the still");
  EXPECT_EQ(LoadedStill(), "c016");
  driver.Seconds(0.5f);
  Shot("card_story_still");
  // On to the next bar, a card without a still: nothing changes until it has settled for half a
  // second; then the still fades out, its bundle goes, and none plays.
  DragUp(fmt::format("CardDetail{}", kStillCard), 400, 0.2f);
  driver.Frames(2);
  driver.Release();
  driver.Seconds(0.1f);
  EXPECT_EQ(LoadedStill(), "c016");
  EXPECT_TRUE(IsStillShown(kStillCard));
  driver.Seconds(1);
  EXPECT_FALSE(IsStillShown(kStillCard));
  EXPECT_EQ(LoadedStill(), "");
}

// The app goes while the still's bundle is still on its way: the load stops with it, and nothing
// is left loaded once the bundle would have come.
TEST_F(CardStoryDetailBarTest, LeavingTheAppWhileAStillLoadsLeavesNoStillBundleBehind) {
  OpenCardStories();
  server.Fail("Android/still/c016_0", Fault::Stall());
  OpenDetail(kStillCard);
  driver.WaitUntil([] { return LoadedStill() == "c016"; }, "the still's load");
  driver.Tap("Header/HeaderCommon/Home");
  WaitForHome();
  server.Recover();
  driver.Seconds(2);
  EXPECT_FALSE(AssetBundles::Manager::GetLoadedAssetbundle("still/c016_0"));
}

TEST_F(CardStoryDetailBarTest, WithStillsSwitchedOffNoStillLoads) {
  TAVRO::Data::SaveData::Instance().userData.SetIsStillOn(false);
  OpenCardStories();
  OpenDetail(kStillCard);
  driver.Seconds(1.5f);
  EXPECT_EQ(LoadedStill(), "");
  EXPECT_FALSE(IsStillShown(kStillCard));
}

TEST_F(CardStoryDetailBarTest, APlainCardSharesItsPictureAtOnceAStillCardAsksFirst) {
  OpenCardStories();
  OpenDetail(kPlainCard);
  driver.Tap(fmt::format("CardDetail{}/Info/Share", kPlainCard));
  driver.WaitUntil([] { return !Share::LastShared().empty() && Share::IsFinished(); },
                   "the shared picture");
  EXPECT_FALSE(driver.IsVisible(ByText("What would you like to share?")));
  driver.Tap("TitleBar/BackScreen/Back");
  driver.WaitUntil([] { return CurrentSequence() == 0; }, "the list");
  driver.Seconds(0.5f);

  const auto before = Share::LastShared();
  OpenDetail(kStillCard);
  driver.Tap(fmt::format("CardDetail{}/Info/Share", kStillCard));
  driver.WaitFor(ByText("What would you like to share?"));
  driver.Seconds(0.5f);
  Shot("card_story_share_choice");
  driver.Tap(ByText("Cancel"));
  driver.WaitUntilGone(ByText("What would you like to share?"));
  driver.Seconds(0.5f);
  EXPECT_EQ(Share::LastShared(), before);
  EXPECT_TRUE(EventSystemInstance::Enabled());
}

TEST_F(CardStoryDetailBarTest, TheBondListButtonOpensTheBondsAndIsTintedWhileTheyShow) {
  OpenCardStories();
  OpenDetail(kPlainCard);
  const auto tint = [] {
    const auto bar = GameObject::Find(fmt::format("CardDetail{}", kPlainCard));
    return bar->transform()->Find("Info/BondsList/Tint")->gameObject()->GetComponent<Text>()->color;
  };
  const Color before = tint();
  driver.Tap(fmt::format("CardDetail{}/Info/BondsList", kPlainCard));
  driver.WaitFor("BondsLayer/BondsList/Sheet/Title");
  driver.Seconds(0.5f);
  Shot("card_story_bonds");
  EXPECT_NE(tint(), before);
  driver.Back();
  driver.WaitUntilGone("BondsLayer/BondsList/Sheet/Title");
  driver.Seconds(0.3f);
  EXPECT_EQ(tint(), before);
  // The back key closed the panel, not the detail.
  EXPECT_EQ(CurrentSequence(), 1);
}

}  // namespace
}  // namespace CardStoryDetailBarTests
