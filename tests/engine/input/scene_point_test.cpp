/*
 * Checks that a zone in the world, named by its tag, is turned into the point on the screen where
 * a finger would meet it, and that there is no such point while the zone cannot be met. The
 * fixture builds a character with a zone on its head and a camera that draws only the character's
 * layer.
 */
#include "engine/driver/scene_point.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace {

/// A character drawn by a camera of its own, off the world's middle, with a hit zone on its head
/// that no camera draws.
class ScenePointTest : public EngineTest {
 protected:
  ScenePointTest() {
    const Ref<GameObject> eye = GameObject::Create("CharaCamera");
    // At x 1 the camera is off the world's middle, so a point worked out as if it stood at x 0
    // would miss.
    eye->transform()->SetLocalPosition(Vec3(1, 0, -10));
    camera_ = eye->AddComponent<Camera>();
    camera_->orthographic = true;
    camera_->cullingMask = LayerMask::GetMask({"EmotePlayer"});
    const Ref<GameObject> chara = GameObject::Create("Chara");
    chara->layer = LayerMask::NameToLayer("EmotePlayer");
    const Ref<GameObject> head = GameObject::Create("Head", chara->transform());
    // The camera's mask leaves this layer out, so the right camera can be found only through the
    // character above the head.
    head->layer = LayerMask::NameToLayer("Collider");
    head->tag = "Top";
    head->transform()->SetLocalPosition(Vec3(-2, 3, 0));
    head->transform()->sizeDelta = Vec2(2);
    head_ = head->AddComponent<Collider2D>();
  }

  Ref<Camera> camera_;
  Ref<Collider2D> head_;
};

TEST_F(ScenePointTest, AHitZoneIsPressedWhereItsCharactersCameraShowsIt) {
  const std::optional<Vec2> point = engine::ScenePoint("Top");
  ASSERT_TRUE(point);
  const Vec3 middle = camera_->WorldToScreenPoint(Vec3(-2, 3, 0));
  // Half a pixel of room for rounding.
  EXPECT_NEAR(point->x, middle.x, 0.5f);
  EXPECT_NEAR(point->y, middle.y, 0.5f);
  const std::vector<Ref<Collider2D>> hits = Collider2D::OverlapPointAll(*camera_, *point);
  EXPECT_EQ(hits, std::vector{head_}) << "the character's own hit test meets the head there";
  EXPECT_EQ(driver.LocateInScene("Top"), *point);
}

TEST_F(ScenePointTest, NothingIsPressedThatNoFingerCouldMeet) {
  // Each entry hides the zone when given true and brings it back when given false, so one way of
  // hiding is tried at a time.
  const std::pair<const char*, std::function<void(bool)>> kHidings[] = {
      {"the zone off", [&](bool off) { head_->SetEnabled(!off); }},
      {"the head hidden", [&](bool off) { head_->gameObject()->SetActive(!off); }},
      {"no camera showing the character",
       [&](bool off) { camera_->cullingMask = off ? 0 : LayerMask::GetMask({"EmotePlayer"}); }}};
  // LocateInScene is meant to fail three times below, and the short limit keeps that from taking
  // long.
  driver.timeLimit = 0.1f;
  for (const auto& [hiding, hide] : kHidings) {
    hide(true);
    EXPECT_FALSE(engine::ScenePoint("Top")) << hiding;
    EXPECT_THROW(driver.LocateInScene("Top"), engine::DriverError) << hiding;
    hide(false);
  }
  EXPECT_FALSE(engine::ScenePoint("Face")) << "a tag no zone has";
}

}  // namespace
