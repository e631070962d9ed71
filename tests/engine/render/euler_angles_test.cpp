// Local Euler angles are the source of a rotation: they read back as set, wrapped into 0..360.
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "tests/support/engine_test.h"

namespace {

class EulerAnglesTest : public EngineTest {};

TEST_F(EulerAnglesTest, AnglesReadBackWrappedAndUnchangedByARotationRoundTrip) {
  const Ref<Transform> head = GameObject::Create("Head")->transform();
  struct Case {
    Vec3 set, read;
  };
  // Whole turns are added or taken away for each axis on its own: -10 + 360 gives 350, 370 - 360
  // gives 10, -370 + 720 gives 350, and 720 comes down to 0, not 360. The comparison is exact.
  for (const Case& c : {Case{{-10, 0, 0}, {350, 0, 0}}, Case{{370, -370, 720}, {10, 350, 0}},
                        // A rotation would read this back as other angles of the same turn.
                        Case{{12.5f, 181, 359.5f}, {12.5f, 181, 359.5f}}}) {
    head->SetLocalEulerAngles(c.set);
    EXPECT_EQ(head->localEulerAngles, c.read) << c.set.x << " " << c.set.y << " " << c.set.z;
  }
}

TEST_F(EulerAnglesTest, LookAtTurnsForwardTowardsThePoint) {
  const Ref<Transform> eye = GameObject::Create("Eye")->transform();
  eye->SetPosition({1, 2, 3});
  // Seen from the eye at (1, 2, 3), these lie straight ahead, square to the left, almost overhead
  // at an offset of (0, 7, 0.5), and below and behind.
  for (const Vec3 target : {Vec3(1, 2, 10), Vec3(-4, 2, 3), Vec3(1, 9, 3.5f), Vec3(5, -1, -2)}) {
    eye->LookAt(target);
    const Vec3 forward = eye->rotation() * Vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, glm::normalize(target - eye->position())), 0, 1e-5f);
    // Upright: the right-hand axis stays level.
    EXPECT_NEAR((eye->rotation() * Vec3(1, 0, 0)).y, 0, 1e-5f);
  }
  // A zero vector has no direction to normalize, so the expected result is no turn at all.
  EXPECT_EQ(LookRotation(Vec3(0)), glm::identity<Quat>());
}

TEST_F(EulerAnglesTest, AScreenPointTakenIntoTheWorldAndBackLandsWhereItWas) {
  const Ref<Camera> camera = GameObject::Create("Camera3D")->AddComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 40;
  camera->transform()->SetPosition({0.5f, 1.4f, -6});
  camera->transform()->SetLocalEulerAngles({-10, 20, 0});
  for (const Vec2 point : {Vec2(0, 0), Vec2(960, 540), Vec2(1919, 1079), Vec2(333.3f, 777.7f)}) {
    const Vec3 world = camera->ScreenToWorldPoint({point, 1});
    // The 1 given above is a depth along the view axis, so a point away from the centre lies
    // farther than 1 from the camera; hence the wide tolerance here and the tight one on back.z.
    EXPECT_NEAR(glm::distance(world, camera->transform()->position()), 1, 0.5f);
    const Vec3 back = camera->WorldToScreenPoint(world);
    EXPECT_LT(glm::distance(Vec2(back), point), 0.5f) << point.x << " " << point.y;
    EXPECT_NEAR(back.z, 1, 1e-4f);
  }
}

}  // namespace
