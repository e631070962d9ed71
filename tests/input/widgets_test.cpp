/*
 * Tests the engine's own widgets as a finger, wheel or key reaches them: clicks, groups, toggles,
 * sliders, scrolling lists and dropdowns. Most gestures go through the driver, which runs frames
 * as it goes. Where the timing of single frames matters, the tests feed the input directly and
 * step the frames themselves. Notes in heard show which events came and, just as often, that none
 * did.
 */
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/slider.h"
#include "tests/input/gallery_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WidgetsTest = GalleryTest;

TEST_F(WidgetsTest, APressAndReleaseWithinOneFrameIsStillSeenAsBoth) {
  Find<Button>("Ok")->onClick.AddListener(Note("click"));
  const Vec2 point = driver.Locate("Ok");
  // Both events are queued before a frame runs. They must be spread out: the press shows in the
  // first frame, the end in the second, and by the third the touch is gone, with a single click in
  // all.
  InputFeed::Press(0, point);
  InputFeed::Release(0, point);
  driver.Frames();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  driver.Frames();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  driver.Frames();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(WidgetsTest, ASecondFingerCountsOnlyWithMultiTouch) {
  for (bool enabled : {false, true}) {
    Input::SetMultiTouchEnabled(enabled);
    InputFeed::Press(0, {10, 10});
    InputFeed::Press(1, {20, 20});
    driver.Frames();
    EXPECT_EQ(Input::touchCount(), enabled ? 2 : 1);
    // The cancelled touches need frames to disappear, or the second pass would start with fingers
    // still down.
    InputFeed::CancelTouches();
    driver.Frames(2);
  }
}

// Four gestures that must not click share one check at the end: sliding off, a cancelled touch, a
// dispatcher switched off during the press, and a group that is not interactable.
TEST_F(WidgetsTest, NoClickAfterSlidingOffOrACancelOrWhileInputIsOff) {
  Find<Button>("Ok")->onClick.AddListener(Note("click"));
  const Vec2 point = driver.Locate("Ok");
  driver.Drag("Ok", {0, 200});

  driver.Press(point);
  InputFeed::CancelTouches();
  driver.Frames(2);

  const Ref<EventSystem> system = EventSystem::current();
  driver.Press(point);
  // The finger stays down in the input, as the check below shows, but the dispatcher forgets the
  // press. Switching it on again before the release must not complete the click.
  system->SetEnabled(false);
  driver.Frames();
  EXPECT_TRUE(Input::GetMouseButton());
  system->SetEnabled(true);
  driver.Release();

  GameObject::Find("Gallery")->AddComponent<CanvasGroup>()->interactable = false;
  driver.TapAt(point);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WidgetsTest, AWidgetIsSwitchedOffOnlyByAnEnabledGroupNotBehindOneThatIgnoresItsParents) {
  const Ref<Button> ok = Find<Button>("Ok");
  const Ref<CanvasGroup> outer = GameObject::Find("Gallery")->AddComponent<CanvasGroup>();
  const Ref<CanvasGroup> own = ok->gameObject()->AddComponent<CanvasGroup>();
  struct Case {
    bool outerInteractable, outerEnabled, ownIgnoresParents, ownInteractable, answers;
  };
  // From the top: both groups allow it; the outer one forbids it; the outer one forbids it but is
  // disabled and does not count; the button's own group ignores its parents and shields it; its
  // own group forbids it, whatever the outer one says.
  for (const auto& [outerOn, outerEnabled, ignores, ownOn, answers] : {
           Case{true, true, false, true, true},
           Case{false, true, false, true, false},
           Case{false, false, false, true, true},
           Case{false, true, true, true, true},
           Case{true, true, true, false, false},
       }) {
    outer->interactable = outerOn;
    outer->SetEnabled(outerEnabled);
    own->ignoreParentGroups = ignores;
    own->interactable = ownOn;
    EXPECT_EQ(ok->IsInteractable(), answers) << outerOn << outerEnabled << ignores << ownOn;
  }
}

TEST_F(WidgetsTest, AButtonMayDestroyItsScreenFromItsClick) {
  // The button is destroyed inside its own click, so whatever handles the rest of the tap must not
  // rely on it still being there.
  Find<Button>("Ok")->onClick.AddListener([] { DestroyImmediate(GameObject::Find("Gallery")); });
  driver.Tap("Ok");
  EXPECT_FALSE(driver.IsVisible("Gallery"));
}

TEST_F(WidgetsTest, AGroupKeepsExactlyOneToggleOn) {
  for (const char* name : {"Japanese", "Korean"}) {
    Find<Toggle>(name)->onValueChanged.AddListener(
        {kNoOwner, [this, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); }});
  }
  driver.Tap(ByText("한국어"));
  // A tap on the toggle that is already on changes nothing, so just the first tap is noted, with
  // the old toggle going off before the new one comes on.
  driver.Tap("Korean");
  EXPECT_THAT(TakeHeard(), ElementsAre("Japanese false", "Korean true"));

  // The group must still turn the other toggle off, but as quietly as this one was turned on.
  Find<Toggle>("Japanese")->SetIsOnWithoutNotify(true);
  driver.Frames();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(driver.IsVisible("Japanese/Check"));
  EXPECT_FALSE(driver.IsVisible("Korean/Check"));
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
  const Ref<Slider> slider = Find<Slider>("Volume");
  driver.Tap("Volume");
  EXPECT_EQ(slider->value(), 5);
  // The drag starts at the widget's middle, which is worth 5, and 100 to the left takes off two
  // whole steps. The next one goes far past the end and stops at 10.
  driver.Drag("Volume", {-100, 0});
  EXPECT_EQ(slider->value(), 3);
  driver.Drag("Volume", {900, 0});
  EXPECT_EQ(slider->value(), 10);
}

TEST_F(WidgetsTest, DraggingAListFromAButtonScrollsItAndGlidesWithoutAClick) {
  const Ref<ScrollRect> page = Find<ScrollRect>("Page");
  Find<Button>("Card")->onClick.AddListener(Note("click"));
  // A movement of 4 is too small to be a drag, so it still clicks and leaves the list alone. At
  // 100 the list takes over and the click is dropped.
  driver.Drag("Card", {0, 4});
  EXPECT_THAT(TakeHeard(), ElementsAre("click"));
  EXPECT_FLOAT_EQ(page->verticalNormalizedPosition(), 1);

  driver.Drag("Card", {0, 100});
  const float released = page->verticalNormalizedPosition();
  // With the finger gone, the list must go on moving by itself, here by more than 0.05 of its
  // range.
  driver.Seconds(0.3f);
  EXPECT_LT(page->verticalNormalizedPosition(), released - 0.05f);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WidgetsTest, AListPulledPastItsEndSpringsBackAndThenRests) {
  const Ref<ScrollRect> page = Find<ScrollRect>("Page");
  driver.Drag("Card", {0, -300});
  EXPECT_GT(page->verticalNormalizedPosition(), 1.1f);
  driver.Seconds(2);
  EXPECT_NEAR(page->verticalNormalizedPosition(), 1, 1e-4);

  // Added after the list has settled, so a note would mean that it still reports movement at rest.
  page->onValueChanged.AddListener({kNoOwner, [this](Vec2) { heard.push_back("moved"); }});
  driver.Seconds(1);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WidgetsTest, TheWheelPassesThroughASidewaysStripAndTheBarDragsTheList) {
  const Ref<ScrollRect> page = Find<ScrollRect>("Page");
  // The item lies on a strip that scrolls sideways. One notch must go past it and move the page by
  // exactly its sensitivity.
  driver.Wheel("Mint", -1);
  EXPECT_FLOAT_EQ(page->content->anchoredPosition.y, page->scrollSensitivity);
  EXPECT_FLOAT_EQ(Find<ScrollRect>("Strip")->horizontalNormalizedPosition(), 0);

  driver.Press(ScreenRect(*page->verticalScrollbar->handleRect).center());
  // The finger ends in the screen's bottom corner, far to the side of the bar, so just its height
  // may count.
  driver.MoveTo({0, 0});
  driver.Release();
  EXPECT_NEAR(page->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(WidgetsTest, ADropdownPicksFromItsListAndEscapeOnlyClosesIt) {
  const Ref<Dropdown> month = Find<Dropdown>("Month");
  driver.Tap("Month");
  Shot("widget_gallery");
  EXPECT_TRUE(driver.IsTappable(ByText("March")));
  // The list shows part of the months at a time. December lies further down and counts as not
  // visible until the list is scrolled.
  EXPECT_FALSE(driver.IsVisible(ByText("December")));
  // While the list is open, a tap elsewhere must not reach the widgets behind it.
  EXPECT_FALSE(driver.IsTappable("Ok"));
  driver.Back();
  EXPECT_FALSE(month->IsExpanded());
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));

  driver.Tap("Month");
  driver.Wheel("List", -20);
  driver.Tap(ByText("December"));
  // Values count from 0, so the twelfth month is 11.
  EXPECT_EQ(month->value(), 11);
  EXPECT_EQ(month->captionText->text, "December");
}

// The gallery's screen is 1080 high and the list 420; the field is 80.
TEST_F(WidgetsTest, ADropdownListOpensUpwardWhenShortOfRoomBelowAndKeepsClearOfTheEdges) {
  constexpr float kScreenHeight = 1080, kMargin = 32;
  const Ref<Dropdown> month = Find<Dropdown>("Month");
  // The second position is lower and leaves less room beneath the field than the list's 420 and
  // the margin of 32 need, so the list has to open upward.
  for (const auto [top, upward] : {std::pair{-270.0f, false}, {-620.0f, true}}) {
    SCOPED_TRACE(top);
    month->transform()->anchoredPosition.y = top;
    driver.Tap("Month");
    const Rect field = ScreenRect(*month->transform());
    const Rect list = ScreenRect(*GameObject::Find("DropdownBackdrop")->transform()->Find("List"));
    if (upward) {
      // Screen heights grow upward, so a list above the field has its lower edge past the field's
      // upper one.
      EXPECT_GT(list.y, field.max().y);
    } else {
      EXPECT_LT(list.max().y, field.y);
    }
    EXPECT_GE(list.y, kMargin);
    EXPECT_LE(list.max().y, kScreenHeight - kMargin);
    // Closes the list, so that the tap in the next pass reaches the field again.
    driver.Back();
  }
}

}  // namespace
