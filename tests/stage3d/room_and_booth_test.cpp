// The places of room dates: four video-call booths whose cameras draw the quarters of one
// texture, each showing its own character before its own wall, and the sitting room.
#include "engine/assets/resources.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_texture_pool.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/graphics/raw_image.h"
#include "tests/support/engine_test.h"

namespace {

// Each is x, y, width and height from the lower left: upper left, upper right, lower left, lower
// right. Booth i draws into entry i, and the checks read it back through the same entry.
constexpr Rect kQuarters[] = {
    {0, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}};
/// Booths stand this far apart along x.
constexpr float kBoothSpacing = 10;

class RoomAndBoothTest : public EngineTest {
 protected:
  // The test body's temporary texture has gone out of scope by now, so the pool drops its free
  // textures before the base class tears down.
  void TearDown() override {
    RenderTexturePool::DropFree();
    EngineTest::TearDown();
  }

  /// `point` in 0..1 of the texture, from its lower left.
  static Color At(const Bitmap& picture, Vec2 point) {
    // Bitmap rows count from the top, so y is flipped; scaling by the size less one keeps 1 inside
    // the picture. In a picture of 960 by 540, (0.05, 0.95) reads pixel (47, 26).
    return picture.GetPixel(static_cast<int>(point.x * (picture.width - 1)),
                            static_cast<int>((1 - point.y) * (picture.height - 1)));
  }

  /// The room lit, and a camera before it that sees it whole.
  static Ref<GameObject> SittingRoom() {
    const Ref<GameObject> room =
        Instantiate(Resources::Require<GameObject>("Models/Room/room_0001"));
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetLocalEulerAngles({35, 25, 0});
    const Ref<Camera> camera = GameObject::Create("RoomCamera")->AddComponent<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 40;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->transform()->SetPosition({0, 1.5f, -4.5f});
    camera->transform()->SetLocalEulerAngles({8, 0, 0});
    return room;
  }
};

TEST_F(RoomAndBoothTest, FourBoothsShowTheirOwnCharactersInTheQuartersOfOneTexture) {
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetLocalEulerAngles({30, 20, 0});
  TemporaryTexture call(960, 540);
  std::vector<Ref<Camera>> cameras;
  for (int i = 0; i < 4; ++i) {
    const Ref<GameObject> booth =
        Instantiate(Resources::Require<GameObject>("Models/Room/VideoBooth"));
    booth->transform()->SetPosition({i * kBoothSpacing, 0, 0});
    // Parented to the booth's Place, the character stands in its own booth wherever that was
    // moved.
    const Ref<GameObject> character =
        Instantiate(Resources::Require<GameObject>(fmt::format("Models/Chara/ch{:03}_0003", i + 1)),
                    booth->transform()->Find("Place"));
    const Ref<Camera> camera = booth->transform()->Find("BoothCamera")->GetComponent<Camera>();
    // All four cameras share one target, so each must keep to its own rectangle or it would draw
    // over the others.
    camera->targetTexture = call.get();
    camera->rect = kQuarters[i];
    cameras.push_back(camera);
  }
  const Ref<RawImage> screen =
      ShowXml(R"(<Panel anchor="fill"><RawImage anchor="fill" raycastTarget="false"/></Panel>)")
          ->GetComponentInChildren<RawImage>();
  screen->texture = call.get();
  driver.Frames(1);

  const Bitmap picture = Renderer::ReadPixels(*call.get());
  for (int i = 0; i < 4; ++i) {
    const Rect quarter = kQuarters[i];
    // Near the top of each quarter the booth's wall, in the middle its character's dress.
    const Color wall = At(picture, quarter.min() + Vec2(0.1f, 0.9f) * quarter.size());
    // A pixel equal to the background would mean that the camera cleared its quarter but drew no
    // wall there.
    EXPECT_NE(wall.ToHex(), cameras[i]->backgroundColor.ToHex()) << "booth " << i + 1 << " wall";
    EXPECT_GT(wall.r, 0.8f) << "booth " << i + 1 << " wall";
    const Color dress = At(picture, quarter.min() + Vec2(0.5f, 0.3f) * quarter.size());
    EXPECT_GT(std::abs(dress.r - wall.r) + std::abs(dress.b - wall.b), 0.2f)
        << "booth " << i + 1 << " shows its character";
  }
  Shot("stage3d_booths");
}

TEST_F(RoomAndBoothTest, TheSittingRoomHasAPlaceForEachCharacter) {
  const Ref<GameObject> room = SittingRoom();
  for (int place = 0; place < 3; ++place) {
    const Ref<Transform> spot = room->transform()->Find(fmt::format("Place{}", place));
    ASSERT_TRUE(spot) << place;
    const Ref<GameObject> character = Instantiate(
        Resources::Require<GameObject>(fmt::format("Models/Chara/ch{:03}_0003", place + 5)));
    character->transform()->SetPosition(spot->position());
    character->transform()->SetRotation(spot->rotation());
  }
  driver.Frames(1);
  Shot("stage3d_room");
}

TEST_F(RoomAndBoothTest, ACharacterWalksAcrossTheSittingRoomAroundTheTable) {
  // The low table's top, which stands between the two points.
  constexpr Vec2 kTableLow{-0.1f, 1.3f}, kTableHigh{0.9f, 1.9f};
  // The straight line between these crosses the table: at z 1.3 it is at x 0.2 and at z 1.9 at x
  // 0, both within -0.1 to 0.9. A path that ignored the table would fail the check in the loop.
  constexpr Vec3 kFrom{0.4f, 0, 0.7f}, kTo{-0.2f, 0, 2.5f};
  SittingRoom();
  const Ref<GameObject> character =
      Instantiate(Resources::Require<GameObject>("Models/Chara/ch005_0003"));
  character->transform()->SetPosition(kFrom);
  const Ref<NavMeshAgent> agent = character->AddComponent<NavMeshAgent>();
  agent->speed = 1.2f;
  // Without a path the loop below would end at once, so a refusal stops the test here.
  ASSERT_TRUE(agent->SetDestination(kTo));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  constexpr int kShotFrame = 60;
  // The bound of 600 frames turns an agent that never arrives into a failed check after the loop
  // instead of a hang.
  for (int frame = 0; frame < 600 && agent->hasPath(); ++frame) {
    driver.Frames(1);
    if (frame == kShotFrame) Shot("stage3d_room_walk");
    const Vec3 at = character->transform()->position();
    // The table's bounds are Vec2s on the floor plane, so their y is compared with the world's z.
    ASSERT_FALSE(at.x > kTableLow.x && at.x < kTableHigh.x && at.z > kTableLow.y &&
                 at.z < kTableHigh.y)
        << "under the table at frame " << frame;
  }
  EXPECT_FALSE(agent->hasPath());
  EXPECT_LT(glm::distance(character->transform()->position(), kTo), 0.05f);
}

}  // namespace
