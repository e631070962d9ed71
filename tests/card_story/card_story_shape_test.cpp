// The card story app at each window shape and in each language it is looked at in: the list, the
// sort dialog, a card's detail with its stories, the key's confirmation, the detail after the
// story, the trade offered when keys are short, and the conditions of a story not yet earned. Every
// text stays inside its box, and the English game shows no Japanese.
#include "devserver/player/card_stories.h"
#include "net/api/character.h"
#include "tests/card_story/card_story_test.h"
#include "tests/support/shape_look.h"

namespace CardStoryShapeTest {
namespace {

using TAVRO::Localize::LocalizeManager;

/// The sample's cards with stories (sample/card_story/master/master_card_story.json).
constexpr int kCard = 1001;  // three stories: free, then 1 and 3 keys
constexpr int kFirstStory = 10011;
constexpr int kBondCard = 1008;  // its first story also needs bond level 3 with Aurend
constexpr int kAurend = 1;

class CardStoryShapeTest : public ShapedTest<CardStoryTest> {
 protected:
  CardStoryShapeTest() : ShapedTest("card_story_shape") {}

  void WaitForDialog(const std::string& button) {
    driver.WaitFor(button);
    driver.Seconds(0.5f);
  }
  void BackToTheList() {
    driver.Tap("TitleBar/BackScreen/Back");
    driver.WaitUntil([] { return CurrentSequence() == 0 && !App()->TopVC()->IsOpenDetail(); },
                     "the list again");
    driver.Seconds(0.5f);
  }
};

TEST_P(CardStoryShapeTest, TheListADetailAndItsUnlockDialogsReadInEachLanguage) {
  OpenCardStories(1);
  OnServer([](devserver::Call& call) {
    call.Get<devserver::CardStories>().opened.push_back(kFirstStory);
    call.Get<devserver::Bonds>().Points(kAurend) = 0;
  });
  Send<TAVRO::Network::Api::CharacterGetCardStory>();
  driver.WaitUntil([&] { return driver.IsVisible("Tabs/Tab1/Face"); }, "the characters' faces");
  Look("list", 0.5f);

  driver.Tap("Strip/Sort");
  WaitForDialog("Modal_CardStorySort/Card/Ok");
  Look("sort");
  driver.Tap("Modal_CardStorySort/Card/Cancel");
  driver.WaitUntilGone("Modal_CardStorySort/Card/Ok");

  OpenDetail(kCard);
  Look("detail");
  TapStory(kCard, 2);
  driver.WaitFor(ByText(LocalizeManager::Get("CARDSTORY_CONFIRM_OK")));
  Look("key_confirm", 0.5f);
  if (GetParam().language == TAVRO::Network::LanguageId::English)
    EXPECT_TRUE(driver.IsVisible(ByText("Unlock this story with story keys ×1?")));
  // The one key opens the second story; the third then asks for keys the player lacks.
  driver.Tap(ByText(LocalizeManager::Get("CARDSTORY_CONFIRM_OK")));
  ReadStoryBack();
  driver.WaitUntil([] { return CurrentSequence() == 1 && App()->TopVC()->IsOpenDetail(); },
                   "the detail again");
  Look("after_story", 0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("HOME_APP_PHONE"))))
      << "the title over the detail";
  TapStory(kCard, 3);
  WaitForDialog("CardStory/ModalBuy(Clone)/Card/Ok");
  Look("key_trade");
  driver.Back();
  driver.WaitUntilGone("CardStory/ModalBuy(Clone)");
  BackToTheList();

  OpenDetail(kBondCard);
  TapStory(kBondCard, 1);
  WaitForDialog("Modal_CardStoryUnlock/Card/Close");
  Look("conditions");
  driver.Tap("Modal_CardStoryUnlock/Card/Close");
  driver.WaitUntilGone("Modal_CardStoryUnlock/Card/Close");
}

INSTANTIATE_TEST_SUITE_P(Shapes, CardStoryShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace CardStoryShapeTest
