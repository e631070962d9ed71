// The gacha at each window shape and in each language it is looked at in: the top on a coin gacha,
// the draw's confirmation, the board of the reveal, a card's cut-in and the ten cards' result.
// Every text stays inside its box, and the English game shows no Japanese.
#include "data/items/item_data_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/gacha/gacha_test.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_contrast.h"

namespace GachaShapeTest {
namespace {

class GachaShapeTest : public ShapedTest<GachaTest> {
 protected:
  GachaShapeTest() : ShapedTest("gacha_shape") {}

  /// The card's picture inside its frame on every side, and the skill-up's arrow in the gap
  /// between the two blocks, at the height of their icons, as the rising block pulses too (at
  /// 21:9 it stood under a block, and the figure ran out of its frame at the bottom). A draw may
  /// raise no skill: the skill-up's layout is looked at all the same.
  static void ExpectTheCutInHoldsTogether() {
    constexpr float kPulse = 1.15f;  // the rising block's largest
    const Ref<Transform> cutIn = GameObject::Find("Cutin_Card_UI")->transform();
    const Rect frame = engine::ScreenRect(*cutIn->Find("Art/Shadow"));
    const Rect art = engine::ScreenRect(*cutIn->Find("Art/Picture"));
    EXPECT_TRUE(frame.x < art.x && frame.y < art.y && art.max().x < frame.max().x &&
                art.max().y < frame.max().y)
        << "the picture " << Spans(art) << " runs out of its frame " << Spans(frame);
    const Ref<GameObject> skillUp = cutIn->Find("SkillUp")->gameObject();
    const bool shown = skillUp->activeSelf();
    skillUp->SetActive(true);
    const Ref<Transform> after = skillUp->transform()->Find("After");
    for (const float pulse : {1.0f, kPulse}) {
      after->localScale = Vec3(pulse);
      const Rect left = engine::ScreenRect(*skillUp->transform()->Find("Before"));
      const Rect right = engine::ScreenRect(*after);
      const Rect arrow = engine::ScreenRect(*skillUp->transform()->Find("Arrow"));
      EXPECT_TRUE(left.max().x <= arrow.x && arrow.max().x <= right.x)
          << "the arrow " << Spans(arrow) << " stands outside the gap between " << Spans(left)
          << " and " << Spans(right) << " at " << pulse;
      for (const char* icon : {"Before/Icon", "After/Icon"}) {
        const Rect drawn = engine::ScreenRect(*skillUp->transform()->Find(icon));
        const float middle = arrow.center().y;
        EXPECT_TRUE(drawn.y <= middle && middle <= drawn.max().y)
            << "the arrow " << Spans(arrow) << " stands off the height of " << icon << " "
            << Spans(drawn) << " at " << pulse;
      }
    }
    after->localScale = Vec3(1);
    skillUp->SetActive(shown);
  }
  static std::string Spans(const Rect& rect) {
    return fmt::format("x {:.0f}..{:.0f}, y {:.0f}..{:.0f}", rect.x, rect.max().x, rect.y,
                       rect.max().y);
  }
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
  ExpectTheCutInHoldsTogether();
  driver.Tap("Skip");
  driver.WaitFor("GachaResult/Ok");
  driver.Seconds(1);
  Look("result");
  driver.Tap("GachaResult/Ok");
  driver.WaitUntilGone("GachaResult/Root");
}

/// Each way to pay in the confirmation names its item and the amount it costs, readably on its
/// button: a stray graphic once covered both, leaving an icon on a blank.
TEST_P(GachaShapeTest, TheDrawConfirmationNamesEachWayToPayAndItsCost) {
  constexpr float kLargeTextContrast = 3;  // the floor for bold labels of this size
  constexpr int kNocta = 1, kTicket = 10, kSsrTicket = 13, kUrTicket = 14;
  OpenGacha([this] {
    SetServerCount(kTicket, 1);
    SetServerCount(kSsrTicket, 1);
  });
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  driver.Tap("Single");
  driver.WaitFor("Modal_Gacha_Confirm");
  driver.Seconds(0.5f);
  Look("confirm_tickets");
  const Ref<Transform> modal = GameObject::Find("Modal_Gacha_Confirm")->transform();
  const struct {
    const char* button;
    int itemId;
    const char* count;
  } kButtons[] = {{"l4a/URTicket", kUrTicket, "1"},
                  {"l4b/SSRTicket", kSsrTicket, "1"},
                  {"l4c/NormalTicket", kTicket, "1"},
                  {"l4d/Currency", kNocta, "50"}};
  for (const auto& [button, itemId, count] : kButtons) {
    const Ref<Transform> root = modal->Find(std::string("Card/Layouts/Layout4/") + button);
    ASSERT_TRUE(root) << button;
    EXPECT_EQ(root->Find("name")->GetComponent<Text>()->PlainText(),
              TAVRO::Data::ItemDataManager::Get(itemId)->MasterData()->title)
        << button;
    EXPECT_EQ(root->Find("Cost/Amount/Times")->GetComponent<Text>()->PlainText(),
              TAVRO::Localize::LocalizeManager::Get("GACHA_MODAL_CONFIRM_NEEDCOUNT"))
        << button;
    EXPECT_EQ(root->Find("Cost/Amount/Count")->GetComponent<Text>()->PlainText(), count) << button;
    EXPECT_THAT(TextsHardToRead(root, kLargeTextContrast), testing::IsEmpty()) << button;
  }
}

// Opened from its event on the last gacha of the column, then on a draw of two costs.
TEST_P(GachaShapeTest, TheTopOnAnEventGachaAndOnTwoCostsFitsInEachLanguage) {
  constexpr int kHuntGacha = 901;
  ReachHome();
  TAVRO::SceneGacha::SceneGacha::PlayGachaScene(kHuntGacha);
  WaitForTop();
  Look("hunt_page");
  constexpr float kToTheTop = 20;
  driver.Wheel("Tabs/Scroll", kToTheTop);
  driver.Seconds(0.5f);
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  Look("starlight_page");
}

INSTANTIATE_TEST_SUITE_P(Shapes, GachaShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace GachaShapeTest
