// The shortage dialog that every app opens, in each of the game's four languages: the pack that
// covers the draw, its price and the way to the shop read inside their boxes.
#include <gmock/gmock.h>

#include "tests/gacha/gacha_test.h"
#include "tests/support/shape_look.h"

namespace ShortageShapeTest {
namespace {

constexpr int kNocta = 1;
constexpr int kTenDrawTickets[] = {13, 14};  // What else the starlight gacha's ten draws take.
constexpr int kHeld = 250;                   // Half of the ten draws' Nocta.

class ShortageShapeTest : public ShapedTest<GachaTest> {
 protected:
  ShortageShapeTest() : ShapedTest("shortage") {}
  void TearDown() override {
    LeaveApps({"SceneShop"});
    ShapedTest::TearDown();
  }
};

TEST_P(ShortageShapeTest, TheOfferReadsInItsLanguage) {
  OpenGacha([this] {
    SetServerCount(kNocta, kHeld);
    for (int ticket : kTenDrawTickets) SetServerCount(ticket, 0);
  });
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  driver.Tap("Ten");
  driver.WaitFor("ModalShortage/Shop");
  Look("paid", 0.5f);
  driver.Tap("ModalShortage/Cancel");
  driver.WaitUntilGone("ModalShortage");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShortageShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(OtherLanguages, ShortageShapeTest, ::testing::ValuesIn(kChineseAndKorean),
                         ShapeName);

}  // namespace
}  // namespace ShortageShapeTest
