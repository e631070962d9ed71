// The test character's body and mouth as a date plays them: two states whose clips are swapped
// at run time and cross-faded bone by bone, frozen poses nudged into view, a mouth that bounces
// between the exact ends of a vowel, a prop's clip stopped and resumed, and a swinging hair chain.
#include <gmock/gmock.h>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/model/bone_cloth.h"
#include "engine/model/model_search.h"
#include "engine/scene/instantiate.h"
#include "tests/support/engine_test.h"

namespace {

constexpr const char* kWave = "Models/Motion/Common/cmd_od_com_MO_51";
constexpr const char* kBow = "Models/Motion/Common/cmd_od_com_MO_52";
// The tests address these by index: 0 is the spine, which only the bow bends, and 2 is the right
// arm, which the wave moves. Reordering them changes what those checks look at.
const char* const kBones[] = {"Armature/Hips/Spine", "Armature/Hips/Spine/ArmL",
                              "Armature/Hips/Spine/ArmR", "Armature/Hips/Spine/Neck/Head"};

class CharacterMotionTest : public EngineTest {
 protected:
  // The override table is built from the controller the body already runs, so the controller has
  // to be set first; that is also why the table is an optional, filled only here.
  void SetUp() override {
    character_ = Instantiate(Resources::Require<GameObject>("Models/Chara/ch000_0003"));
    body_ = character_->GetComponent<Animator>();
    body_->SetController(AnimatorController::Find("Models/Motion/CharaAnim"));
    table_.emplace(body_->runtimeController());
  }

  /// As a date plays a motion: the clip goes into the state not in use, which is faded to.
  void PlayMotion(const char* motion, float fade) {
    // next_ is 0 or 1 and picks the state for this call: 0 gives clip1 and controllerClip1, 1
    // gives clip2 and controllerClip2. It is flipped at the end, so successive calls use clip1,
    // clip2, clip1.
    const std::string state = fmt::format("clip{}", next_ + 1);
    ASSERT_TRUE(
        table_->Set(fmt::format("controllerClip{}", next_ + 1), AnimationClip::Find(motion)));
    // The animator is handed the table's controller again after each swap, before the state is
    // played, so that it plays the new clip.
    body_->SetController(table_->controller());
    if (fade > 0) {
      body_->CrossFadeInFixedTime(state, fade, 0);
    } else {
      body_->Play(state, 0, 0);
    }
    next_ = 1 - next_;
  }

  /// Each bone's local rotation as the clip poses a fresh character at `time`.
  std::vector<Quat> PoseOf(const Shared<const AnimationClip>& clip, float time) {
    // The pose is taken on a separate copy, so the character under test keeps its own. The
    // rotations are copied out before the copy is destroyed.
    const Ref<GameObject> model =
        CopyAsTemplate(Resources::Require<GameObject>("Models/Chara/ch000_0003"));
    ClipPoser().Pose(*model, clip, time);
    std::vector<Quat> rotations;
    for (const char* bone : kBones)
      rotations.push_back(model->transform()->Find(bone)->localRotation());
    DestroyImmediate(model);
    return rotations;
  }

  // The live character's rotation, to be held against what PoseOf computes independently.
  Quat Bone(int index) const {
    return character_->transform()->Find(kBones[index])->localRotation();
  }

  Ref<GameObject> character_;
  Ref<Animator> body_;
  std::optional<AnimatorOverrideController> table_;
  // The state the next motion goes into, which is the one not playing now.
  int next_ = 0;
};

/// The angle between two rotations, in degrees.
float Apart(Quat a, Quat b) {
  // The vector part of the turn is the sine of half its angle and w the cosine, so a 90 degree
  // turn gives atan2(0.707, 0.707) = 45, doubled to 90. The absolute value is needed because q and
  // -q are the same rotation. Unlike an arc cosine, this stays exact for the tiny angles the tests
  // compare.
  const Quat turn = glm::inverse(a) * b;
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

TEST_F(CharacterMotionTest, MotionsAlternateStatesAndCrossFadeEveryBoneBySlerp) {
  PlayMotion(kWave, 0);
  EXPECT_EQ(body_->GetCurrentStateInfo().name, "clip1");
  driver.Seconds(1);
  PlayMotion(kBow, 0.5f);
  EXPECT_EQ(body_->GetNextStateInfo().name, "clip2");
  // Half of the 0.5 s fade, so the arriving clip should weigh about 0.5; the tolerance below
  // allows for the frame step.
  driver.Seconds(0.25f);

  const std::vector<Animator::ClipWeight> weights = body_->GetClipWeights();
  ASSERT_EQ(weights.size(), 2u);
  EXPECT_NEAR(weights[1].weight, 0.5f, 0.02f);
  // The leaving clip comes first and the arriving one second. Each is sampled at its own current
  // time and mixed by the weight actually reported, so the expected pose does not depend on where
  // the frames fell.
  const std::vector<Quat> from = PoseOf(weights[0].clip, weights[0].time);
  const std::vector<Quat> to = PoseOf(weights[1].clip, weights[1].time);
  for (int i = 0; i < std::ssize(kBones); ++i) {
    const Quat expected = glm::slerp(from[i], to[i], weights[1].weight);
    EXPECT_LT(Apart(Bone(i), expected), 0.01f) << kBones[i];
    // A bone that both clips pose almost alike is near both ends at any weight and would prove
    // nothing about being halfway.
    if (Apart(from[i], to[i]) > 1) {
      EXPECT_NEAR(Apart(Bone(i), from[i]), Apart(Bone(i), to[i]), 1.5f) << kBones[i] << " halfway";
    }
  }

  // With the 0.25 s before it this makes 0.55 s, just past the end of the fade.
  driver.Seconds(0.3f);
  EXPECT_FALSE(body_->IsInTransition());
  EXPECT_EQ(body_->GetCurrentStateInfo().name, "clip2");
  PlayMotion(kWave, 0);
  EXPECT_EQ(body_->GetCurrentStateInfo().name, "clip1") << "a third motion goes back to clip1";
  const std::vector<Quat> start = PoseOf(AnimationClip::Find(kWave), 0);
  for (int i = 0; i < std::ssize(kBones); ++i)
    EXPECT_LT(Apart(Bone(i), start[i]), 0.01f) << kBones[i] << " replaced at once";
}

TEST_F(CharacterMotionTest, AMotionCutShortLeavesNothingOfItselfOnceTheNextHasFadedIn) {
  // The bow bends the spine, which the wave leaves alone.
  PlayMotion(kBow, 0);
  driver.Seconds(0.5f);
  PlayMotion(kWave, 0.5f);
  // The fade has run 0.2 of its 0.5 s, so the bow in clip1 still has a weight of about 0.6 when
  // its state is taken over.
  driver.Seconds(0.2f);
  // Into the state the fade leaves, whose bow is replaced by a wave before it has faded out.
  PlayMotion(kWave, 0.5f);
  driver.Seconds(0.6f);
  ASSERT_FALSE(body_->IsInTransition());
  // The wave never moves the spine, so its pose at time 0 is right for any moment of the clip.
  const Quat rest = PoseOf(AnimationClip::Find(kWave), 0)[0];
  EXPECT_LT(Apart(Bone(0), rest), 0.01f) << "the spine stands straight again";

  PlayMotion(kBow, 0);
  driver.Seconds(0.5f);
  PlayMotion(kWave, 0);
  // No frame passes after the switch: Play alone must have put the spine back.
  EXPECT_LT(Apart(Bone(0), rest), 0.01f) << "a switch without a fade straightens it at once";
}

TEST_F(CharacterMotionTest, AFrozenPoseIsNudgedIntoViewAndThenHeld) {
  body_->speed = 0;
  PlayMotion(kWave, 0);
  driver.Seconds(0.5f);
  EXPECT_EQ(body_->GetCurrentStateInfo().normalizedTime, 0);
  // A single frame at a tenth of the speed moves the clip just off its start, and the zero after
  // it freezes the pose there.
  body_->speed = 0.1f;
  driver.Frames(1);
  body_->speed = 0;
  const float nudged = body_->GetCurrentStateInfo().normalizedTime;
  EXPECT_GT(nudged, 0);
  const Quat arm = Bone(2);
  driver.Seconds(0.5f);
  // Exact equality is meant: at speed 0 nothing at all may be added to the time.
  EXPECT_EQ(body_->GetCurrentStateInfo().normalizedTime, nudged);
  EXPECT_EQ(Bone(2), arm);

  // The speed is back to 1 while the animator is off, so only its being disabled can hold the time
  // still.
  body_->SetEnabled(false);
  body_->speed = 1;
  driver.Seconds(0.5f);
  EXPECT_EQ(body_->GetCurrentStateInfo().normalizedTime, nudged) << "disabled, it stands";
  body_->SetEnabled(true);
  driver.Seconds(0.5f);
  EXPECT_GT(body_->GetCurrentStateInfo().normalizedTime, 0.2f);
}

TEST_F(CharacterMotionTest, AMouthBouncesBetweenTheExactEndsOfItsVowel) {
  const Ref<GameObject> face = FindLastSkinnedMesh(character_->transform(), "_head")->gameObject();
  // The mouth gets an animator of its own on the head's mesh, apart from the one that moves the
  // body.
  const Ref<Animator> mouth = face->AddComponent<Animator>();
  mouth->SetController(AnimatorController::Find("Models/Motion/LipSync/lipsync"));
  const Ref<SkinnedMeshRenderer> mesh = face->GetComponent<SkinnedMeshRenderer>();
  const int lipA = mesh->GetBlendShapeIndex("face_blendShape.lip_a");
  mouth->Play("lipsync_a", -1, 0);
  mouth->speed = 3;
  bool forward = true;
  int bounces = 0;
  for (int frame = 0; frame < 180; ++frame) {
    driver.Frames(1);
    const float time = mouth->GetCurrentStateInfo(0).normalizedTime;
    ASSERT_GE(time, 0);
    ASSERT_LE(time, 1);
    // The ends are compared exactly, which works only because the time stops at 1 and at 0 instead
    // of running past them. The turn must start from that same end, or the mouth would jump.
    if (forward && time == 1) {
      EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(lipA), 100);
      // A negative speed plays the clip backwards, so it is started at 1 and runs down to 0.
      mouth->speed = -2;
      mouth->Play("lipsync_a", -1, 1);
      forward = false;
      ++bounces;
    } else if (!forward && time == 0) {
      EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(lipA), 0);
      mouth->speed = 3;
      mouth->Play("lipsync_a", -1, 0);
      forward = true;
      ++bounces;
    }
  }
  // Three seconds of 1/3 s open and 1/2 s close.
  EXPECT_GE(bounces, 6);

  // Every vowel's state is on a layer of its own, so that all five pose the mouth at once.
  for (const char* vowel : {"lipsync_i", "lipsync_u", "lipsync_e", "lipsync_o"})
    mouth->Play(vowel, -1, 0.5f);
  mouth->Play("lipsync_a", -1, 0.25f);
  // A vowel's weight grows evenly with its clip, so a quarter of the way gives 25 and half gives
  // 50. No frame is run first: Play itself must pose all the layers.
  for (const auto& [shape, weight] :
       std::vector<std::pair<const char*, float>>{{"lip_a", 25}, {"lip_i", 50}, {"lip_o", 50}}) {
    EXPECT_NEAR(mesh->GetBlendShapeWeight(
                    mesh->GetBlendShapeIndex(std::string("face_blendShape.") + shape)),
                weight, 0.01f)
        << shape;
  }
}

TEST_F(CharacterMotionTest, APropTakesAClipAtRunTimeAndResumesWhereItStopped) {
  const Ref<Animation> prop = character_->AddComponent<Animation>();
  prop->AddClip(AnimationClip::Find(kWave), "wave");
  prop->defaultClip = "wave";
  ASSERT_TRUE(prop->Play());
  driver.Seconds(0.5f);
  // The time is saved before Stop and written back before Play, so resuming does not depend on
  // what Stop leaves in the state.
  const float saved = prop->State("wave")->time;
  const Quat arm = Bone(2);
  prop->Stop();
  EXPECT_FALSE(prop->isPlaying());
  driver.Seconds(1);
  EXPECT_EQ(Bone(2), arm) << "stopped, the prop keeps its pose";

  prop->State("wave")->time = saved;
  ASSERT_TRUE(prop->Play("wave"));
  // Checked before any frame passes, so Play has to restore the pose by itself.
  EXPECT_LT(Apart(Bone(2), arm), 0.01f);
  driver.Seconds(0.25f);
  EXPECT_NEAR(prop->State("wave")->time, saved + 0.25f, 0.02f);
}

TEST_F(CharacterMotionTest, TheHairSwingsWhenTheBodyMovesAndRestsOnReset) {
  const Ref<BoneCloth> cloth = character_->GetComponent<BoneCloth>();
  const Ref<Transform> hair = cloth->root;
  const Vec3 rest = hair->localEulerAngles;
  driver.Frames(2);
  EXPECT_EQ(hair->localEulerAngles, rest) << "standing still, nothing swings";

  // Ten steps of 0.05 carry the body 0.5 along x, one step a frame, so that the chain has motion
  // to lag behind.
  for (int frame = 0; frame < 10; ++frame) {
    character_->transform()->SetPosition(character_->transform()->position() + Vec3(0.05f, 0, 0));
    driver.Frames(1);
  }
  EXPECT_GT(Apart(hair->localRotation(), EulerRotation(rest)), 2) << "the hair trails behind";

  cloth->Reset();
  EXPECT_EQ(hair->localEulerAngles, rest);
  // The angles are already back at rest; one more frame shows that no leftover motion sets the
  // chain swinging again.
  driver.Frames(1);
  EXPECT_LT(Apart(hair->localRotation(), EulerRotation(rest)), 0.01f) << "no swing is left";
}

}  // namespace
