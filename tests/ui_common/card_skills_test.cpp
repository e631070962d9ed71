/*
 * Puts three character cards and one memory card on a logged-in stage as small icons and checks
 * that their skill icons appear with pictures. The test fills a row with prefabs, initialises each
 * from the card data, and finally switches the skill icons off on one card.
 */
#include <gmock/gmock.h>

#include "data/cards/card_data_manager.h"
#include "tests/support/game_test.h"
#include "ui_common/card/card_s_ui.h"

namespace {

using TAVRO::Common::Card::CardSUI;
using TAVRO::Data::CardDataManager;

class CardSkillsTest : public GameTest {
 protected:
  CardSkillsTest() {
    Stage();
    LogIn();
  }
};

TEST_F(CardSkillsTest, ASmallCardShowsTheIconsOfItsSkills) {
  const auto row = ShowXml(R"(<Panel size="1400 260">
      <HorizontalLayoutGroup spacing="40" childAlignment="MiddleCenter"/>
    </Panel>)");
  std::vector<Ref<CardSUI>> cards;
  for (const int cardId : {1001, 1002, 1005, 2001}) {
    const auto card = Instantiate(Resources::Require<GameObject>("Card/CardS"), row->transform());
    cards.push_back(card->GetComponent<CardSUI>());
    // Ids below 2000 go to the character lookup, so 1001, 1002 and 1005 take this branch and 2001
    // takes the memory card one.
    if (cardId < 2000) {
      cards.back()->Init(CardDataManager::GetCharaCardByCardID(cardId)->charaCard);
    } else {
      cards.back()->Init(CardDataManager::GetMemoryCardByCardID(cardId)->memoryCard);
    }
    cards.back()->ViewSetting(true, true, true, true);
  }
  driver.Frames(30);
  Shot("card_skills");
  for (const auto& card : cards) {
    const auto skill1 = card->transform()->Find("Skills/Skill1")->GetComponent<Image>();
    EXPECT_TRUE(skill1->gameObject()->activeSelf());
    EXPECT_TRUE(skill1->sprite);
  }
  EXPECT_TRUE(cards[0]->transform()->Find("Skills/Skill2")->gameObject()->activeSelf());
  EXPECT_FALSE(cards[3]->transform()->Find("Skills/Skill2")->gameObject()->activeSelf())
      << "a memory card has one skill";

  // Only the fourth flag differs from the call in the loop, so it alone accounts for Skill1 being
  // hidden.
  cards[0]->ViewSetting(true, true, true, false);
  EXPECT_FALSE(cards[0]->transform()->Find("Skills/Skill1")->gameObject()->activeSelf());
}

}  // namespace
