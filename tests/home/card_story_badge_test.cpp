/*
 * Checks how card stories are gathered from the master tables and the server's answer: which cards
 * are listed, in which tab and order, when a story can be opened and how a card names itself. The
 * constructor loads the master data first and then the answer, which CardStoryData keeps for its
 * static getters. The tests read that shared data, and the badge test adds the character's level
 * to it.
 */
#include "content/bundles/utility.h"
#include "data/cards/card_story_data.h"
#include "data/characters/character_manager.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using SceneCardStory::Data::CardStoryData;

class CardStoryBadgeTest : public StoreTest {
 protected:
  CardStoryBadgeTest() {
    SetMaster(
        "{'master_card_story':{'list':["
        "{'card_id':1,'card_type':1,'story':[{'id':11,'character':[{'id':1,'need_ll':3}]},"
        "  {'id':12,'cost_item_count':1}]},"
        "{'card_id':3,'card_type':1,'story':[{'id':31}]},"
        "{'card_id':9,'card_type':2,'story':[{'id':91}]}]},"
        "'master_chara_card':{'list':[{'card_id':1,'card_code':'abc1','card_name':'Lead'}]},"
        "'master_memory_card':{'list':[{'card_id':9,'card_code':'m9','card_name':'Encore'}]}}");
    // Card 404 has no row in the master stories, and the cards and tabs arrive out of sort_no
    // order, so both the filter and the sorting show in the results.
    CardStoryData::Init(Parse<Response::CardStory>(
        "{'list':["
        "{'card_id':1,'card_type':1,'character_id':1,'sort_no':3,'story':["
        "  {'id':11,'is_get':0,'need_card':[{'id':1,'is_get':1}]},{'id':12}]},"
        "{'card_id':404,'card_type':1,'character_id':1,'sort_no':1,'story':[{'id':4041}]},"
        "{'card_id':9,'card_type':2,'character_id':2,'sort_no':2,'story':[{'id':91,'is_get':1}]},"
        "{'card_id':3,'card_type':1,'character_id':2,'sort_no':1,'story':[{'id':31,'is_get':1}]}],"
        "'tab':[{'character_id':1,'card_type':1,'sort_no':2},{'card_type':2,'sort_no':1}]}"));
  }
  static void SetBond(int level) {
    // Doubled braces are fmt's way to write one: level 3 gives {'list':[{'id':1,'ll':3}]}.
    CharacterManager::Set(
        Parse<Response::Character>(fmt::format("{{'list':[{{'id':1,'ll':{}}}]}}", level)));
  }
  static std::vector<int> CardIds(
      const std::vector<Shared<SceneCardStory::Data::CardData>>& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card->responseCard->card_id);
    return ids;
  }
};

TEST_F(CardStoryBadgeTest, CardsWithoutAMasterStoryAreLeftOutAndTabsKeepTheirOrder) {
  EXPECT_THAT(CardIds(CardStoryData::All()), ElementsAre(3, 9, 1)) << "by sort_no";
  ASSERT_EQ(CardStoryData::Tabs().size(), 2u);
  EXPECT_THAT(CardIds(CardStoryData::Tabs()[0].cards), ElementsAre(9)) << "the memory cards";
  // Card 3 is also of type 1 but belongs to character 2, who has no tab here, so it appears in the
  // full and recommended lists alone.
  EXPECT_THAT(CardIds(CardStoryData::Tabs()[1].cards), ElementsAre(1)) << "character 1's cards";
  EXPECT_THAT(CardIds(CardStoryData::TabRecommend().cards), ElementsAre(3, 9, 1));
}

TEST_F(CardStoryBadgeTest, TheBadgeWaitsForTheBondLevelTheFirstStoryNeeds) {
  // Card 1 alone can raise the badge, as the first stories of 3 and 9 are already open. Its story
  // 11 has the card it needs and lacks only level 3 with character 1.
  SetBond(2);
  EXPECT_FALSE(CardStoryData::IsBadge()) << "one level short";
  SetBond(3);
  EXPECT_TRUE(CardStoryData::IsBadge());
  EXPECT_TRUE(CardStoryData::GetCardData(1)->IsOpenable1());
  EXPECT_FALSE(CardStoryData::GetCardData(3)->IsOpenable1()) << "its first story is open already";
}

TEST_F(CardStoryBadgeTest, ACardNamesItselfFromItsMasterRowOwnedOrNot) {
  const auto lead = CardStoryData::GetCardData(1);
  EXPECT_EQ(lead->CardName(), "Lead");
  EXPECT_EQ(lead->CardCode(), "abc1");
  EXPECT_FALSE(lead->IsHave());
  EXPECT_EQ(lead->GetNo(), 0) << "not owned";
  EXPECT_EQ(CardStoryData::GetCardData(9)->CardName(), "Encore") << "a memory card";
  EXPECT_EQ(CardStoryData::GetCardData(3)->CardName(), "") << "no master row";
  using SceneCardStory::Data::CardData;
  EXPECT_EQ(CardData::PictureNameOf("abc1"), "CardStory_abc1");
  EXPECT_EQ(CardData::PictureNameOf("12"), "CardStory_12") << "a code is text, not a number";
  EXPECT_EQ(AssetBundle::Utility::GetCardStoryAssetBundleName(CardData::PictureNameOf("abc1")),
            "cardstory/cardstory_abc1");
}

}  // namespace
}  // namespace TAVRO::Data
