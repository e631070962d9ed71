// The gacha at each window shape and in each language it is looked at in: the top on a coin gacha,
// the draw's confirmation, the board of the reveal, a card's cut-in and the ten cards' result.
// Every text stays inside its box, and the English game shows no Japanese.
#include "tests/gacha/gacha_test.h"
#include "tests/support/shape_look.h"

namespace GachaShapeTest {
namespace {

class GachaShapeTest : public ShapedTest<GachaTest> {
 protected:
  GachaShapeTest() : ShapedTest("gacha_shape") {}
};

TEST_P(GachaShapeTest, TheTopADrawAndItsRevealFitInEachLanguage) {
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, 3000); });
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  Look("coin_page");
  driver.Tap("Ten");
  driver.WaitFor("Modal_Gacha_Confirm");
  driver.Seconds(0.5f);
  Look("confirm");
  driver.Tap("Layout1/Currency");
  driver.WaitFor("Board");
  driver.Seconds(2);
  Look("board");
  driver.TapAt({960, 540});
  driver.WaitFor("Cutin_Card_UI/Info");
  driver.Seconds(1);
  Look("cutin");
  driver.Tap("Skip");
  driver.WaitFor("GachaResult/Ok");
  driver.Seconds(1);
  Look("result");
  driver.Tap("GachaResult/Ok");
  driver.WaitUntilGone("GachaResult/Root");
}

INSTANTIATE_TEST_SUITE_P(Shapes, GachaShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace GachaShapeTest
