// The card app at each window shape and in each language it is looked at in: the list of
// character cards, a card's page, and the memory and fragment tabs. Every text stays inside its
// box, and the English game shows no Japanese.
#include "cards/entry.h"
#include "data/cards/card_data_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/cards/cards_test.h"
#include "tests/support/shape_look.h"

namespace CardShapeTest {
namespace {

using TAVRO::Data::CardDataManager;

constexpr float kSettle = 0.5f;  // for the views to stop moving

class CardShapeTest : public ShapedTest<CardsTest> {
 protected:
  CardShapeTest() : ShapedTest("cards_shape") {}
};

TEST_P(CardShapeTest, TheListItsTabsAndACardsPageFitInEachLanguage) {
  OpenCards();
  WaitForNetwork();
  Look("list", kSettle);
  for (const char* tab : {"MemoryTab", "CharaFragmentTab"}) {
    driver.Tap(tab);
    driver.Frames(3);
    Look(tab, kSettle);
  }
  driver.Tap("CharaTab");
  driver.Frames(3);
  const auto cards =
      CardDataManager::GetCharaCardList(CardDataManager::CardSortType::rare, false, {}, {}, false);
  ASSERT_FALSE(cards.empty());
  TapCard(*cards.front());
  WaitForViews();
  WaitForNetwork();
  Look("detail", kSettle);
  // "/Fenwyth" reads as a stray mark on a line of its own: it follows the card's name.
  const auto place = [](std::string_view name) {
    for (const Ref<engine::Text>& text :
         GameObject::Find("Page1")->GetComponentsInChildren<engine::Text>())
      if (text->gameObject()->name == name) return ScreenRect(*text->transform());
    ADD_FAILURE() << "no " << name;
    return Rect{};
  };
  const Rect card = place("cardName");
  const Rect chara = place("charaName");
  EXPECT_GT(chara.x, card.max().x);
  EXPECT_LT(chara.y, card.max().y);
  EXPECT_GT(chara.max().y, card.y);
}

// A card's plain tree, a start and three sins, as most cards of the sample have.
TEST_P(CardShapeTest, APlainTreeFitsInEachLanguage) {
  constexpr int kPlainTreeCard = 1001;
  TAVRO::SceneContacts::SceneContacts::FirstCardId = kPlainTreeCard;
  OpenCards();
  WaitForNetwork();
  driver.Tap("Page1/Tree");
  driver.WaitFor("EnhanceTree");
  WaitForViews();
  WaitForNetwork();
  Look("plain_tree", kSettle);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CardShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace CardShapeTest
