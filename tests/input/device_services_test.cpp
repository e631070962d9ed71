/*
 * Drives the services between the device and the screens: back key, touch switch, on-screen
 * keyboard, safe area, resolution, rotation, touch phases, shaking and tap effects. The tests feed
 * input or replace a reading, let the driver run frames, and then look at the service's state or
 * at the names collected in heard. Much of that state is static, so the order of calls within a
 * test matters.
 */
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/input/gyro_scope_system.h"
#include "core/input/multi_input_system.h"
#include "core/input/tap_effect_manager.h"
#include "core/screen/display_resolution.h"
#include "core/screen/safe_area_bounds.h"
#include "core/screen/screen_manager.h"
#include "core/ui/software_keyboard.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"
#include "tests/input/gallery_test.h"

namespace {

using TAVRO::BackButtonManager;
using testing::ElementsAre;
using WholeInput::MultiInputSystem;
using DeviceServicesTest = GalleryTest;

// The stack starts as a b c b c, and the two removals of b together take out just the later one,
// leaving a b c c. The first press runs c and leaves a b c. The range call then drops what lies
// above a but keeps a itself: b is no longer found, yet a is still heard at the end.
TEST_F(DeviceServicesTest, TheBackKeyRunsAndRemovesTheTopAction) {
  const Action<> a = Note("a"), b = Note("b"), c = Note("c");
  for (const Action<>& action : {a, b, c, b, c}) BackButtonManager::SetBackAction(action);
  BackButtonManager::DelBackAction(b);
  EXPECT_TRUE(BackButtonManager::DelItemBackAction(b));
  EXPECT_EQ(BackButtonManager::backActions(), (std::vector{a, b, c, c}));
  driver.Back();
  EXPECT_TRUE(BackButtonManager::DelRangeBackAction(a));
  EXPECT_FALSE(BackButtonManager::DelRangeBackAction(b));

  // Nothing may be added to heard by this press, although a is still on the stack.
  BackButtonManager::BackStop(true);
  BackButtonManager::SetBackAction(nullptr);
  driver.Back();
  EXPECT_THAT(heard, ElementsAre("c"));
  BackButtonManager::SetBackAction(b);
  // Three presses add two notes, so one of them finds nothing to run and must pass quietly.
  for (int press = 0; press < 3; ++press) driver.Back();
  EXPECT_THAT(heard, ElementsAre("c", "b", "a"));
}

// Both components sit on one object, and a frame must run before the switch is used, because the
// dispatcher is looked up at start. Each of the two switches can turn the dispatcher on again
// after the other turned it off.
TEST_F(DeviceServicesTest, TheTouchSwitchDrivesTheDispatcherOnItsOwnObject) {
  const Ref<GameObject> input = GameObject::Create("Input");
  const Ref<EventSystem> dispatcher = input->AddComponent<EventSystem>();
  input->AddComponent<EventSystemInstance>();
  driver.Frames();
  EventSystemInstance::SetEnabled(false);
  EXPECT_FALSE(EventSystemInstance::Enabled());
  EXPECT_FALSE(dispatcher->enabled()) << "taken from its own object at start";
  EventSystemInstance::SetEnabledForNetwork(true);
  EXPECT_TRUE(dispatcher->enabled());
  EventSystemInstance::SetEnabledForNetwork(false);
  EventSystemInstance::SetEnabled(true);
  EXPECT_TRUE(dispatcher->enabled());
}

/// A form near the bottom of the screen, under an on-screen keyboard the test raises and lowers.
class SoftwareKeyboardTest : public EngineTest {
 protected:
  // The canvas gets a camera because the test turns world corners into screen points with it. The
  // resting height is noted before anything can lift the form. The reader returns the fixture's
  // own keyboard field, so a test raises or lowers the keyboard by assigning to it.
  void SetUp() override {
    const Ref<GameObject> form =
        ShowXml(R"(<Panel name="Form" id="Body" anchor="bottom" size="800 300">
      <SoftwareKeyboard transMoveRoots="#Body" inputField="#Field"/>
      <Include src="Widgets/InputField" name="Field" id="Field" anchor="bottom" pos="0 20"/>
    </Panel>)");
    Stage()->GetComponent<Canvas>()->worldCamera = Camera::allCameras().front();
    body = form->transform();
    field = form->GetComponentInChildren<InputField>();
    restY = body->anchoredPosition.y;
    OrbisUtil::SoftwareKeyboard::SetReader([this] { return keyboard; });
  }
  // The reader set above holds a pointer to this fixture, so it has to be replaced before the
  // fixture is destroyed.
  void TearDown() override {
    OrbisUtil::SoftwareKeyboard::SetReader([] { return OrbisUtil::SoftwareKeyboard::Keyboard{}; });
    EngineTest::TearDown();
  }

  // Zero at rest and positive when the form has moved up.
  float Lifted() const { return body->anchoredPosition.y - restY; }

  OrbisUtil::SoftwareKeyboard::Keyboard keyboard;
  Ref<Transform> body;
  Ref<InputField> field;
  float restY = 0;
};

// With a keyboard 400 high, the field's bottom corner must land at 400 on the screen, give or take
// 1. The lift then stays through a change of height and through the loss of focus, and ends when
// the keyboard is no longer shown.
TEST_F(SoftwareKeyboardTest, TheFieldRisesAboveTheKeyboardAndComesBackWhenItHasGone) {
  keyboard = {.height = 400, .visible = true};
  field->ActivateInputField();
  driver.Seconds(0.5f);
  const Vec2 bottom = field->transform()->GetWorldCorners()[0];
  const Ref<Camera> camera = Stage()->GetComponent<Canvas>()->worldCamera;
  EXPECT_NEAR(camera->WorldToScreenPoint(Vec3(bottom, 0)).y, 400, 1) << "just clear of it";
  const float lift = Lifted();
  EXPECT_GT(lift, 0);

  // A taller keyboard, 600 instead of 400, must not move the form again while the field keeps the
  // focus.
  keyboard.height = 600;
  driver.Seconds(0.5f);
  EXPECT_EQ(Lifted(), lift) << "measured once while it has the focus";

  field->DeactivateInputField();
  driver.Seconds(0.5f);
  EXPECT_EQ(Lifted(), lift) << "the keyboard is still closing";
  keyboard = {};
  driver.Seconds(0.5f);
  EXPECT_EQ(Lifted(), 0);
}

TEST_F(SoftwareKeyboardTest, AKeyboardThatStaysUpAfterTheFocusGoesKeepsTheFieldWhereItIs) {
  keyboard = {.height = 400, .visible = true};
  field->ActivateInputField();
  driver.Seconds(0.5f);
  const float lift = Lifted();
  field->DeactivateInputField();
  keyboard.height = 0;  // Still shown, but no longer measured.
  driver.Seconds(0.5f);
  EXPECT_EQ(Lifted(), lift);
  keyboard = {};
  // No frame runs between the keyboard going and the focus returning, so the form never gets a
  // frame in which both are gone, and it stays lifted.
  field->ActivateInputField();
  driver.Seconds(0.5f);
  EXPECT_EQ(Lifted(), lift) << "no keyboard, nothing to lift";
}

TEST_F(SoftwareKeyboardTest, ADesktopWindowHasNoKeyboardOverIt) {
  OrbisUtil::SoftwareKeyboard::SetReader([] { return OrbisUtil::SoftwareKeyboard::Keyboard{}; });
  field->ActivateInputField();
  driver.Seconds(0.5f);
  EXPECT_EQ(OrbisUtil::SoftwareKeyboard::Height(), 0);
  EXPECT_EQ(Lifted(), 0);
}

// Caching and applying are separate steps, and the area must be cached first. An inset of 192 on a
// screen 1920 wide puts the left anchor at 0.1; the second pass, with no inset, must bring it back
// to 0 and not leave it shrunk.
TEST_F(DeviceServicesTest, AnEmptySafeAreaIsSkippedAndAShrunkRectangleGrowsBack) {
  const auto rect = ShowXml(R"(<SafeAreaBounds name="Safe" anchor="fill"/>)")->transform();
  EXPECT_EQ(rect->anchorMax, Vec2(1));
  for (float inset : {192.0f, 0.0f}) {
    Screen::SetSafeInsets({inset, 0, 0, 0});
    EXPECT_TRUE(SafeAreaBounds::SetSafeAreaCache());
    SafeAreaBounds::ApplyAllSafeArea();
    EXPECT_FLOAT_EQ(rect->anchorMin.x, inset / 1920);
  }
}

// A window of 2400 by 1080 is reduced by 0.8 to 1920 by 864. The later scale of 0.75 applies to
// the window and not to that reduced size: 2400 times 0.75 is 1800, where 1920 would have given
// 1440.
TEST_F(DeviceServicesTest, RenderingIsCappedAndScaled) {
  Screen::SetWindowSize(2400, 1080);
  ScreenManager::CreateInstance();
  EXPECT_EQ(Screen::size(), Vec2(1920, 864));
  TAVRO::App::DisplayResolution::ApplyResolution(0.75f);
  EXPECT_EQ(Screen::size(), Vec2(1800, 810));
}

TEST_F(DeviceServicesTest, TurningNotifiesOnceAndRereadsTheSafeAreaHalfASecondLater) {
  ScreenManager::onChangeEvent() = Note("turned");
  ScreenManager::ChangeRotate(true);
  // The second turn is the same as the first and must not notify again.
  ScreenManager::ChangeRotate(true);
  EXPECT_EQ(heard.size(), 1u);
  // The cached area is still empty after 0.4 seconds and filled by 0.6, so the reading falls
  // between the two.
  driver.Seconds(0.4f);
  EXPECT_TRUE(SafeAreaBounds::CachedSafeArea().IsEmpty());
  driver.Seconds(0.2f);
  EXPECT_EQ(SafeAreaBounds::CachedSafeArea(), Screen::safeArea());
}

TEST_F(DeviceServicesTest, TheTouchReportsItsPhasesAndWhatIsUnderIt) {
  using enum MultiInputSystem::MultiTouchInfo;
  // Left where it is created, the target lies under the middle of the screen, which is where the
  // press at 960, 540 lands.
  const auto target = GameObject::Create("Target");
  target->AddComponent<Collider2D>()->extent = Vec2(1);
  // Asks twice, because reading the phase must not use it up within a frame.
  const auto expect = [](MultiInputSystem::MultiTouchInfo info) {
    for (int call = 0; call < 2; ++call) EXPECT_EQ(MultiInputSystem::GetTouchInfo(), info);
  };
  EXPECT_TRUE(MultiInputSystem::GetMultiTouchPosition().empty());
  driver.Press({960, 540});
  expect(BEGAN);
  EXPECT_THAT(MultiInputSystem::GetMultiTouchPosition(), ElementsAre(Vec3(960, 540, 0)));
  Vec3 hitPos;
  EXPECT_EQ(MultiInputSystem::Ray2D(hitPos, Camera::ForLayer(0), 1, 0), target);
  EXPECT_FALSE(MultiInputSystem::Ray2D(hitPos, Camera::ForLayer(0), 2, 0));
  driver.MoveTo({964, 540}, 0);
  expect(HOLD_DOWN);  // The press frame leaves nothing to measure a move from.
  // A step of 4, from 964 to 968, counts as a move; the next one of 3, from 968 to 971, counts as
  // holding still.
  driver.MoveTo({968, 540}, 0);
  expect(MOVED);
  driver.MoveTo({971, 540}, 0);
  expect(HOLD_DOWN);
  driver.Release();
  expect(ENDED);
  driver.Frames();
  expect(NONE);
}

TEST_F(DeviceServicesTest, AShakeIsThreeQuickReversals) {
  for (float pause : {1.5f, 0.5f}) {
    driver.Seconds(2);
    WholeInput::GyroScopeSystem gyro;
    std::vector<bool> answers;
    // Four jolts of alternating sign make three reversals, so no answer before the fourth can be
    // true. Half a second apart they count as a shake; at 1.5 seconds apart they do not.
    for (float jolt : {3.0f, -3.0f, 3.0f, -3.0f}) {
      InputFeed::Accelerate({jolt, 0, 0});
      gyro.UpdateAcc();
      answers.push_back(gyro.IsShake());
      driver.Seconds(pause);
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false, pause < 1));
  }
}

TEST_F(DeviceServicesTest, ATapEffectFollowsTheFingerAndGoesAfterwards) {
  const auto manager = Instantiate(Resources::Require<GameObject>("Effects/TapEffectManager"));
  // A new effect is added as the last child, so the count taken beforehand is its index.
  const int children = manager->transform()->childCount();
  driver.Press({60, 500});
  driver.MoveTo({60, 540});
  Shot("tap_effect");
  const auto effect = manager->transform()->GetChild(children);
  // World x is measured from the middle of the screen: 60 minus 960 is -900. The height of 0
  // matches the finger's new place at 540, not the 500 where it was pressed.
  EXPECT_NEAR(effect->position().x, -900, 0.1);
  EXPECT_NEAR(effect->position().y, 0, 0.1);
  driver.Release();
  driver.WaitUntil([&] { return !effect; });

  driver.Press({60, 500});
  // Switching effects off hides the one under the finger at once. After the release and another
  // tap the count is back where it began, so the old effect is gone and no new one was made.
  UI::TapEffectManager::SetEnable(false);
  EXPECT_FALSE(manager->transform()->GetChild(children)->gameObject()->activeSelf());
  driver.Release();
  driver.TapAt({60, 500});
  EXPECT_EQ(manager->transform()->childCount(), children);
}

}  // namespace
