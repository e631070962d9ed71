// The player's birthday at each window shape and in each language it is looked at in: the home's
// wish, the characters' turns in the app and the bonus dialog. Every text stays inside its box,
// and the English game shows no Japanese.
#include <algorithm>

#include "engine/ui/graphics/screen_space.h"
#include "tests/birthday/birthday_test.h"
#include "tests/support/shape_look.h"

namespace BirthdayShapeTest {
namespace {

class BirthdayShapeTest : public ShapedTest<BirthdaySceneTest> {
 protected:
  BirthdayShapeTest() : ShapedTest("birthday_shape") {}

  /// In Japanese the wish breaks only where its own lines end, between its phrases.
  void ExpectTheWishBreaksOnlyBetweenItsPhrases() const {
    if (GetParam().language != TAVRO::Network::LanguageId::Japanese) return;
    const std::string wish =
        TAVRO::Localize::LocalizeManager::Get("HOME_MODAL_BIRTHDAY_EVENT_SENTENCE");
    for (const Ref<engine::Text>& text :
         GameObject::Find("BirthdayMessage")->GetComponentsInChildren<engine::Text>()) {
      if (text->PlainText() != wish) continue;
      EXPECT_EQ(text->layout().lines.size(), 1 + std::ranges::count(wish, '\n'))
          << "the wish breaks inside a phrase";
      return;
    }
    ADD_FAILURE() << "no wish";
  }

  /// The phone's notice pops up clear of the event's card and the character.
  static void ExpectTheNoticeClearOfTheCardAndTheCharacter() {
    const Ref<GameObject> notice = GameObject::Find("ToastCard");
    ASSERT_TRUE(notice && notice->activeInHierarchy()) << "no notice popped up";
    const Rect drawn = engine::ScreenRect(*notice->transform());
    const Ref<Transform> app = GameObject::Find("Birthday")->transform();
    for (const char* part : {"Screen/Card", "Characters/Place"}) {
      EXPECT_FALSE(drawn.Overlaps(engine::ScreenRect(*app->Find(part))))
          << "the notice covers " << part;
    }
  }
};

TEST_P(BirthdayShapeTest, TheWishTheTurnsAndTheBonusReadInEachLanguage) {
  ReachTheWish();
  Look("wish");
  ExpectTheWishBreaksOnlyBetweenItsPhrases();
  driver.Tap("BirthdayMessage/Celebrate");
  driver.WaitFor("FullScreenViewMedia");
  driver.WaitUntilGone("FullScreenViewMedia");
  driver.WaitFor(Text("USER_BIRTHDAY_TITLE"));
  Look("app", kTypingSeconds);
  ExpectTheNoticeClearOfTheCardAndTheCharacter();
  const int first = Speaker();
  driver.Tap("Characters/Tap");
  Look("next_page", kTypingSeconds);
  driver.Tap("Characters/Tap");
  driver.WaitUntil([&] { return Speaker() != first; }, "the next character");
  Look("next_character", kTypingSeconds);
  driver.Tap("Bonus");
  driver.WaitFor("BirthdayBonusModal/Card");
  Look("bonus", 0.5f);
  driver.Back();
  driver.WaitUntilGone("BirthdayBonusModal/Card");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BirthdayShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace BirthdayShapeTest
