// The touchable areas laid over a character: the outline chosen for his costume, the order of the
// parts, and the glow on the hands held out for a high touch.
#include <gtest/gtest.h>

#include "tests/support/engine_test.h"
#include "touch/character/collider/collider_control.h"

namespace {

using TAVRO::SceneTouch::Character::Collider::ColliderControl;
using Parts = ColliderControl::ColliderPartsType;

class TouchColliderTest : public EngineTest {
 protected:
  Ref<ColliderControl> Colliders() { return Show<ColliderControl>("Touch/collider/ch001"); }

  /// The shown glows on the pieces of a part.
  static int Glows(const Ref<ColliderControl>& colliders, Parts part) {
    // Without a shown outline there is no piece, which counts as no glows. Only direct children
    // are looked at, and a glow under a hidden parent does not count.
    const Ref<Transform> piece = colliders->GetPartsColliderRect(part);
    if (!piece) return 0;
    int glows = 0;
    for (const Ref<Transform>& child : piece->children()) {
      if (child->gameObject()->name == "HighTouchFx" && child->gameObject()->activeInHierarchy())
        ++glows;
    }
    return glows;
  }
};

TEST_F(TouchColliderTest, AnOutlineIsChosenByItsNumberAndANumberBeyondThemChangesNothing) {
  const auto colliders = Colliders();
  ASSERT_TRUE(colliders);
  // Outlines are numbered from 1 and there are two of them, so 0 and 3 fall just outside either
  // end. With nothing chosen before, neither call shows an outline.
  colliders->Initialize(0);
  colliders->Initialize(3);
  EXPECT_FALSE(colliders->GetPartsColliderRect(Parts::PARTS_TOP)) << "no outline is shown";

  colliders->Initialize(2);
  const Ref<Transform> tall = colliders->GetPartsColliderRect(Parts::PARTS_TOP);
  ASSERT_TRUE(tall);
  // The height of the top part tells the outlines apart: 133 for number 2 and 113 for number 1.
  EXPECT_EQ(tall->anchoredPosition.y, 133);
  // The same out-of-range number as before, now with an outline showing: it must neither hide nor
  // replace it.
  colliders->Initialize(3);
  EXPECT_EQ(colliders->GetPartsColliderRect(Parts::PARTS_TOP), tall) << "kept";
  colliders->Initialize(1);
  EXPECT_EQ(colliders->GetPartsColliderRect(Parts::PARTS_TOP)->anchoredPosition.y, 113);
  EXPECT_FALSE(tall->gameObject()->activeInHierarchy()) << "the other outline is hidden";

  EXPECT_EQ(colliders->GetPartsPriority(Parts::PARTS_TOP), 5);
  // Names are matched with their case, so "top" is not recognised and the part it converts to has
  // priority -1.
  EXPECT_EQ(colliders->GetPartsPriority(ColliderControl::ConvertPartsType("top")), -1);
  EXPECT_EQ(ColliderControl::ConvertPartsType("LeftHighTouch"), Parts::PARTS_LEFT_HIGHTOUCH);
}

TEST_F(TouchColliderTest, OnlyTheHandsAskedForGlowAndEveryGlowGoesAtOnce) {
  const auto colliders = Colliders();
  ASSERT_TRUE(colliders);
  colliders->Initialize(1);
  // The first flag is for the left hand and the second for the right.
  colliders->PlayHighTouchFx(false, true);
  EXPECT_EQ(Glows(colliders, Parts::PARTS_RIGHT_HIGHTOUCH), 1);
  EXPECT_EQ(Glows(colliders, Parts::PARTS_LEFT_HIGHTOUCH), 0);
  // Glows add up instead of being renewed: the right hand goes from 1 to 2, while the left gets
  // its first.
  colliders->PlayHighTouchFx(true, true);
  EXPECT_EQ(Glows(colliders, Parts::PARTS_RIGHT_HIGHTOUCH), 2) << "a second call adds a second";
  EXPECT_EQ(Glows(colliders, Parts::PARTS_LEFT_HIGHTOUCH), 1);
  Shot("touch_collider_high_touch");

  colliders->ReleaseHighTouchFx();
  // The released glows are counted a frame later, once their removal has taken effect.
  driver.Frames(1);
  EXPECT_EQ(Glows(colliders, Parts::PARTS_RIGHT_HIGHTOUCH), 0);
  EXPECT_EQ(Glows(colliders, Parts::PARTS_LEFT_HIGHTOUCH), 0);
}

}  // namespace
