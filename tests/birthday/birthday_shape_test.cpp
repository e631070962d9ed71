// The player's birthday at each window shape and in each language it is looked at in: the home's
// wish, the characters' turns in the app and the bonus dialog. Every text stays inside its box,
// and the English game shows no Japanese.
#include "tests/birthday/birthday_test.h"
#include "tests/support/shape_look.h"

namespace BirthdayShapeTest {
namespace {

class BirthdayShapeTest : public ShapedTest<BirthdaySceneTest> {
 protected:
  BirthdayShapeTest() : ShapedTest("birthday_shape") {}
};

TEST_P(BirthdayShapeTest, TheWishTheTurnsAndTheBonusReadInEachLanguage) {
  ReachTheWish();
  Look("wish");
  driver.Tap("BirthdayMessage/Celebrate");
  driver.WaitFor("FullScreenViewMedia");
  driver.WaitUntilGone("FullScreenViewMedia");
  driver.WaitFor(Text("USER_BIRTHDAY_TITLE"));
  Look("app", kTypingSeconds);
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
