/*
 * Exercises the card and team stores on a small master: growth by level, sorting and filtering,
 * fragments, team power, recommended teams, card stories and the order of character names. The
 * fixture loads the master rows first and the player's cards after them, since a card is kept only
 * if it has a master row. The stores are reached through static functions, so a test changes
 * shared state, and some lists even reorder the store itself.
 */
#include "data/cards/card_data_manager.h"
#include "data/cards/card_order.h"
#include "data/cards/card_story_data.h"
#include "data/teams/select_data.h"
#include "data/teams/team_data_manager.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using Sort = CardDataManager::CardSortType;

class CardStoreTest : public StoreTest {
 protected:
  CardStoreTest() {
    SetMaster(R"({'master_card_lv':{'normal_parameter_cap':70},
      'master_battle_type':{'list':[{'id':1,'sin_rank_id':1,'main_rate':120,'sub_rate':110,'other_rate':100}]},
      'master_chara_card':{'list':[
        {'card_id':1,'chara_id':1,'rarity':3,'param_lust':100,'max_param_lust':1100},
        {'card_id':2,'chara_id':1,'rarity':4,'type_pride':1,'type_wrath':1},
        {'card_id':3,'chara_id':2,'rarity':3,'is_anime':1,'sort_no':5}]},
      'master_memory_card':{'list':[{'card_id':9,'rarity':1}]},
      'master_fragment':{'list':[{'item_id':71,'card_id':1,'card_type':1,'need_num':10},
                                 {'item_id':72,'card_id':2,'card_type':1,'need_num':10}]}})");
    // Card 404 has no master row and is left out, so the store holds three cards. Cards 1 and 2
    // belong to the same character.
    CardDataManager::SetCard(Parse<Response::CharaCard>(R"({'list':[
      {'card_id':1,'level':30,'param_lust':500},{'card_id':2,'level':10,'param_pride':1000},
      {'card_id':3,'level':20,'param_envy':200},{'card_id':404}]})"));
  }

  static int CardId(const CardData& card) { return card.row().card_id; }
  static std::vector<int> List(Sort sort, bool isAsc, std::vector<int> rarities = {},
                               std::vector<int> sins = {}) {
    return Each(CardDataManager::GetCharaCardList(sort, isAsc, rarities, sins, false), CardId);
  }
};

// The cap of 70 gives the first 30 levels 700 of the 1000 points of growth, at 24 whole points a
// level: 100 + 29 x 24 is 796. The second stage starts from the full 800 and adds 10 a level, so
// level 31 has 810 and the rounding loss is gone. Level 61 simply goes on to 1110.
TEST_F(CardStoreTest, ParametersGrowInTwoStages) {
  const int lust = ToInt(Network::SinsType::lust);
  for (const auto [level, value] :
       {std::pair{1, 100}, {2, 124}, {30, 796}, {31, 810}, {59, 1090}, {60, 1100}, {61, 1110}}) {
    EXPECT_EQ(CardDataManager::GetCharaCardByCardID(1)->GetLevelParam(lust, level), value) << level;
  }
  // Without the player's row the value comes from the master alone, so the stored 500 plays no
  // part. An unknown card still gives an object, with a total of 0.
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID_NoUser(1, 31)->totalParam(), 810);
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID_NoUser(404, 31)->totalParam(), 0);
  // A last argument of 0 gives the starting value.
  EXPECT_EQ(CardDataManager::LevelBaseParam(100, 1100, 5, 0), 100);
}

// The new row gets a new entry at the same index, so the order stays. Whoever holds the old entry
// keeps seeing level 10 and has to fetch the card again.
TEST_F(CardStoreTest, ANewRowReplacesTheEntryInPlace) {
  const auto old = CardDataManager::GetCharaCardByCardID(2);
  CardDataManager::SetCard(Parse<Response::CharaCard>("{'list':[{'card_id':2,'level':11}]}"));
  EXPECT_THAT(Each(CardDataManager::chara(), CardId), ElementsAre(1, 2, 3));
  EXPECT_EQ(CardDataManager::chara()[1]->row().level, 11);
  EXPECT_EQ(old->row().level, 10);
  EXPECT_FALSE(CardDataManager::IsHave(404));
}

TEST_F(CardStoreTest, ListsSortAndFilter) {
  EXPECT_THAT(List(Sort::rare, true), ElementsAre(1, 2, 3));  // Animation counts as a rarity.
  EXPECT_THAT(List(Sort::level, false), ElementsAre(1, 3, 2));
  // Card 3 is animated but still passes the filter for its plain rarity of 3.
  EXPECT_THAT(List(Sort::param, true, {3}), ElementsAre(3, 1));
  // Asking for a list sorts the store itself, and the filter only limits what is returned: by
  // parameter the cards stand at 200, 500 and 1000, card 2 included.
  EXPECT_THAT(Each(CardDataManager::chara(), CardId), ElementsAre(3, 1, 2));
  EXPECT_THAT(List(Sort::none, true, {}, {ToInt(Network::SinsType::wrath)}), ElementsAre(2));
}

// Only character 2 has a place in the name order. Character 1 has none, so its cards 1 and 2 lead
// either way, and the direction only swaps them between themselves.
TEST_F(CardStoreTest, UnnamedCharactersComeFirstInBothDirections) {
  const CharacterNameOrder names = {{2, 0}};
  for (const auto& [isAsc, expected] :
       {std::pair{true, std::vector{1, 2, 3}}, {false, std::vector{2, 1, 3}}}) {
    const CardOrder order{.type = Sort::chara, .isAsc = isAsc, .names = &names};
    EXPECT_THAT(Each(order.Sorted(CardDataManager::chara()), CardId),
                testing::ContainerEq(expected));
  }
}

TEST_F(CardStoreTest, CompleteFragmentsLeadAndAreAnnouncedOnce) {
  // Sets how many pieces are held for card 1 (rarity 3) and card 2 (rarity 4); both need 10.
  const auto hold = [](int first, int second) {
    CardDataManager::SetFragment(Parse<Response::Fragment>(
        fmt::format("{{'list':[{{'item_id':71,'have_num':{}}},{{'item_id':72,'have_num':{}}}]}}",
                    first, second)));
  };
  const Raised notice{Network::ToastType::CardFragment};
  hold(10, 10);
  // Two cards complete at once raise a single notice.
  EXPECT_THAT(NewNotices(), ElementsAre(notice));
  hold(11, 0);
  // The first was complete before, so going from 10 to 11 is no news.
  EXPECT_THAT(NewNotices(), IsEmpty());
  // A falling sort by rarity would put 4 first, but the complete fragment of rarity 3 leads.
  EXPECT_THAT(Each(CardDataManager::GetCardFragmentList(Sort::rare, false, {}, {}, 0, true),
                   &CardFragmentData::rarity),
              ElementsAre(3, 4));
  hold(11, 10);
  // The second had dropped to 0, so completing it again is announced again.
  EXPECT_THAT(NewNotices(), ElementsAre(notice));
}

TEST_F(CardStoreTest, TeamPowerScalesBySinAndSharesTheMemoryCards) {
  CardDataManager::SetMemory(
      Parse<Response::MemoryCard>("{'list':[{'card_id':9,'param_glutony':101}]}"));
  TeamDataManager::SetTeam(Parse<Response::Team>(R"({'max_no':2,'list':[{'no':0},{'no':2,
      'chara_id_list':[{'id':-1},{'id':2},{'id':1}],'memory_id_list':[{'id':9}]}]})"));
  TeamDataManager::battle().mainSin = ToInt(Network::SinsType::pride);

  // A `max_no` of 2 gives teams 1 and 2: team 1, which the response lacks, is filled in under a
  // default name, and the row numbered 0 takes no place.
  ASSERT_EQ(TeamDataManager::teamList().size(), 2u);
  EXPECT_EQ(TeamDataManager::teamList()[0]->team->name, "Unit1");
  TeamData& team = *TeamDataManager::teamList()[1];
  // The memory card's 101 is shared by the two characters present, 50 each with the remainder
  // dropped, and the empty first slot gets nothing. Card 2 has the battle's main sin and rises
  // from 1000 to 1199; card 1 stays at 500.
  EXPECT_THAT(team.param(), ElementsAre(0, 1199 + 50, 500 + 50));
  // Index 1 is the second strongest: the values sort to 1249, 550 and 0.
  EXPECT_EQ(team.GetSortedParam(1), 550);
  EXPECT_EQ(team.GetSortedParam(2), 0);
  EXPECT_TRUE(team.isBoost());
}

TEST_F(CardStoreTest, AnEnemyTeamHasTheStagesCardsAtTheirLevels) {
  using Stage = Response::MasterBattleStage::List;
  TeamData enemy;
  enemy.Set(
      MakeShared<Stage::CharaIdList>(Parse<Stage::CharaIdList>(
          "{'list':[{'card_id':1,'level':31,'skill_level':2},{'card_id':0},{'card_id':404}]}")),
      MakeShared<Stage::MemoryIdList>(
          Parse<Stage::MemoryIdList>("{'list':[{'card_id':9,'level':1}]}")));
  enemy.isPlayer = false;

  ASSERT_EQ(enemy.chara().size(), 3u);
  const auto& lead = *enemy.chara()[0];
  // Computed from the master for level 31; the player's own card 1, with 500, is not used.
  EXPECT_EQ(lead.row().param_lust, 810);
  EXPECT_EQ(lead.row().skill_level, 2);
  // An empty slot stays in the list as null, so the others keep their positions and readers must
  // check for null.
  EXPECT_EQ(enemy.chara()[1], nullptr);
  EXPECT_EQ(enemy.chara()[2], nullptr);  // No master row.
  ASSERT_EQ(enemy.memory().size(), 1u);
  EXPECT_NE(enemy.memory()[0], nullptr);
  EXPECT_THAT(enemy.param(), ElementsAre(810, 0, 0));
}

// The last widget to stop showing the card's animated still unloads it when the count is 0.
TEST_F(CardStoreTest, TheMovieStillIsCountedForTheCardsCurrentImageOnly) {
  // The store owns the card, so the reference is good only while this entry stays in it.
  CardData& card = *CardDataManager::GetCharaCardByCardID(1);  // Shows image 0.
  const auto use = [&](int imageNo, bool isEnd) { card.UseMovieStill(imageNo, isEnd); };
  use(0, false);
  use(0, false);
  use(0, true);
  EXPECT_EQ(card.GetUseMovieStillNum(0), 1);
  use(1, true);  // Another image's end changes nothing.
  EXPECT_EQ(card.GetUseMovieStillNum(0), 1);
  EXPECT_EQ(card.GetUseMovieStillNum(1), 0);
  use(0, true);
  EXPECT_EQ(card.GetUseMovieStillNum(0), 0);
  use(0, false);
  use(1, false);  // A start for another image starts the count again, as does coming back.
  use(0, false);
  // 1 and not 2: the start made before the switch to image 1 is no longer counted.
  EXPECT_EQ(card.GetUseMovieStillNum(0), 1);
}

TEST_F(CardStoreTest, TheBattlesSinsScaleInSinglePrecision) {
  using enum Network::SinsType;
  auto& battle = TeamDataManager::battle();
  battle.mainSin = ToInt(pride);
  const auto card = CardDataManager::GetCharaCardByCardID(2);
  // The exact products would be 120, 300 and 1200. In single precision each falls just short, and
  // dropping the fraction takes off a whole point.
  for (const auto [param, scaled] : {std::pair{100, 119}, {250, 299}, {1000, 1199}}) {
    card->row().param_pride = param;
    EXPECT_EQ(card->ParamInBattle(ToInt(pride)), scaled) << param;
  }
  EXPECT_EQ(TeamDataManager::BoostSin(card), ToInt(pride));
  battle.mainSin = 0;
  battle.subSin = {ToInt(wrath), ToInt(pride)};
  EXPECT_EQ(TeamDataManager::BoostSin(card), ToInt(pride));  // A tie goes to the lower number.
  // Card 1 has no sin of its own, which gives 0.
  EXPECT_EQ(TeamDataManager::BoostSin(CardDataManager::GetCharaCardByCardID(1)), 0);
  EXPECT_FALSE(TeamDataManager::isNewLogic());
  battle.battleType = 1;
  EXPECT_TRUE(TeamDataManager::isNewLogic());
}

// Cards 1 and 2 share a character, so the stronger card 2 is taken and the third slot stays 0. The
// argument is a character: 2 puts its card 3 in the first slot, and 7, of whom no card is held,
// leaves that slot at 0 while the others follow.
TEST_F(CardStoreTest, TheRecommendedTeamTakesEachCharacterOnce) {
  const auto slots = [](int center) {
    return Each(TeamDataManager::GetRecommended(center)->team->chara_id_list,
                [](const auto& slot) { return slot.id; });
  };
  EXPECT_THAT(slots(0), ElementsAre(2, 3, 0));
  EXPECT_THAT(slots(2), ElementsAre(3, 2, 0));
  EXPECT_THAT(slots(7), ElementsAre(0, 2, 3));
}

TEST(RecommendedChainTest, ACardPushedDownGivesWayToAnEqualOneBelow) {
  selectData chain;
  chain.Init(3, 1);
  // After three cards the chain reads 1, 2, 3, with card 3 below card 2 at the same power. Card 4,
  // at 90, then goes in above card 2.
  for (const auto [card, power, chara] :
       {std::tuple{1, 100, 1}, {2, 80, 2}, {3, 80, 3}, {4, 90, 4}}) {
    chain.Set(card, power, chara, 0);
  }
  // Last place first: card 2, pushed down by card 4, meets card 3 of its own power and drops out.
  EXPECT_THAT(chain.GetNoList(false), ElementsAre(3, 4, 1));
}

TEST_F(StoreTest, CardStoriesSortTheRecordsOwnRows) {
  const auto record = Parse<Response::CardStory>(
      "{'list':[{'card_id':1,'sort_no':2},{'card_id':2,'sort_no':1},{'card_id':3,'sort_no':3}]}");
  // Init reorders the rows that the caller's record holds, although the record is const here, so
  // the test reads the order back from the record.
  SceneCardStory::Data::CardStoryData::Init(record);
  std::vector<int> ids;
  for (const auto& row : record.list) ids.push_back(row->card_id);
  EXPECT_THAT(ids, testing::ElementsAre(2, 1, 3));
}

// The two named Mira get places 2 and 3 by their ids, not one shared place. Character 4, without a
// name, and character 9 get none and leave no gap in the numbering.
TEST_F(StoreTest, CharactersOfOneNameStillTakePlacesOfTheirOwn) {
  SetMaster(R"({'master_character':{'list':[{'character_id':1},{'character_id':2},
    {'character_id':3},{'character_id':4},{'character_id':9},{'character_id':10,'type':1}]}})");
  const std::map<int, std::string> names = {{1, "Mira"}, {2, "Aldo"}, {3, "Mira"},
                                            {4, ""},     {9, "Cato"}, {10, "Bex"}};
  // `at` throws for an id missing from the map, so each character of the master needs an entry
  // there.
  const auto order = BuildCharacterNameOrder([&](int id) { return names.at(id); });
  EXPECT_THAT(order, testing::UnorderedElementsAre(std::pair(2, 0), std::pair(10, 1),
                                                   std::pair(1, 2), std::pair(3, 3)));
}

}  // namespace
}  // namespace TAVRO::Data
