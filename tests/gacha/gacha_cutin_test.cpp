#include <gmock/gmock.h>

#include "data/cards/card_data_manager.h"
#include "gacha/cutin/card_cutin_controller.h"
#include "gacha/cutin/card_cutin_loader.h"
#include "gacha/entry.h"
#include "tests/gacha/gacha_test.h"
#include "ui_common/card/card_parts_l_ui.h"

namespace {

using TAVRO::CardCutin::CardCutinController;
using TAVRO::CardCutin::CardCutinView;
using Lot = TAVRO::Network::Response::GachaResult::Lot;

constexpr int kItemLot = 1;
constexpr int kCardLot = 2;
constexpr int kNewCard = 1;
constexpr int kCharaCard = 1;
constexpr int kFragmentsWon = 3;
/// Frames between taps: long enough for a cut-in's clip to move on.
constexpr int kFramesBetweenTaps = 15;
constexpr int kTapLimit = 60;

/// A new character card and then fragments, as one draw gives them.
CardCutinController::Lots CardThenFragment(int cardId, int fragmentItemId) {
  auto card = MakeShared<Lot>();
  card->lot_type = kCardLot;
  card->card_result = MakeShared<TAVRO::Network::Response::CardResult>();
  card->card_result->card_id = cardId;
  card->card_result->card_type = kCharaCard;
  card->card_result->result_type = kNewCard;
  auto fragment = MakeShared<Lot>();
  fragment->lot_type = kItemLot;
  fragment->item_id = fragmentItemId;
  fragment->get_count = kFragmentsWon;
  return {card, fragment};
}

struct FragmentCase {
  const char* what;
  int fragmentItemId;
  const char* madeCard;  ///< The card the fragments make, not the item's own title.
  const char* chara;     ///< Null: the character's name is hidden.
};

// A fragment's cut-in that follows a card's shows the card the fragment makes, that card's
// character (none for a memory card) and its sin, none of them left from the card before.
TEST_F(GachaTest, AFragmentsCutInAfterACardsShowsTheCardItMakesItsCharacterAndItsSin) {
  constexpr int kCard = 1001;
  constexpr const char* kCardName = "Half-Hour Call";
  const FragmentCase cases[] = {
      {"a character card's fragment", 11020, "Not for Sale", "Corvash"},
      {"a memory card's fragment", 12007, "Masquerade at Midnight", nullptr},
  };
  OpenGacha();
  const Ref<TAVRO::SceneGacha::SceneGacha> scene =
      GameObject::Find("Gacha")->GetComponent<TAVRO::SceneGacha::SceneGacha>();
  const Ref<CardCutinView> view = scene->CardCutinView();
  const auto shows = [&](const char* name) {
    return view->gameObject()->activeInHierarchy() && view->textCardName->text == name;
  };
  const auto tapUntil = [&](const std::function<bool()>& done) {
    for (int tap = 0; tap < kTapLimit && !done(); ++tap) {
      driver.TapAt({960, 540});
      driver.Frames(kFramesBetweenTaps);
    }
    return done();
  };
  for (const FragmentCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Coroutine run = scene->StartCoroutine(
        CardCutinController::Proc(view, CardThenFragment(kCard, c.fragmentItemId), false, false));
    driver.WaitUntil([&] { return shows(kCardName); }, "the card's cut-in");
    ASSERT_TRUE(tapUntil([&] { return shows(c.madeCard); })) << "the fragment's cut-in";
    EXPECT_TRUE(view->cardPartsL->gameObject()->activeInHierarchy());
    EXPECT_EQ(view->textCharaName->gameObject()->activeSelf(), c.chara != nullptr);
    if (c.chara) EXPECT_EQ(view->textCharaName->text, c.chara);
    const auto fragment = TAVRO::Data::CardDataManager::GetCardFragmentByItemId(c.fragmentItemId);
    EXPECT_TRUE(view->imageAttribute->gameObject()->activeSelf());
    EXPECT_EQ(view->imageAttribute->sprite,
              TAVRO::CardCutin::Loader::CardCutinLoader::GetAttributeSprite(fragment->GoodSin()));
    Shot(std::string("gacha_fragment_cutin_") + std::to_string(c.fragmentItemId));
    EXPECT_TRUE(tapUntil([&] { return !run.IsRunning(); })) << "the run ends on a tap";
  }
}

/// The texts of one side of the skill panel, "Before" or "After".
std::vector<std::string> SkillTexts(const Ref<TAVRO::CardCutin::CardCutinSkillInfo>& panel,
                                    const char* side) {
  std::vector<std::string> texts;
  for (const auto& text : panel->transform()->Find(side)->GetComponentsInChildren<Text>(true))
    texts.push_back(text->text);
  return texts;
}

// The skill panel shows the level before a duplicate on the left and the one after on the right:
// a character card's active skill with each level's own value, a memory card's passive skill with
// each level's own text.
TEST_F(GachaTest, ADuplicatesSkillPanelShowsTheLevelBeforeOnTheLeftAndAfterOnTheRight) {
  using TAVRO::Data::CardDataManager;
  using ::testing::Contains;
  using ::testing::HasSubstr;
  using ::testing::Not;
  constexpr int kCharaCardId = 1001;
  constexpr int kMemoryCardId = 2001;
  OpenGacha();
  const Ref<TAVRO::SceneGacha::SceneGacha> scene =
      GameObject::Find("Gacha")->GetComponent<TAVRO::SceneGacha::SceneGacha>();
  const Ref<CardCutinView> view = scene->CardCutinView();
  const auto panel = view->skillLvupInfo;
  view->gameObject()->SetActive(true);
  panel->gameObject()->SetActive(true);

  ASSERT_TRUE(panel->Init(CardDataManager::GetCharaCardByCardID_NoUser(kCharaCardId, 1), 2, 3));
  driver.Frames(2);
  Shot("gacha_skill_up_chara");
  EXPECT_THAT(SkillTexts(panel, "Before"), Contains("2"));
  EXPECT_THAT(SkillTexts(panel, "After"), Contains("3"));
  EXPECT_THAT(SkillTexts(panel, "Before"), Contains(HasSubstr("3.6")))
      << "level 2 of the active skill raises by 3.6%";
  EXPECT_THAT(SkillTexts(panel, "After"), Not(Contains(HasSubstr("3.6"))));

  const auto memory = CardDataManager::GetMemoryCardByCardID_NoUser(kMemoryCardId, 1);
  ASSERT_TRUE(panel->Init(memory, 1, 2));
  driver.Frames(2);
  Shot("gacha_skill_up_memory");
  for (const auto& [side, level] : {std::pair{"Before", 1}, std::pair{"After", 2}}) {
    TAVRO::Data::PassiveSkillData skill;
    skill.Set(memory->master_memoryCard()->passive_skill_id, level);
    ASSERT_TRUE(skill.passiveSkill);
    EXPECT_THAT(SkillTexts(panel, side), Contains(skill.passiveSkill->long_info)) << side;
    EXPECT_THAT(SkillTexts(panel, side), Contains(std::to_string(level))) << side;
  }
}

// A record of a card looked up without the player's copies takes rarity, names and sin from the
// master data; one of a card the master data lacks keeps its defaults, new mark apart.
TEST_F(GachaTest, ACutInRecordOfAnUnownedCardReadsTheMasterAndOfAnUnknownOneKeepsItsDefaults) {
  using TAVRO::CardCutin::CardCutinData;
  constexpr int kMemoryCard = 2;
  constexpr int kUnknownCard = 987654;
  struct Case {
    int cardType;
    int cardId;
    bool known;
  };
  ReachHome();
  for (const Case& c :
       {Case{kCharaCard, 1001, true}, Case{kMemoryCard, 2001, true},
        Case{kCharaCard, kUnknownCard, false}, Case{kMemoryCard, kUnknownCard, false}}) {
    TAVRO::Network::Response::CardResult result;
    result.card_id = c.cardId;
    result.card_type = c.cardType;
    result.result_type = kNewCard;
    const CardCutinData record(result, true);
    EXPECT_TRUE(record.IsNew) << c.cardId;
    if (c.known) {
      EXPECT_EQ(record.CardId, c.cardId);
      EXPECT_GE(record.Rarity, 1) << c.cardId;
      EXPECT_FALSE(record.CardName.empty()) << c.cardId;
      EXPECT_GE(record.Sin, 1) << c.cardId;
      EXPECT_EQ(record.CharaName.empty(), c.cardType == kMemoryCard) << c.cardId;
    } else {
      EXPECT_EQ(record.CardId, -1) << c.cardType;
      EXPECT_EQ(record.Rarity, -1) << c.cardType;
      EXPECT_EQ(record.Sin, -1) << c.cardType;
      EXPECT_TRUE(record.CardCode.empty()) << c.cardType;
      EXPECT_FALSE(record.CharaCardData || record.MemoryCardData) << c.cardType;
    }
  }
}

}  // namespace
