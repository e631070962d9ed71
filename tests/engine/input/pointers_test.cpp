/*
 * Checks that fingers, mouse buttons, keys, the wheel and the accelerometer come out as the input
 * the game reads. Two lanes log the presses they get with the pointer's id, and the tests press,
 * move and release pointers through the driver or feed raw input directly. Raw input is seen only
 * after a frame has run, so a test advances frames between feeding and checking.
 */
#include "core/input/gyro_scope_system.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/key_pointer.h"
#include "tests/engine/core/probe.h"

namespace {

/// Logs "<name>:<event>:<pointer id>".
class Lane : public Component,
             public PointerDownHandler,
             public PointerUpHandler,
             public PointerClickHandler {
  void OnPointerDown(const PointerEventData& data) override { Log("down", data); }
  void OnPointerUp(const PointerEventData& data) override { Log("up", data); }
  void OnPointerClick(const PointerEventData& data) override { Log("click", data); }
  void Log(std::string_view event, const PointerEventData& data) {
    ProbeLog::Add(fmt::format("{}:{}:{}", name(), event, data.pointerId));
  }
};
COMPONENT(Lane)

/// Counts the shakes that the accelerometer's reader finds.
class ShakeCounter : public Component {
 public:
  int shakes = 0;

 private:
  void Update() override {
    // The reader has to take in this frame's acceleration before it is asked for a shake. The
    // answer counts as 0 or 1.
    gyro_.UpdateAcc();
    shakes += gyro_.IsShake();
  }
  WholeInput::GyroScopeSystem gyro_;
};
COMPONENT(ShakeCounter)

/// Two lanes side by side, as the rhythm game's touch areas; the top one also takes the F key.
class PointersTest : public EngineTest {
 protected:
  PointersTest() {
    ShowXml(R"(<Panel anchor="fill">
        <Panel name="Top" pos="-400 0" size="600 600" style="hit-area"><Lane/><KeyPointer key="F"/></Panel>
        <Panel name="Bottom" pos="400 0" size="600 600" style="hit-area"><Lane/></Panel>
      </Panel>)");
    // Both places are looked up once and kept as points, so they still serve after a test has
    // loaded other scenes.
    top = driver.Locate("Top");
    bottom = driver.Locate("Bottom");
    // Without this a second finger would not be counted, since a scene starts with multi-touch
    // off.
    Input::SetMultiTouchEnabled(true);
  }

  Vec2 top, bottom;
};

TEST_F(PointersTest, MouseButtonsArePointersBesideFingersAndAllMayBeHeldAtOnce) {
  driver.Press(top, PointerId::kMouseLeft);
  driver.Press(bottom, PointerId::kMouseRight);
  driver.Press(top, 0);
  driver.Press(bottom, 1);
  EXPECT_EQ(ProbeLog::Take(), "Top:down:-1 Bottom:down:-2 Top:down:0 Bottom:down:1");
  // Held mouse buttons count as touches too: two buttons and two fingers make 4.
  EXPECT_EQ(Input::touchCount(), 4);
  EXPECT_TRUE(Input::GetMouseButton());
  EXPECT_EQ(Input::mousePosition(), top) << "the left button is the primary pointer";

  for (int pointer : {1, 0, PointerId::kMouseRight, PointerId::kMouseLeft}) driver.Release(pointer);
  EXPECT_EQ(ProbeLog::Take(),
            "Bottom:up:1 Bottom:click:1 Top:up:0 Top:click:0 Bottom:up:-2 Top:up:-1 Top:click:-1")
      << "the right button never taps";
}

TEST_F(PointersTest, MultiTouchIsEachScenesOwnChoice) {
  for (const char* scene : {"Room", "Menu", "Overlay"}) {
    WriteFile(dataDir() / "assets/Scenes" / (std::string(scene) + ".xml"), "<Scene/>");
  }
  Resources::AddFolder(dataDir() / "assets");
  // Counts while both fingers are down, then lifts them, so that a later call starts with none
  // held.
  const auto fingersHeard = [&] {
    driver.Press(top, 0);
    driver.Press(bottom, 1);
    const int count = Input::touchCount();
    driver.Release(0);
    driver.Release(1);
    return count;
  };
  Scenes::Load("Room");
  driver.Frames();
  // The fixture switched multi-touch on for the scene before this one, and that choice does not
  // carry over.
  EXPECT_EQ(fingersHeard(), 1) << "off in a scene that has not asked";
  Input::SetMultiTouchEnabled(true);
  EXPECT_EQ(fingersHeard(), 2);

  Scenes::Load("Overlay", LoadSceneMode::Additive);
  driver.Frames();
  // The scene loaded on top switches multi-touch off for as long as it stays. The room's own
  // choice is kept beneath it and not overwritten.
  Input::SetMultiTouchEnabled(Scenes::Find("Overlay"), false);
  EXPECT_FALSE(Input::multiTouchEnabled());
  Scenes::Unload("Overlay");
  driver.Frames();
  EXPECT_TRUE(Input::multiTouchEnabled()) << "the room's choice holds again";

  Scenes::Load("Menu");
  driver.Frames();
  EXPECT_EQ(fingersHeard(), 1) << "the room's choice went with it";
}

TEST_F(PointersTest, TwoHeldPointersOrTheWheelMakeAPinch) {
  EXPECT_FALSE(Input::pinch());
  driver.Press({100, 500}, 0);
  driver.Press({300, 500}, PointerId::kMouseRight);
  std::optional<Pinch> pinch = Input::pinch();
  ASSERT_TRUE(pinch);
  EXPECT_TRUE(pinch->began);
  EXPECT_EQ(pinch->center, Vec2(200, 500));
  // The pointers stand at x 100 and 300, which gives the distance 200 and the centre 200. There is
  // no earlier distance to compare with, so the delta starts at 0.
  EXPECT_EQ(pinch->distance, 200);
  EXPECT_EQ(pinch->delta, 0);
  // Both pointers move in one step, to x 50 and 350. The distance grows from 200 to 300, so the
  // delta is 100; moved one after the other, they would split it.
  driver.MoveAll({{0, Vec2(50, 500)}, {PointerId::kMouseRight, Vec2(350, 500)}}, 0);
  EXPECT_FALSE(Input::pinch()->began);
  EXPECT_EQ(Input::pinch()->delta, 100);
  driver.Release(0);
  EXPECT_FALSE(Input::pinch());
  driver.Release(PointerId::kMouseRight);

  // The wheel has no fingers to give a centre, so the pinch takes the place of the hovering
  // pointer.
  InputFeed::Hover(top);
  InputFeed::Scroll({0, 2});
  // The first frame only begins the pinch, at its resting distance and with no delta, just as two
  // fingers begin one. The turn itself shows in the next frame.
  driver.Frames();
  pinch = Input::pinch();
  ASSERT_TRUE(pinch);
  EXPECT_TRUE(pinch->began);
  EXPECT_EQ(pinch->center, top);
  EXPECT_EQ(pinch->distance, Input::kWheelPinchRest);
  EXPECT_EQ(pinch->delta, 0);
  driver.Frames();
  EXPECT_EQ(Input::pinch()->delta, 2 * Input::kWheelPinchPixels) << "the first turn comes next";
  InputFeed::Scroll({0, -1});
  driver.Frames();
  // The distance adds up the turns: 2 forward and 1 back leave it one step above rest.
  EXPECT_EQ(Input::pinch()->distance, Input::kWheelPinchRest + Input::kWheelPinchPixels);
  // The pinch outlasts the last turn by kWheelPinchIdleFrames - 1 frames and ends in the one
  // after.
  driver.Frames(Input::kWheelPinchIdleFrames - 1);
  EXPECT_TRUE(Input::pinch());
  driver.Frames();
  EXPECT_FALSE(Input::pinch());
}

TEST_F(PointersTest, AHeldKeyPressesItsLaneAsAFingerWouldBesideAHeldFinger) {
  // A key's pointer id counts down from kFirstKey by the key's number, so two keys do not share an
  // id.
  const int keyPointer = PointerId::kFirstKey - ToInt(Key::F);
  driver.Press(bottom);
  driver.HoldKey(Key::F, 0.5f);
  EXPECT_FALSE(Input::GetKey(Key::F));
  driver.Frames();
  driver.Release();
  EXPECT_EQ(ProbeLog::Take(), fmt::format("Bottom:down:0 Top:down:{0} Top:up:{0} Top:click:{0} "
                                          "Bottom:up:0 Bottom:click:0",
                                          keyPointer));

  InputFeed::HoldKey(Key::F);
  driver.Frames(3);
  EXPECT_TRUE(Input::GetKey(Key::F));
  EXPECT_TRUE(Input::GetMouseButton()) << "with no finger down the key is the primary pointer";
  // The key itself is still held here, so the up and the click in the log come from the disabling
  // alone.
  Find<KeyPointer>("Top")->SetEnabled(false);
  driver.Frames(2);
  EXPECT_EQ(ProbeLog::Take(), fmt::format("Top:down:{0} Top:up:{0} Top:click:{0}", keyPointer))
      << "a disabled key pointer lifts its finger";
  InputFeed::ReleaseKey(Key::F);
}

TEST_F(PointersTest, TheShakeKeyShakesTheAccelerometerOnce) {
  const Ref<ShakeCounter> counter = GameObject::Create("Phone")->AddComponent<ShakeCounter>();
  // A steady reading, as of a phone lying still, must not count as a shake in 30 frames.
  InputFeed::Accelerate({0, 0, -1});
  driver.Frames(30);
  EXPECT_EQ(counter->shakes, 0);
  driver.Shake();
  EXPECT_EQ(counter->shakes, 1);
  EXPECT_EQ(Input::acceleration(), Vec3(0, 0, -1)) << "the device's own reading returns";
}

}  // namespace
