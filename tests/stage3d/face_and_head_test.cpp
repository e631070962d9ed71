// A face moved by clips and a head turned toward what it looks at.
#include <gmock/gmock.h>

#include "engine/anim/clip_poser.h"
#include "engine/assets/resources.h"
#include "engine/model/look_at_head.h"
#include "engine/model/model_search.h"
#include "engine/scene/instantiate.h"
#include "tests/support/engine_test.h"

namespace {

// Poses one character model in two ways: a clip sets a blend shape found by name, and a look-at
// component turns the head bone. Each test gets its own instance of the model. Clip poses are
// applied by direct calls with no frames run, while the look-at test needs many frames because its
// weight and turn build up over time.
class FaceAndHeadTest : public EngineTest {
 protected:
  void SetUp() override {
    character_ = Instantiate(Resources::Require<GameObject>("Models/Chara/ch000_0003"));
    head_ = FindLastNamed(character_->transform(), "Head");
  }

  /// Where the head faces, as seen from above: negative to the left of the screen.
  float Facing() const { return (head_->rotation() * Vec3(0, 0, -1)).x; }

  Ref<GameObject> character_;
  Ref<Transform> head_;
};

TEST_F(FaceAndHeadTest, AClipDrivesABlendShapeByItsName) {
  const Ref<SkinnedMeshRenderer> face = FindLastSkinnedMesh(character_->transform(), "_head");
  AnimationClip laugh{.length = 1};
  laugh.tracks.push_back({.path = "ch000_head",
                          .field = "blendShape.face_blendShape.bl_laugh",
                          .curve = *AnimationCurve::Parse("0: 0; 1: 100")});
  // The clip holds a copy of laugh, so renaming the track further down does not touch it.
  const Shared<const AnimationClip> clip(std::make_shared<AnimationClip>(laugh));
  ClipPoser poser;
  const int index = face->GetBlendShapeIndex("face_blendShape.bl_laugh");
  // The curve climbs from 0 to 100 in one second, so 0.5 gives 50. Ending on 0 shows that a pose
  // follows the time given, not the pose before.
  for (const float time : {0.5f, 1.0f, 0.0f}) {
    poser.Pose(*character_, clip, time);
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(index), time * 100) << time;
  }
  laugh.tracks[0].field = "blendShape.face_blendShape.bl_unknown";
  ClipPoser other;
  EXPECT_ANY_THROW(other.Pose(
      *character_, Shared<const AnimationClip>(std::make_shared<AnimationClip>(laugh)), 0));
}

TEST_F(FaceAndHeadTest, TheHeadTurnsTowardItsTargetWithinItsLimitsAndBackWhenOff) {
  // A tilt that is not zero, so that a head merely reset to no rotation would fail the last check.
  head_->SetLocalEulerAngles({0, 0, 10});
  const Vec3 pose = head_->localEulerAngles;
  const Ref<LookAtHead> look = character_->AddComponent<LookAtHead>();
  look->head = head_;
  const Ref<Transform> target = GameObject::Create("Target")->transform();
  look->target = target;
  // A little to the left and mostly ahead: atan(0.5 / 3) is about 9.5 degrees.
  target->SetPosition(head_->position() + Vec3(-0.5f, 0, -3));
  driver.Frames(120);
  const float slight = Facing();
  EXPECT_LT(slight, 0);
  EXPECT_NEAR(look->weight(), 1, 1e-6f);
  // Now about 88 degrees to the left, more than the head may turn.
  target->SetPosition(head_->position() + Vec3(-30, 0, -1));
  driver.Frames(60);
  EXPECT_LT(Facing(), slight) << "further left";
  // Turned left by an angle, a unit facing vector has minus its sine as x; a limit of 30 degrees
  // would give -0.5.
  EXPECT_NEAR(Facing(), -std::sin(glm::radians(look->maxYaw)), 0.05f) << "but not past the limit";
  look->SetActive(false);
  driver.Frames(90);
  // Both checks are exact: the weight has to arrive at 0, and no trace of the turn may stay in the
  // pose.
  EXPECT_EQ(look->weight(), 0);
  EXPECT_EQ(head_->localEulerAngles, pose);
}

}  // namespace
