// The product card against the sample's master data: what it says a lineup gives, and a card
// whose collection is unknown.
#include <gmock/gmock.h>

#include "core/time/game_timer.h"
#include "net/api/shop.h"
#include "net/meta_data_manager.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/ui/product_ui.h"
#include "tests/shop/shop_test.h"

namespace {

using TAVRO::Network::ResponseCache;
using TAVRO::Shop::UI::ProductUI;

constexpr int kNoctaPouch = 1102;  // 300 Nocta for money.

class ProductCardRewardsTest : public ShopTest {
 protected:
  void SetUp() override {
    StartSessionWithTexts();
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
    Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, true, true));
  }

  Ref<ProductUI> Card(Shared<ProductUI::Lineup> lineup, Shared<ProductUI::MasterLineup> master,
                      std::string_view cardTemplate = "Touch/ProductCard") {
    const Ref<GameObject> made =
        UIBase::Instantiate(Resources::Require<GameObject>(cardTemplate), Stage());
    const auto card = made->GetComponent<ProductUI>();
    card->Init(std::move(lineup), std::move(master), {kNoOwner, [this] { ++taps; }}, false, false);
    return card;
  }

  struct Offer {
    Shared<ProductUI::Lineup> lineup;
    Shared<ProductUI::MasterLineup> master;
  };
  /// A shown lineup that sells nothing yet, for 10 of item 1.
  static Offer PricedOffer(int lineupId, std::string title) {
    auto master = MakeShared<ProductUI::MasterLineup>();
    master->lineup_id = lineupId;
    master->lineup_title = std::move(title);
    master->cost_type = ToInt(TAVRO::Network::ShopCostType::Item);
    master->cost_item_id = 1;
    master->cost_count = 10;
    auto lineup = MakeShared<ProductUI::Lineup>();
    lineup->id = lineupId;
    lineup->is_display = 1;
    return {lineup, master};
  }

  /// A card that sells nothing but the collection `collectionId`, named `title`.
  Ref<ProductUI> CollectionCard(int collectionId, std::string title = "A keepsake") {
    const Offer offer = PricedOffer(99000 + collectionId % 1000, std::move(title));
    auto reward = MakeShared<ProductUI::MasterLineup::RewardCollection>();
    reward->collection_id = collectionId;
    offer.master->reward_collection.Add(reward);
    return Card(offer.lineup, offer.master);
  }

  /// A card that sells nothing but `count` of the item `itemId`.
  Ref<ProductUI> ItemCard(int itemId, int count,
                          std::string_view cardTemplate = "Touch/ProductCard") {
    const Offer offer = PricedOffer(98000 + itemId % 1000, "A pack");
    auto reward = MakeShared<ProductUI::MasterLineup::RewardItem>();
    reward->item_id = itemId;
    reward->count = count;
    offer.master->reward_item.Add(reward);
    return Card(offer.lineup, offer.master, cardTemplate);
  }

  int taps = 0;
};

TEST_F(ProductCardRewardsTest, APaidCurrencyPackSaysHowManyInThePlural) {
  const auto list = ResponseCache::Get<TAVRO::Network::Api::ShopGetList>();
  Card(list->GetLineup(kNoctaPouch, false), ResponseCache::Tables().GetLineupMaster(kNoctaPouch));
  driver.Frames(2);
  EXPECT_TRUE(driver.IsVisible(ByText(
      Format(TAVRO::Localize::LocalizeManager::Get("SHOP_PRODUCT_REWARD_NUM_2", true), 300))));
}

// A collection the master data does not know stops the card after its amount: the card is shown,
// but what it would sell cannot be named, so its buy button does nothing.
TEST_F(ProductCardRewardsTest, ACollectionRewardWithoutItsRowIsNotSold) {
  CollectionCard(987654, "A lost keepsake");
  EXPECT_TRUE(driver.IsVisible(ByText("A lost keepsake")));
  driver.Tap("ProductCard/Buy");
  EXPECT_EQ(taps, 0);
}

// Costumes, backgrounds, player icons and frames show their own picture, not only a kind's icon.
TEST_F(ProductCardRewardsTest, ACollectionRewardShowsItsOwnPicture) {
  // Backgrounds come from their bundles.
  WaitForManifest();
  struct Case {
    int collectionId;
    const char* picture;  // the part of the card that holds it
  };
  for (const Case& c :
       {Case{40101, "Root/Icon/Picture"}, Case{50005, "Root/Icon/Still/StillImage"},
        Case{70009, "Root/Icon/UserIcon/UserIconImage"}, Case{110004, "Root/Icon/Picture"}}) {
    SCOPED_TRACE(c.collectionId);
    const Ref<ProductUI> card = CollectionCard(c.collectionId);
    const Ref<Transform> part = card->transform()->Find(c.picture);
    ASSERT_TRUE(part);
    const auto image = part->gameObject()->GetComponent<RawImage>();
    driver.WaitUntil([&] { return image->texture && part->gameObject()->activeInHierarchy(); },
                     c.picture);
    Shot(Format("shop_collection_{0}", c.collectionId));
    Destroy(card->gameObject());
    driver.Frames(1);
  }
}

// The exchange tab's card for a card's fragments shows that card's art with its piece mark, not the
// empty picture of an item.
TEST_F(ProductCardRewardsTest, AFragmentShowsItsCardsArtOnTheExchangeTab) {
  constexpr int kFragment = 11017;
  WaitForManifest();
  const Ref<ProductUI> card = ItemCard(kFragment, 1, "Shop/Item_Bar_S");
  const Ref<Transform> parts = card->transform()->Find("Root/Icon/Parts/PartsIcon");
  ASSERT_TRUE(parts) << "no fragment picture on the card";
  // The card's art is the parts icon's first picture; the rest are marks.
  const auto art = parts->gameObject()->GetComponentInChildren<RawImage>(true);
  ASSERT_TRUE(art);
  driver.WaitUntil([&] { return art->texture && parts->gameObject()->activeInHierarchy(); },
                   "the card's art");
  Shot("shop_fragment_card");
}

// A tap on the card's picture opens what fits its reward: a costume and a plain item the item
// dialog (an item with its own name), another collection the collection dialog, card parts their
// own detail.
TEST_F(ProductCardRewardsTest, ATapOnThePictureOpensTheDetailsOfItsKindOfReward) {
  constexpr int kFragment = 11016;
  struct Case {
    std::function<Ref<ProductUI>()> card;
    const char* dialog;
    const char* text;  // shown in the dialog, when not empty
  };
  const Case cases[] = {
      {[&] { return CollectionCard(40101); }, "Modal_Details_Item", ""},
      {[&] { return CollectionCard(50005); }, "Modal_Details_Item_2", ""},
      {[&] { return ItemCard(kFragment, 1); }, "Modal_Card_Parts", ""},
      {[&] { return ItemCard(1, 10); }, "Modal_Details_Item", "Nocta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    const Ref<ProductUI> card = c.card();
    driver.Frames(2);
    driver.Tap("ProductCard/Root/Icon");
    driver.WaitFor(c.dialog);
    for (const char* other : {"Modal_Details_Item", "Modal_Details_Item_2", "Modal_Card_Parts"})
      if (std::string_view(other) != c.dialog) EXPECT_FALSE(driver.IsVisible(other)) << other;
    if (*c.text) EXPECT_TRUE(driver.IsVisible(ByText(c.text)));
    Shot(Format("shop_detail_{0}", c.dialog));
    Destroy(GameObject::Find(c.dialog));
    Destroy(card->gameObject());
    driver.Frames(2);
  }
}

// A still names its character by his face; a moving background carries the movie mark.
TEST_F(ProductCardRewardsTest, AStillShowsItsCharactersFaceAndAMovingBackgroundItsMovieMark) {
  struct Case {
    int collectionId;
    bool face, movie;
  };
  for (const Case& c : {Case{100101, true, false}, Case{50005, false, true},
                        Case{50001, false, false}, Case{40101, false, false}}) {
    SCOPED_TRACE(c.collectionId);
    const Ref<ProductUI> card = CollectionCard(c.collectionId);
    driver.Frames(2);
    const auto shown = [&](const char* path) {
      const Ref<Transform> part = card->transform()->Find(path);
      return part && part->gameObject()->activeInHierarchy();
    };
    // The face shows once its picture is in.
    if (c.face)
      driver.WaitUntil([&] { return shown("Root/Icon/IconChara/StillIcon"); }, "the face");
    EXPECT_EQ(shown("Root/Icon/IconChara"), c.face) << "no face for a reward of no one's kind";
    EXPECT_EQ(shown("Root/Icon/MovieMark"), c.movie);
    if (c.face || c.movie) Shot(Format("shop_collection_marks_{0}", c.collectionId));
    Destroy(card->gameObject());
    driver.Frames(1);
  }
}

// A limited lineup counts down what is left to buy; bought out it leaves the list, unless it closes
// at a set time: then it stays, says it is sold out and cannot be bought.
TEST_F(ProductCardRewardsTest, ALimitedLineupCountsDownThenLeavesOrSaysSoldOut) {
  constexpr int kLimit = 3;
  const struct {
    int bought;
    bool closes, shown, soldOut, buyable;
  } cases[] = {
      {1, false, true, false, true},
      {kLimit, false, false, false, false},
      {kLimit, true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bought + (c.closes ? 10 : 0));
    const Offer offer = PricedOffer(99100, "Three a visit");
    offer.master->limit_count = kLimit;
    const auto& lineup = offer.lineup;
    lineup->buy_count = c.bought;
    if (c.closes) {
      lineup->close = TAVRO::Network::Response::FormatServerDate(TAVRO::App::GameTimer::Now() +
                                                                 TimeSpan::FromHours(30));
    }
    const Ref<ProductUI> card = Card(offer.lineup, offer.master, "Shop/Item_Bar_L");
    driver.Frames(2);
    EXPECT_EQ(driver.IsVisible("Item_Bar_L/Root"), c.shown);
    if (c.shown) {
      EXPECT_EQ(driver.IsVisible("Item_Bar_L/Root/SoldOut"), c.soldOut);
      EXPECT_EQ(driver.IsTappable("Item_Bar_L/Root/Buy"), c.buyable);
    }
    if (c.buyable) EXPECT_TRUE(driver.IsVisible(ByText("2 left to buy")));
    Destroy(card->gameObject());
    driver.Frames(1);
  }
}

// A card made without its master lineup was never filled in: a refresh leaves it hidden rather
// than pricing and offering it.
TEST_F(ProductCardRewardsTest, ACardWithoutItsMasterLineupStaysHiddenOnRefresh) {
  const auto list = ResponseCache::Get<TAVRO::Network::Api::ShopGetList>();
  const Ref<ProductUI> card = Card(list->GetLineup(kNoctaPouch, false), nullptr, "Shop/Item_Bar_L");
  card->UpdateInfo();
  driver.Frames(2);
  EXPECT_FALSE(driver.IsVisible("Item_Bar_L/Root"));
  EXPECT_EQ(card->LineupMaster(), nullptr);
}

// A card that sells one of an item counts what the player holds up to the new count a second
// after a refresh: one bought is one away, so the count shows it at once rather than a second on.
TEST_F(ProductCardRewardsTest, OneMoreHeldShowsAtTheFirstStepOfTheCount) {
  const auto list = ResponseCache::Get<TAVRO::Network::Api::ShopGetList>();
  Shared<ProductUI::Lineup> single;
  for (const auto& shop : list->shop->list)
    for (const auto& lineup : shop->lineup)
      if (!single && lineup->reward_item.size() == 1 && lineup->reward_item[0]->count == 1 &&
          ResponseCache::Tables().GetLineupMaster(lineup->id))
        single = lineup;
  ASSERT_TRUE(single);
  const int itemId = single->reward_item[0]->item_id;
  SetServerCount(itemId, 4);
  Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, true, true));
  const auto fresh =
      ResponseCache::Get<TAVRO::Network::Api::ShopGetList>()->GetLineup(single->id, false);
  const Ref<ProductUI> card =
      Card(fresh, ResponseCache::Tables().GetLineupMaster(single->id), "Shop/Item_Bar_L");
  driver.Frames(2);
  ASSERT_TRUE(driver.IsVisible(ByText(ProductUI::HaveItemText(4))));

  SetServerCount(itemId, 5);
  Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, true, true));
  card->UpdateInfo();
  driver.Seconds(1);
  int frames = 0;
  while (!driver.IsVisible(ByText(ProductUI::HaveItemText(5))) && frames < 90) {
    driver.Frames(1);
    ++frames;
  }
  EXPECT_LE(frames, 3);
}

constexpr int kEarnedCoinItem = 3;
constexpr int kGiftCoinItem = 991;  // Only in this world: coins given away, not earned.

/// A world with a second kind of soft currency.
class ProductCardGiftCoinsTest : public ProductCardRewardsTest {
 protected:
  void SetUp() override {
    StartSessionWithTexts();
    OnServer([](devserver::Call& call) {
      AddMasterItem(call, kGiftCoinItem, "coin", TAVRO::Network::ItemType::Virtual, "Gift Coin");
    });
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
  }
};

// What the player holds is counted for the one item the card sells: the other kind of soft
// currency the player also holds is not added to it.
TEST_F(ProductCardGiftCoinsTest, TheCountHeldIsThatOfTheItemSoldAlone) {
  SetServerCount(kEarnedCoinItem, 5);
  SetServerCount(kGiftCoinItem, 7);
  Run(TAVRO::Shop::ApiManager::ShopGetList(nullptr, true, true));
  const Offer offer = PricedOffer(98991, "A gift coin");
  auto reward = MakeShared<ProductUI::MasterLineup::RewardItem>();
  reward->item_id = kGiftCoinItem;
  reward->count = 1;
  offer.master->reward_item.Add(reward);
  offer.lineup->reward_item.Add(MakeShared<ProductUI::Lineup::RewardItem>(*reward));
  Card(offer.lineup, offer.master, "Shop/Item_Bar_L");
  driver.Frames(2);
  EXPECT_TRUE(driver.IsVisible(ByText(ProductUI::HaveItemText(7))));
}

}  // namespace
