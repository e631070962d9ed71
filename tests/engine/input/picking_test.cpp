/*
 * Checks which collider or graphic a tap reaches, and in what order a point query lists the
 * colliders under it. The fixture sets a camera with a raycaster before the world's origin, and
 * the tests stack square pads there and tap the middle of the screen. Tapped objects add their
 * names to one shared list, which is compared with the names expected.
 */
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/physics_2d_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "tests/support/engine_test.h"

namespace {

std::vector<std::string>& Taps() {
  // The list outlives a single test, so the fixture's constructor empties it.
  static std::vector<std::string> taps;
  return taps;
}

class Tappable : public Component, public PointerClickHandler {
  void OnPointerClick(const PointerEventData&) override { Taps().push_back(name()); }
};
COMPONENT(Tappable)

std::vector<std::string> Names(const std::vector<Ref<Collider2D>>& hits) {
  std::vector<std::string> names;
  for (const Ref<Collider2D>& hit : hits) names.push_back(hit->name());
  return names;
}

/// Colliders at the world's origin, under the middle of the screen, before a camera that lets
/// pointers hit them.
class PickingTest : public EngineTest {
 protected:
  PickingTest() {
    Stage();
    const Ref<GameObject> eye = GameObject::Create("WorldCamera");
    // The camera stands at z -10 and looks towards the origin, so of two pads the one with the
    // smaller z is nearer.
    eye->transform()->SetLocalPosition(Vec3(0, 0, -10));
    eye->AddComponent<Camera>()->depth = 1;
    eye->AddComponent<Physics2DRaycaster>();
    Taps().clear();
  }

  // Makes a pad 2 units wide and high that records its taps. The z is local, so under a parent it
  // counts from the parent's depth.
  Ref<Collider2D> Pad(std::string name, std::string_view layer, float z,
                      const Ref<Transform>& parent = nullptr) {
    const Ref<GameObject> pad = GameObject::Create(std::move(name), parent);
    pad->layer = LayerMask::NameToLayer(layer);
    pad->transform()->sizeDelta = Vec2(2);
    pad->transform()->localZ = z;
    pad->AddComponent<Tappable>();
    return pad->AddComponent<Collider2D>();
  }

  static Vec2 Middle() { return Screen::size() / 2.0f; }
};

TEST_F(PickingTest, ATapReachesTheNearestColliderWhateverItsLayerAndTheQueryListsAll) {
  const Ref<Collider2D> collider = Pad("Part", "Collider", 0);
  const Ref<Collider2D> plain = Pad("Plain", "Default", 0);
  // At z -1 the part is 9 from the camera and the plain pad 10, so the part wins; at z 1 it is 11
  // away and loses. The layers stay the same in both rounds, which shows that they play no role.
  for (const float partZ : {-1.0f, 1.0f}) {
    collider->transform()->localZ = partZ;
    driver.TapAt(Middle());
    const std::vector<std::string> nearestFirst = partZ < 0
                                                      ? std::vector<std::string>{"Part", "Plain"}
                                                      : std::vector<std::string>{"Plain", "Part"};
    EXPECT_EQ(Taps(), std::vector{nearestFirst.front()}) << "part at z " << partZ;
    EXPECT_EQ(Names(Collider2D::OverlapPointAll(Vec2(0))), nearestFirst);
    const Ref<Camera> camera = Find<Camera>("WorldCamera");
    EXPECT_EQ(Names(Collider2D::OverlapPointAll(*camera, Middle())), nearestFirst);
    // With a mask, the query leaves out the plain pad even in the round in which it is nearer.
    EXPECT_EQ(Names(Collider2D::OverlapPointAll(Vec2(0), LayerMask::GetMask({"Collider"}))),
              std::vector<std::string>{"Part"});
    EXPECT_EQ(collider->gameObject()->tag, "Untagged");
    Taps().clear();
  }
}

TEST_F(PickingTest, AtOneDepthTheLaterInTheHierarchyComesFirst) {
  const Ref<Collider2D> body = Pad("Body", "EmotePlayer", 0);
  Pad("Face", "Collider", 0, body->transform());
  Pad("Hand", "Collider", 0, body->transform());
  Pad("Behind", "Collider", 0.5f);
  // Hand, Face and Body share z 0, so the hierarchy decides: a child comes before its parent and a
  // later sibling before an earlier one. Behind was made last, but at z 0.5 it is farther away,
  // and depth counts first.
  EXPECT_EQ(Names(Collider2D::OverlapPointAll(Vec2(0))),
            (std::vector<std::string>{"Hand", "Face", "Body", "Behind"}));
  driver.TapAt(Middle());
  EXPECT_EQ(Taps(), std::vector<std::string>{"Hand"});
}

TEST_F(PickingTest, WhatACameraDoesNotSeeOrTheRaycasterMasksIsNotHit) {
  Pad("Part", "Collider", 0);
  Pad("Plain", "Default", 1);
  // The part is nearer but on a layer the camera does not see, so the first tap passes through it
  // to the plain pad.
  Find<Camera>("WorldCamera")->cullingMask = LayerMask::GetMask({"Default"});
  driver.TapAt(Middle());
  // Now the camera sees only Default and the raycaster takes only Collider. No pad satisfies both,
  // so the second tap adds nothing to the list.
  Find<Physics2DRaycaster>("WorldCamera")->eventMask.value = LayerMask::GetMask({"Collider"});
  driver.TapAt(Middle());
  EXPECT_EQ(Taps(), std::vector<std::string>{"Plain"});
}

TEST_F(PickingTest, GraphicsOnTheScreenCoverTheCollidersBehindThem) {
  Pad("Part", "Collider", 0);
  const Ref<GameObject> cover = GameObject::Create("Cover", Stage());
  cover->transform()->sizeDelta = Vec2(200);
  cover->AddComponent<Image>();
  cover->AddComponent<Tappable>();
  driver.TapAt(Middle());
  // The covered collider is still among the hits; the tap went only to the first of them.
  EXPECT_EQ(EventSystem::RaycastAll(Middle()).size(), 2u);
  // A graphic that is no raycast target lets the tap through, although it is still there.
  cover->GetComponent<Image>()->raycastTarget = false;
  driver.TapAt(Middle());
  EXPECT_EQ(Taps(), (std::vector<std::string>{"Cover", "Part"}));
}

}  // namespace
