/*
 * Tests the button, toggle and raycast helpers of UIBase together with the transitions that react
 * to presses and enabling. Listeners write their names into heard, so the tests check the order
 * and number of events as well as whether they came. Several tests change a component halfway
 * through a gesture or a frame, where leftover state would show.
 */
#include "core/ui/ui_base.h"

#include "core/transition/ui_transition.h"
#include "core/ui/toggle_extension.h"
#include "engine/reflect/json.h"
#include "tests/input/gallery_test.h"

namespace {

using testing::ElementsAre;

class UiBaseTest : public GalleryTest {
 protected:
  // Gives each stage of a press its own word, so one list shows which stages came and in which
  // order.
  Ref<ButtonExtention> BindPressEvents() {
    const auto button = Find<ButtonExtention>("Ok");
    UIBase::SetButtonOnPressInitListener(button, Note("press"));
    UIBase::SetButtonOnLongPressListener(button, Note("long"));
    UIBase::SetButtonOnLongPressingListener(button, Note("held"));
    UIBase::SetButtonPressEndedListener(button, Note("ended"));
    return button;
  }
};

TEST_F(UiBaseTest, AListenerReplacesTheOthersAndAOneShotFiresOnce) {
  const auto button = Find<Button>("Ok");
  UIBase::SetButtonListener(button, Note("old"));
  // The last argument makes the listener fire once, so the second tap adds nothing; "old" is
  // missing because setting a listener removes the one before it.
  UIBase::SetButtonListener(button, Note("once"), true);
  driver.Tap("Ok");
  driver.Tap("Ok");
  EXPECT_THAT(heard, ElementsAre("once"));
}

TEST_F(UiBaseTest, ALongPressFiresOnceAndThenHoldsEveryFrame) {
  const auto button = BindPressEvents();
  // In sixtieths of a second the limit is 9.5 and the hold 11. The half keeps the limit off a
  // frame's edge, where rounding could change how many times "held" is noted.
  button->SetLongPressIntervalSeconds(9.5f / 60);
  driver.Hold("Ok", 11.0f / 60);
  EXPECT_THAT(TakeHeard(), ElementsAre("press", "long", "held", "held", "ended"));

  driver.Press(driver.Locate("Ok"));
  // Once the finger has slid off, a full second must not count as a long press, and "ended" must
  // come just once.
  driver.MoveTo({0, 0}, 0);
  driver.Seconds(1);
  driver.Release();
  EXPECT_THAT(TakeHeard(), ElementsAre("press", "ended"));

  const Vec2 point = driver.Locate("Ok");
  button->interactable = false;
  driver.HoldAt(point, 1);
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(UiBaseTest, AButtonLockedUnderTheFingerDoesNotStayPressed) {
  const auto button = BindPressEvents();
  driver.Press(driver.Locate("Ok"));
  // The lock falls between press and release. The end must still be reported, and after unlocking,
  // a second without a finger must not turn into a long press.
  button->interactable = false;
  driver.Release();
  button->interactable = true;
  driver.Seconds(1);
  EXPECT_THAT(heard, ElementsAre("press", "ended"));
}

// A press tween (state Press, 16) that shrinks (Scale, 2) the button while the finger is on it.
TEST_F(UiBaseTest, APressedTransitionLetsGoOfEveryRelease) {
  using Dervane::Coffee::Transition::State;
  using Dervane::Coffee::Transition::UITransition;
  const auto transition = Find<ButtonExtention>("Ok")->gameObject()->AddComponent<UITransition>();
  engine::FromJsonOverwrite(R"({"m_TransitionData":{"m_AnimationDatas":[{"m_State":16,
      "m_TweenDatas":[{"propertyType":2,"movement":{"x":-0.1,"y":-0.1,"z":0}}]}]}})",
                            *transition);
  const Vec2 point = driver.Locate("Ok");
  // Offsets are measured from the starting point, so 0, 300 leaves the button and 0, 0 returns to
  // it.
  const std::vector<std::pair<const char*, std::vector<Vec2>>> gestures = {
      {"a tap", {}}, {"a drag off it", {{0, 300}}}, {"a drag off and back", {{0, 300}, {0, 0}}}};
  for (const auto& [gesture, offsets] : gestures) {
    if (offsets.empty()) {
      driver.TapAt(point);
    } else {
      driver.DragAt(point, offsets);
    }
    // Leaves time for the tweens to end, since the transition must be at rest as well as out of
    // the press state.
    driver.Seconds(0.5f);
    EXPECT_NE(transition->state, State::Press) << gesture;
    EXPECT_FALSE(transition->isPlaying) << gesture;
  }
}

// The parent hides itself skipped (3) as it is enabled, and so its child, which shrinks to half
// size (Scale, 2) as it hides (state Hide, 4). The child steps before its parent in each frame.
TEST_F(UiBaseTest, AParentsActionOnEnableReachesItsChildrenInTheSameFrame) {
  using Dervane::Coffee::Transition::UITransition;
  const auto parentObject = GameObject::Create("Parent", GameObject::Find("Gallery")->transform());
  const auto parent = parentObject->AddComponent<UITransition>();
  const auto childObject = GameObject::Create("Child", parentObject->transform());
  const auto child = childObject->AddComponent<UITransition>();
  engine::FromJsonOverwrite(R"({"m_TransitionData":{"m_AnimationDatas":[{"m_State":4,
      "m_TweenDatas":[{"propertyType":2,"movement":{"x":-0.5,"y":-0.5,"z":0}}]}]}})",
                            *child);
  driver.Frames(1);
  parent->SetEnabled(false);
  driver.Frames(1);
  // Set while the parent is disabled, because the value takes effect when it is enabled. Just one
  // frame follows, so the child has to reach 1 minus 0.5 in that frame even though it steps first.
  engine::FromJsonOverwrite(R"({"m_StateOnEnable":3})", *parent);
  parent->SetEnabled(true);
  driver.Frames(1);
  EXPECT_FLOAT_EQ(childObject->transform()->localScale.x, 0.5f);
}

TEST_F(UiBaseTest, ASilentToggleStillShowsItsObjectsAtOnce) {
  const auto toggle = Find<Toggle>("Voice");
  UIBase::SetToggleListener(toggle, {kNoOwner, [this](bool) { heard.push_back("changed"); }});
  ToggleExtension::Set(toggle, true, true);
  // No frame has run since the call, so the toggle must have shown its object straight away,
  // without telling the listener.
  EXPECT_TRUE(driver.IsVisible("Voice/On"));
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(UiBaseTest, RaycastTargetsComeBackAsTheyWere) {
  const auto screen = GameObject::Find("Gallery")->AddComponent<UIBase>();
  // Saving also switches the targets off, so the button stops answering until they are put back.
  screen->SaveRaycastTargets();
  EXPECT_FALSE(driver.IsTappable("Ok"));
  // Destroys some of the saved graphics, so putting the rest back has to cope with those that are
  // gone. The title took no touches before and must not take them afterwards, so switching
  // everything on would be wrong.
  DestroyImmediate(GameObject::Find("Page"));
  screen->RevertRaycastTargets();
  EXPECT_TRUE(driver.IsTappable("Ok"));
  EXPECT_FALSE(Find<Text>("Title")->raycastTarget);
}

}  // namespace
