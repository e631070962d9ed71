/*
 * Checks the small, medium, large and reward card widgets, and the loader that fetches their
 * pictures, against a small hand-written set of cards. The fixture puts master rows into the
 * response cache and owned rows into the card data manager; the tests then build widgets from
 * markup or prefabs, initialise them by owned row, card id or card code, and read their child
 * objects back by name. Picture loads run across frames and share a static loading flag, so many
 * checks first wait for that flag to clear. Where loads are expected to fail, TakeErrors collects
 * what was logged.
 */
#include <gmock/gmock.h>

#include <functional>

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "engine/assets/resources.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "tests/support/engine_test.h"
#include "ui_common/card/card_info_star_ui.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/card/card_m_ui.h"
#include "ui_common/card/card_reward_ui.h"
#include "ui_common/card/card_s_ui.h"

namespace {

using TAVRO::Common::Card::CardLoader;
using TAVRO::Common::Card::CardLUI;
using TAVRO::Common::Card::CardMUI;
using TAVRO::Common::Card::CardRewardUI;
using TAVRO::Common::Card::CardSUI;
using TAVRO::Data::CardDataManager;
using TAVRO::SceneContacts::CardInfoStarUI;
namespace Api = TAVRO::Network::Api;
namespace Response = TAVRO::Network::Response;

// Cards of the sample world, one of each rarity, a UR+ one and a memory card.
class CardWidgetsTest : public EngineTest {
 protected:
  CardWidgetsTest() {
    Stage();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
    auto master = New<Api::MetaGetData>();
    *master->response_data = *FromJson<Api::MetaGetData::ResponseData>(R"({
      "master_chara_card":{"list":[
        {"card_id":1001,"card_code":"c001","card_name":"Half-Hour Call","chara_id":1,"rarity":1,"type_pride":1,"param_pride":100},
        {"card_id":1008,"card_code":"c008","chara_id":1,"rarity":2,"type_pride":1},
        {"card_id":1012,"card_code":"c012","chara_id":2,"rarity":3,"type_greed":1},
        {"card_id":1016,"card_code":"c016","chara_id":1,"rarity":4,"type_pride":1,"is_movie_still":1},
        {"card_id":1020,"card_code":"c020","chara_id":2,"rarity":5,"type_greed":1},
        {"card_id":1029,"card_code":"c029","chara_id":1,"rarity":5,"type_pride":1,"is_anime":1}]},
      "master_memory_card":{"list":[
        {"card_id":2005,"card_code":"m005","card_name":"Lanterns on the River","chara_id":2,"rarity":3,"type_greed":1}]}})");
    TAVRO::Network::ResponseCache::Set(master);
    // Owned rows carry level and rank, while code and rarity sit in the master row with the same
    // card_id. The pairs matter to the star tests: 1016 has rank 4 at rarity 4, a full row, and
    // 1020 has rank 2 at rarity 5.
    CardDataManager::SetCard(*FromJson<Response::CharaCard>(R"({"list":[
        {"id":1,"card_id":1001,"level":12,"rank":1,"param_pride":1200,"param_greed":34},
        {"id":2,"card_id":1008,"level":30,"rank":1,"new_flag":1},
        {"id":3,"card_id":1012,"level":41,"rank":3},
        {"id":4,"card_id":1016,"level":55,"rank":4,"get_datetime":"2030-03-10 12:00:00 +00:00"},
        {"id":5,"card_id":1020,"level":70,"rank":2},
        {"id":6,"card_id":1029,"level":80,"rank":5}]})"));
    CardDataManager::SetMemory(*FromJson<Response::MemoryCard>(
        R"({"list":[{"id":7,"card_id":2005,"level":20,"rank":2}]})"));
  }

  // The id must be one of the owned character rows set in the constructor, since the lookup result
  // is dereferenced at once.
  static Shared<Response::CharaCard::List> Chara(int cardId) {
    return CardDataManager::GetCharaCardByCardID(cardId)->charaCard;
  }
  // One icon on the stage; its parts are found by name below it.
  Ref<CardSUI> Icon() { return Show<CardSUI>("Card/CardS"); }
  // Inactive children are searched too, so a hidden part can still be found and asked about its
  // state. The first part with the name wins, and a name that matches nothing gives an empty
  // reference.
  static Ref<Transform> Part(const Ref<CardSUI>& icon, std::string_view name) {
    for (const auto& part : icon->GetComponentsInChildren<Transform>(true))
      if (part->gameObject()->name == name) return part;
    return {};
  }
  // Reads the part's own active flag and not that of its parents, so an active part below a hidden
  // parent counts as shown. A name that matches nothing gives false.
  static bool Shown(const Ref<CardSUI>& icon, std::string_view name) {
    const auto part = Part(icon, name);
    return part && part->gameObject()->activeSelf();
  }
  static std::string TextOf(const Ref<CardSUI>& icon, std::string_view name) {
    return Part(icon, name)->GetComponent<engine::Text>()->text;
  }
  // Inactive stars are left out, so the length of the result is the number of stars on display and
  // each value tells whether that star is lit. Rank 2 at rarity 5 gives two true values and three
  // false ones.
  static std::vector<bool> Stars(const Ref<CardSUI>& icon) {
    std::vector<bool> lit;
    for (const auto& star : Part(icon, "Stars")->GetComponentsInChildren<CardInfoStarUI>(false))
      lit.push_back(star->IsOn());
    return lit;
  }
};

TEST_F(CardWidgetsTest, EveryRarityShowsItsMarksArtAndLevel) {
  const auto grid = ShowXml(R"(<Panel size="1300 520" color="@mist" radius="36">
      <GridLayoutGroup padding="40" spacing="40 60" cellSize="200 200"/>
      <Include src="Card/CardS"/><Include src="Card/CardS"/><Include src="Card/CardS"/>
      <Include src="Card/CardS"/><Include src="Card/CardS"/><Include src="Card/CardS"/>
      <Include src="Card/CardS"/><Include src="Card/CardS"/><Include src="Card/CardS"/>
      <Include src="Card/CardS"/></Panel>)");
  const auto icons = grid->GetComponentsInChildren<CardSUI>(true);
  ASSERT_EQ(icons.size(), 10u);
  const int ids[] = {1001, 1008, 1012, 1016, 1020, 1029};
  // Icons 0 to 5 follow the order of ids, so icons[3] is card 1016 at level 55. Icon 6 is the
  // memory card, and 7 to 9 try other view settings and other ways to initialise.
  for (size_t i = 0; i < std::size(ids); ++i) icons[i]->Init(Chara(ids[i]));
  icons[6]->Init(CardDataManager::GetMemoryCardByCardID(2005)->memoryCard);
  icons[7]->Init(Chara(1016));
  // The date text is read from this icon: the owned row's get_datetime of 2030-03-10 12:00:00
  // shows as 2030/03/10.
  icons[7]->ViewSetting(true, true, true, false, false, false, true);
  // The ninth argument is the count, shown as ×3. With the view flags set on the next line, the
  // status line shows the sum of the owned parameters, 1200 + 34 = 1,234.
  icons[8]->Init(Chara(1001), -1, nullptr, nullptr, nullptr, false, nullptr, {}, 3);
  icons[8]->ViewSetting(true, true, false, false, false, true);
  icons[9]->Init("c020", 0);
  // The flag clears when the first of several loads ends, so the 30 frames after it give the
  // remaining pictures time to arrive.
  driver.WaitUntil([] { return !CardLoader::isloading(); });
  driver.Frames(30);
  Shot("card_icons");

  // The loop stops before icon 9, which was given a bare code and is checked only for its hidden
  // texts.
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_TRUE(Part(icons[i], "image")->GetComponent<RawImage>()->texture) << i;
    EXPECT_FALSE(Shown(icons[i], "Placeholder")) << i;
  }
  EXPECT_EQ(TextOf(icons[3], "lvText"), "55");
  EXPECT_TRUE(Shown(icons[1], "New"));
  EXPECT_FALSE(Shown(icons[0], "New"));
  EXPECT_TRUE(Shown(icons[3], "MovieStill"));
  EXPECT_EQ(TextOf(icons[7], "dateText"), "2030/03/10");
  EXPECT_EQ(TextOf(icons[8], "statusText"), "1,234");
  EXPECT_EQ(TextOf(icons[8], "countNumText"), "×3");
  EXPECT_FALSE(Shown(icons[8], "Stars"));
  // Known by its code alone, a card shows no level unless one is given.
  EXPECT_FALSE(Shown(icons[9], "lvText"));
  EXPECT_FALSE(Shown(icons[9], "statusText"));
}

TEST_F(CardWidgetsTest, StarsLightUpToTheRankWithATopRankLook) {
  const auto icon = Icon();
  icon->Init(Chara(1016));
  EXPECT_THAT(Stars(icon), testing::ElementsAre(true, true, true, true));
  // A card whose rank equals its rarity, here 4 of 4, lights its stars with a different sprite,
  // the one OnSpritePath gives for true. Checking the first star is enough to tell the two looks
  // apart.
  const auto maxSprite =
      Resources::Load<Sprite>(CardInfoStarUI::OnSpritePath(CardInfoStarUI::starSize::s, true));
  EXPECT_EQ(Part(icon, "Stars")
                ->GetComponentInChildren<CardInfoStarUI>()
                ->transform()
                ->Find("star_on")
                ->GetComponent<Image>()
                ->sprite,
            maxSprite);
  // The same icon is initialised again, so its row has to grow from four stars to five and put out
  // those the new rank does not reach.
  icon->Init(Chara(1020));
  EXPECT_THAT(Stars(icon), testing::ElementsAre(true, true, false, false, false));
}

TEST_F(CardWidgetsTest, AUrPlusCardHasItsOwnMarkAndLoop) {
  const auto icon = Icon();
  // The sprite changes with each Init, so it is read afresh on every call and not kept in a
  // variable.
  const auto rarity = [&] { return Part(icon, "rareImage")->GetComponent<Image>()->sprite; };
  const auto anim = Part(icon, "Rarity")->GetComponent<Animation>();
  // Cards 1029 and 1020 both have rarity 5, so rarity alone does not decide the mark. Of the two
  // master rows only this one has is_anime set, and it gets the UR+ sprite and loop.
  icon->Init(Chara(1029));
  driver.Frames(2);
  EXPECT_EQ(rarity(), Resources::Load<Sprite>("Contacts/icon_rarity/icon_rarity_s_UR+"));
  EXPECT_TRUE(anim->IsPlaying("UR+_Loop_S"));
  // The second flag hides the rarity mark. The animation has to fall back to Nomal_Loop as well,
  // or the UR+ loop would go on driving a mark that is not there.
  icon->ViewSetting(true, false);
  driver.Frames(2);
  EXPECT_FALSE(Shown(icon, "rareImage"));
  EXPECT_TRUE(anim->IsPlaying("Nomal_Loop"));
  EXPECT_FALSE(Shown(icon, "Glint")) << "the loop lights no bare box where the mark is hidden";
  // No ViewSetting call follows this Init, so Init itself has to undo the hidden mark from the
  // step before; Glint is expected back.
  icon->Init(Chara(1020));
  driver.Frames(2);
  EXPECT_EQ(rarity(), Resources::Load<Sprite>("Contacts/icon_rarity/icon_rarity_s_UR"));
  EXPECT_TRUE(anim->IsPlaying("Nomal_Loop"));
  EXPECT_TRUE(Shown(icon, "Glint"));
}

TEST_F(CardWidgetsTest, TheStatusLineShowsTheFirstThatApplies) {
  const auto icon = Icon();
  // A level passed to Init wins over the 12 in the owned row.
  icon->Init(Chara(1001), 7);
  EXPECT_EQ(TextOf(icon, "lvText"), "7");
  // Without a level, the team total goes to its own line.
  icon->ViewSetting(true, true, true, false, false, true, false, false, true);
  EXPECT_TRUE(Shown(icon, "statusText_StageSin"));
  EXPECT_FALSE(Shown(icon, "statusText"));
  EXPECT_FALSE(Shown(icon, "lvText"));
  // A level of -1 means none was given and falls back to the owned row's 12. A count of 0 hides
  // the count instead of showing ×0.
  icon->Init(Chara(1001), -1, nullptr, nullptr, nullptr, false, nullptr, {}, 0);
  EXPECT_EQ(TextOf(icon, "lvText"), "12");
  EXPECT_FALSE(Shown(icon, "Count"));
}

TEST_F(CardWidgetsTest, TheButtonTakesOnlyTheActionsGiven) {
  const auto icon = Icon();
  int taps = 0;
  icon->Init(Chara(1001));
  driver.Frames(10);
  // Without an action the button is off, and the tile keeps its own colour, not a greyed one.
  EXPECT_FALSE(icon->GetComponent<ButtonExtention>()->enabled());
  EXPECT_EQ(icon->GetComponent<Graphic>()->tint, Color::White());
  // Initialising again with an action has to switch the button back on, or the tap below would not
  // be counted.
  icon->Init(Chara(1001), -1, {kNoOwner, [&taps] { ++taps; }});
  driver.Tap("CardS");
  EXPECT_EQ(taps, 1);
}

TEST_F(CardWidgetsTest, AReusedIconDropsTheArtOfItsLastCard) {
  const auto icon = Icon();
  icon->Init(Chara(1001), -1, nullptr, nullptr, nullptr, false, nullptr, {}, 0, 1001);
  // No frame runs between the two Inits, so the first card's load can still be under way when the
  // icon changes hands. Whatever it brings must not end up on the icon, which has to finish with
  // its placeholder.
  icon->Init(Chara(1008), -1, nullptr, nullptr, nullptr, false, nullptr, {}, 0, 1001);
  driver.WaitUntil([] { return !CardLoader::isloading(); });
  driver.Frames(2);
  EXPECT_FALSE(Part(icon, "image")->GetComponent<RawImage>()->texture);
  EXPECT_TRUE(Shown(icon, "Placeholder"));
}

TEST_F(CardWidgetsTest, SmallArtIsAlwaysTheFirstAndTheLoadingFlagIsOne) {
  const auto images = ShowXml(R"(<Panel size="200 100"><RawImage name="A" size="90 90"/>
      <RawImage name="B" size="90 90"/></Panel>)");
  const auto a = images->transform()->Find("A")->GetComponent<RawImage>();
  const auto b = images->transform()->Find("B")->GetComponent<RawImage>();
  // Art number 3 is asked for, yet the path checked at the end finishes in _0: small pictures
  // ignore the number. This load starts one frame ahead of the other so that it also ends first.
  CardLoader::LoadCardSTexture("c012", 3, a);
  driver.Frames(1);
  CardLoader::LoadCardSTexture("c016", 0, b);
  EXPECT_TRUE(CardLoader::isloading());
  driver.Frames(1);
  // The first to end clears the flag, though the second still runs.
  EXPECT_FALSE(CardLoader::isloading());
  driver.Frames(2);
  EXPECT_EQ(a->texture, Resources::Load<Texture>(CardLoader::SmallIconPath("c012")));
  EXPECT_EQ(CardLoader::SmallIconPath("c012"), "Quest/Test/CharaAndMemoryCard/Card_S_c012_0");
}

TEST_F(CardWidgetsTest, AMissingPictureKeepsTheDefaultAndEndsTheLoad) {
  // The placeholder starts inactive, so finding it active at the end shows that the loader turned
  // it on.
  const auto widget = ShowXml(R"(<Panel size="200 100"><RawImage name="Art" size="90 90"/>
      <Panel name="Default" size="90 90" color="@mist" active="false"/></Panel>)");
  const auto art = widget->transform()->Find("Art")->GetComponent<RawImage>();
  const auto placeholder = widget->transform()->Find("Default")->gameObject();
  int loaded = 0;
  // No picture exists for x999, but the callback still runs exactly once, so a caller that waits
  // for it does not hang on a missing file.
  CardLoader::LoadCardSTexture("x999", 0, art, {kNoOwner, [&loaded] { ++loaded; }}, placeholder);
  driver.WaitUntil([] { return !CardLoader::isloading(); });
  EXPECT_EQ(loaded, 1);
  // The failed load logs a single error, which has to name the path built from the code and the
  // art number.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Card_S_x999_0")));
  CardLoader::LoadCardMTexture("c001", 0, art, placeholder);
  driver.WaitUntil([] { return !CardLoader::isloading(); });
  EXPECT_FALSE(art->texture);
  EXPECT_TRUE(placeholder->activeSelf());
  TakeErrors();
  // An empty code has no LS picture, and the flag is not touched.
  Run(CardLoader::LoadCardLS("", 0, art, placeholder));
  EXPECT_FALSE(CardLoader::isloading());
}

// Does for cards with a Plate/Stars path what Stars does for the small icon, again leaving out
// inactive stars. The template keyword is needed because the type of card->transform() depends on
// Widget.
template <class Widget>
std::vector<bool> LitStars(const Ref<Widget>& card) {
  std::vector<bool> lit;
  for (const auto& star : card->transform()
                              ->Find("Plate/Stars")
                              ->template GetComponentsInChildren<CardInfoStarUI>(false))
    lit.push_back(star->IsOn());
  return lit;
}

TEST_F(CardWidgetsTest, ALargeCardShowsItsNameRankAndRarityExtras) {
  const auto row = ShowXml(R"(<Panel size="1900 900" color="@mist">
      <HorizontalLayoutGroup padding="20" spacing="20" childAlignment="MiddleCenter"/>
      <Include src="Card/CardL"/><Include src="Card/CardL"/><Include src="Card/CardLS"/></Panel>)");
  // The CardLS prefab carries a CardLUI too, so one search finds all three cards, in the order of
  // the markup.
  const auto cards = row->GetComponentsInChildren<CardLUI>(true);
  ASSERT_EQ(cards.size(), 3u);
  cards[0]->Init(CardLUI::Type::Character, 1016);
  // Card 1029 is among the owned rows with rank 5, so the unlit stars checked below come from
  // CharacterNoUser and not from absent data.
  cards[1]->Init(CardLUI::Type::CharacterNoUser, 1029);
  cards[2]->Init(CardLUI::Type::Character, 1020);
  // CardLUI and CardLoader each keep a loading flag of their own, so both have to clear.
  driver.WaitUntil([] { return !CardLUI::isloading() && !CardLoader::isloading(); });
  driver.Frames(20);
  Shot("card_large");
  TakeErrors();

  EXPECT_THAT(LitStars(cards[0]), testing::ElementsAre(true, true, true, true));
  EXPECT_EQ(cards[0]->transform()->Find("Plate/charaNameText")->GetComponent<engine::Text>()->text,
            "Aurend");
  // Rarity picks the sparkle and the frame: 1016 has rarity 4 and gets the SSR set, while 1029 has
  // rarity 5 and gets the UR sparkle.
  EXPECT_TRUE(cards[0]->transform()->Find("SparkleSSR")->gameObject()->activeSelf());
  EXPECT_EQ(cards[0]->transform()->Find("Frame")->GetComponent<Image>()->sprite,
            Resources::Load<Sprite>("CardFram/FramL_SSR_01"));
  EXPECT_TRUE(cards[0]->transform()->Find("MovieStill")->gameObject()->activeSelf());
  // An unowned card has no rank: its stars stay unlit.
  EXPECT_THAT(LitStars(cards[1]), testing::ElementsAre(false, false, false, false, false));
  EXPECT_TRUE(cards[1]->transform()->Find("SparkleUR")->gameObject()->activeSelf());
  EXPECT_THAT(LitStars(cards[2]), testing::ElementsAre(true, true, false, false, false));
  // RankChange relights the existing row without another Init, here from two stars of five to all
  // five.
  cards[2]->RankChange(5);
  EXPECT_THAT(LitStars(cards[2]), testing::ElementsAre(true, true, true, true, true));
}

TEST_F(CardWidgetsTest, AStillLoopFollowsItsArtAndTheLastRowWins) {
  using Kind = TAVRO::Util::Still::StillUtil::AnimationKind;
  EXPECT_THAT(CardLUI::LoopOf(4, 0),
              testing::ElementsAre(Kind::Wait, Kind::A, Kind::Wait, Kind::B));
  // An empty loop is a possible result and differs from the single Wait that (0, 1) gives, so code
  // that plays the loop has to cope with both.
  EXPECT_THAT(CardLUI::LoopOf(4, 1), testing::IsEmpty());
  EXPECT_THAT(CardLUI::LoopOf(7, 1), testing::ElementsAre(Kind::Wait, Kind::B));
  EXPECT_THAT(CardLUI::LoopOf(0, 1), testing::ElementsAre(Kind::Wait));
}

TEST_F(CardWidgetsTest, AMissingLargeArtKeepsThePlaceholderAndReportsFailure) {
  const auto card = Show<CardLUI>("Card/CardL");
  // The optional tells a callback that never ran from one that ran with false: an empty optional
  // does not equal false, so the check below would fail.
  std::optional<bool> result;
  Run(CardLUI::LoadTexture("c001", 0, card->Image(), {},
                           {kNoOwner, [&result](bool ok) { result = ok; }}));
  EXPECT_EQ(result, false);
  // The flag has to clear after a failed load too, or anything waiting on it would wait forever.
  EXPECT_FALSE(CardLUI::isloading());
  EXPECT_FALSE(card->Image()->texture);
  TakeErrors();
}

TEST_F(CardWidgetsTest, AMediumCardShowsNamesLevelAndTheSevenParameters) {
  const auto column = ShowXml(R"(<Panel size="1400 400" color="@mist" radius="36">
      <HorizontalLayoutGroup padding="30" spacing="30" childAlignment="MiddleCenter"/>
      <Include src="Card/CardM"/><Include src="Card/CardM"/></Panel>)");
  const auto cards = column->GetComponentsInChildren<CardMUI>(true);
  ASSERT_EQ(cards.size(), 2u);
  cards[0]->Init(Chara(1001));
  // The memory card is initialised by id instead of by an owned row. Its master row has a
  // chara_id, yet the character name is expected to stay hidden.
  cards[1]->Init(2005, false);
  driver.WaitUntil([] { return !CardLoader::isloading(); });
  driver.Frames(20);
  Shot("card_medium");
  TakeErrors();
  const auto text = [](const Ref<CardMUI>& card, std::string_view path) {
    return card->transform()->Find(path)->GetComponent<engine::Text>()->text;
  };
  EXPECT_EQ(text(cards[0], "Info/cardNameText"), "Half-Hour Call");
  EXPECT_EQ(text(cards[0], "Info/charaNameText"), "/Aurend");
  EXPECT_EQ(text(cards[0], "Info/lvText"), "12");
  // The values come from the owned row and not from the master row: param_pride is 1200 there and
  // 100 in the master data. Thousands are grouped, so 1200 reads 1,200.
  EXPECT_EQ(text(cards[0], "Info/Params/Param1/paramText"), "1,200");
  EXPECT_EQ(text(cards[0], "Info/Params/Param2/paramText"), "34");
  EXPECT_FALSE(cards[1]->transform()->Find("Info/charaNameText")->gameObject()->activeSelf());
  cards[0]->ChangeMode(2);
  EXPECT_FALSE(cards[0]->transform()->Find("Info/Display1")->gameObject()->activeSelf());
  EXPECT_TRUE(cards[0]->transform()->Find("Info/Display2")->gameObject()->activeSelf());
  // Params has to be visible through all its parents, so activeInHierarchy is checked here where
  // activeSelf serves for the displays.
  EXPECT_TRUE(cards[0]->transform()->Find("Info/Params")->gameObject()->activeInHierarchy())
      << "the second mode shows the parameters too";
  cards[0]->ChangeMode(3);
  EXPECT_FALSE(cards[0]->transform()->Find("Info/Display2")->gameObject()->activeSelf());
}

TEST_F(CardWidgetsTest, ACardsRewardsShowInTheirOwnOrder) {
  const auto row = Show<CardRewardUI>("Card/CardReward");
  // The card has an anime flag, a battle image number and three tree rewards, five sources in all,
  // but four icons are expected. The sources therefore do not map one to one onto icons.
  const auto card = *FromJson<Response::MasterCharaCard::List>(R"({"card_id":1,"rarity":5,
      "is_anime":1,"battle_image_no":2,"tree_reward":[{"type":7},{"type":6},{"type":10}]})");
  row->Init(MakeShared<Response::MasterCharaCard::List>(card));
  driver.Frames(2);
  Shot("card_rewards");
  std::vector<Ref<Texture>> shown;
  for (const auto& icon : row->Icons()) shown.push_back(icon->texture);
  using Kind = CardRewardUI::RewardIconType;
  EXPECT_THAT(shown, testing::ElementsAre(CardRewardUI::GetRewardIconTexture(Kind::Anime),
                                          CardRewardUI::GetRewardIconTexture(Kind::BattleCostume),
                                          CardRewardUI::GetRewardIconTexture(Kind::Voice),
                                          CardRewardUI::GetRewardIconTexture(Kind::Chat)));
  EXPECT_EQ(CardRewardUI::GetRewardIconTexture(Kind::Voice),
            Resources::Load<Texture>("Icon/icon_reward_s/icon_reward_s_03"));
  // MAX has no picture of its own and gives an empty texture.
  EXPECT_FALSE(CardRewardUI::GetRewardIconTexture(Kind::MAX));
  // An empty card has to clear the row, so that the four icons of the card before do not stay.
  row->Init(Shared<Response::MasterCharaCard::List>());
  EXPECT_TRUE(row->Icons().empty());
}

}  // namespace
