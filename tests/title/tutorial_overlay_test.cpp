/*
 * Drives the tutorial overlays through TutorialManager's static calls: the paged modal by
 * simulated taps, swipes and back presses, then the message, the filter with its holes, and the
 * arrow. Page tests start the coroutine that OpenModal returns, give it half a second to settle,
 * act through the driver and take the coroutine's end as the sign that the pages closed. The other
 * tests create an overlay, change it and read back its transform or screen rectangle, often after
 * a frame or two so that pending changes have taken effect. Since the overlays belong to the
 * manager and not to a test body, teardown removes them before the next test.
 */
#include <gmock/gmock.h>

#include "data/tutorial/tutorial_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/support/engine_test.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"
#include "title/tutorial/tutorial_modal.h"

namespace {

using TAVRO::Tutorial::Arrow;
using TAVRO::Tutorial::Message;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialPage;

class TutorialOverlayTest : public EngineTest {
 protected:
  // RemoveAll runs ahead of the base teardown, so the overlays are removed while the base fixture
  // is still set up.
  void TearDown() override {
    TutorialManager::RemoveAll();
    EngineTest::TearDown();
  }

  // Numbers start at 1 and are padded to two digits in the file name but not in the text: Pages(3)
  // gives t_01_English.png to t_03_English.png with "Page 1" to "Page 3". The tests recognise the
  // current page by that text, so it must differ from page to page.
  static std::vector<TutorialPage> Pages(int count) {
    std::vector<TutorialPage> pages;
    for (int i = 1; i <= count; ++i)
      pages.push_back({fmt::format("t_{:02}_English.png", i), fmt::format("Page {}", i)});
    return pages;
  }

  /// A room with two panels, A left of the middle and B lower right.
  std::pair<Ref<GameObject>, Ref<GameObject>> ShowRoomWithTwoPanels() {
    // The room is shown before the panels, and the braced return evaluates from left to right, so
    // the order of creation is Room, A, B.
    ShowXml(R"(<Panel name="Room" anchor="fill" color="@lilac"/>)");
    return {
        ShowXml(R"(<Panel name="A" pos="-300 0" size="300 120" color="@rose" radius="24"/>)"),
        ShowXml(R"(<Panel name="B" pos="300 -200" size="300 120" color="@mint" radius="24"/>)")};
  }
};

TEST_F(TutorialOverlayTest, PagesCloseOnlyOnceTheLastHasBeenSeen) {
  Stage();
  // The third argument decides when closing is allowed: false withholds it until the last page has
  // been seen, while the help tests pass true and may close from page 1.
  const Coroutine shown = Start(TutorialManager::OpenModal(Pages(3), Stage(), false, false));
  driver.Seconds(0.5f);
  Shot("tutorial_modal");
  driver.Back();
  driver.Frames(2);
  EXPECT_TRUE(GameObject::Find("Modal_Tutorial")) << "the back key waits for the last page";
  EXPECT_FALSE(driver.IsTappable("Close"));
  // Two taps lead from page 1 to page 3, which unlocks the close.
  driver.Tap("Right");
  driver.Tap("Right");
  EXPECT_TRUE(driver.IsVisible(ByText("Page 3")));
  // Leaving the last page and returning must not undo the unlocking or ask for a second press: a
  // single Back still ends the pages.
  driver.Tap("Left");
  driver.Tap("Right");
  driver.Back();
  driver.WaitUntil([&] { return !shown.IsRunning(); }, "the pages to close");
  EXPECT_FALSE(GameObject::Find("Modal_Tutorial"));
}

TEST_F(TutorialOverlayTest, HelpClosesFromTheFirstPageWithATapBesideIt) {
  Stage();
  const Coroutine shown = Start(TutorialManager::OpenModal(Pages(2), Stage(), true, false));
  driver.Seconds(0.5f);
  // This point lies on the card and {40, 40} on the shade beside it, so the two taps differ only
  // in where they land.
  driver.TapAt({900, 540});
  // Two frames give an unwanted close time to show before the coroutine is checked.
  driver.Frames(2);
  EXPECT_TRUE(shown.IsRunning()) << "a tap on the body does not close";
  driver.TapAt({40, 40});
  driver.WaitUntil([&] { return !shown.IsRunning(); }, "the pages to close");
}

// The pages turn by the game's swipe rule: long enough and mostly sideways. The swipes begin on the
// shade beside the card.
TEST_F(TutorialOverlayTest, OnlyALongSidewaysSwipeTurnsThePage) {
  // The offset runs from the press point to the release point; turns tells whether page 2 should
  // then be showing.
  struct Swipe {
    Vec2 offset;
    bool turns;
  };
  // Each case tests one part of the rule. (-400, 40) is long and nearly level, so it turns. (-60,
  // 0) is perfectly level but too short. (-200, -320) is long, but its 320 upright pixels outweigh
  // the 200 sideways.
  for (const Swipe swipe :
       {Swipe{{-400, 40}, true}, Swipe{{-60, 0}, false}, Swipe{{-200, -320}, false}}) {
    Stage();
    const Coroutine shown = Start(TutorialManager::OpenModal(Pages(3), Stage(), false, false));
    driver.Seconds(0.5f);
    // The start lies far to the right so that the longest leftward drag stays on the screen: 1760
    // - 400 = 1360.
    const Vec2 start{1760, 540};
    driver.Press(start);
    driver.MoveTo(start + swipe.offset);
    driver.Release();
    driver.Frames(2);
    EXPECT_EQ(driver.IsVisible(ByText("Page 2")), swipe.turns)
        << swipe.offset.x << "," << swipe.offset.y;
    // These pages cannot be closed before their last one, so the modal is destroyed outright. The
    // next case then opens a new one at page 1, and the two frames let the old one go first.
    Destroy(GameObject::Find("Modal_Tutorial"));
    driver.Frames(2);
  }
}

TEST_F(TutorialOverlayTest, HelpClosesOnAPressBesideItThatWanderedAndCameBack) {
  Stage();
  const Coroutine shown = Start(TutorialManager::OpenModal(Pages(2), Stage(), true, false));
  driver.Seconds(0.5f);
  driver.Press({40, 40});
  // The finger strays 80 pixels down and comes back to (2, 2) from its start. The press has to
  // count by where it ends, not by how far it wandered.
  driver.MoveTo({40, 120});
  driver.MoveTo({42, 42});
  driver.Release();
  driver.WaitUntil([&] { return !shown.IsRunning(); }, "the pages to close");
}

TEST_F(TutorialOverlayTest, OneOfEachOverlayAndHolesAreReplaced) {
  const auto [a, b] = ShowRoomWithTwoPanels();
  const auto message = TutorialManager::CreateMessage(a->transform());
  // A second request returns the existing message and leaves it under A, although B was passed as
  // the parent.
  EXPECT_EQ(TutorialManager::CreateMessage(b->transform()), message);
  EXPECT_EQ(message->transform()->parent(), a->transform());

  const auto filter = TutorialManager::CreateFilter({a->transform(), b->transform()});
  EXPECT_EQ(filter->Unmasks().size(), 2u);
  // The result is dropped on purpose: the check below reads the filter from the first call, which
  // shows that it was reused and its holes went from two to one instead of adding up to three.
  TutorialManager::CreateFilter({b->transform()});
  driver.Frames();
  EXPECT_EQ(filter->Unmasks().size(), 1u);

  TutorialManager::CreateArrowAndFilter(a->transform(), 0, 0);
  const auto arrow = TutorialManager::CreateArrow();
  arrow->SetDir(ToInt(Arrow::ArrowDir::Top));
  EXPECT_FLOAT_EQ(arrow->transform()->localEulerAngles.z, 90);
  // 7 matches no direction. The angle was 90 before the call, so an unchanged 90 means the call
  // was ignored.
  arrow->SetDir(7);
  EXPECT_FLOAT_EQ(arrow->transform()->localEulerAngles.z, 90) << "an unknown direction keeps it";
  driver.Frames();
  Shot("tutorial_filter");
  TutorialManager::RemoveAll();
  driver.Frames();
  EXPECT_FALSE(GameObject::Find("Attention_Tutorial"));
}

TEST_F(TutorialOverlayTest, MessageOpenedTwiceShowsTheNewTextWithoutAnotherEntrance) {
  Stage();
  const auto message = TutorialManager::CreateMessage(Stage());
  Run(message->Open("First"));
  EXPECT_TRUE(message->IsOpen());
  // Run has already carried the first Open to its end, so this call meets a message that is open
  // and must swap its text in place.
  Run(message->Open("Second"));
  EXPECT_TRUE(driver.IsVisible(ByText("Second")));
  Run(message->Close());
  EXPECT_FALSE(message->IsOpen());
}

// The box stands at its anchor unless it would cover what the lesson lights up: then it moves just
// clear of the hole and the arrow, and goes back once they are gone.
TEST_F(TutorialOverlayTest, TheMessageStandsClearOfWhatTheLessonLightsUp) {
  ShowXml(R"(<Panel name="Room" anchor="fill" color="@lilac"/>)");
  // The panel sits only 40 units below the middle, close enough for a centred message box to cover
  // part of it.
  const Ref<GameObject> lit =
      ShowXml(R"(<Panel name="Lit" pos="0 -40" size="400 160" color="@rose" radius="24"/>)");
  const auto message = TutorialManager::CreateMessage();
  message->SetPos(ToInt(Message::Position::Center));
  Run(message->Open("Look here"));
  driver.Frames(2);
  // The inner box is measured because it is the part that moves aside.
  const Ref<Transform> box = message->transform()->Find("Center/Box");
  const Rect atTheAnchor = engine::ScreenRect(*box);
  const Rect target = engine::ScreenRect(*lit->transform());
  // This has to stop the test on failure: without an overlap at the start, the later check for a
  // clear box would pass even if nothing had moved.
  ASSERT_TRUE(atTheAnchor.Overlaps(target)) << "the box stands over the target at first";

  TutorialManager::CreateArrowAndFilter(lit->transform(), 0, 0);
  driver.Frames(2);
  Shot("tutorial_message_clear_of_the_hole");
  const Rect clear = engine::ScreenRect(*box);
  EXPECT_FALSE(clear.Overlaps(target));
  const auto arrow = TutorialManager::CreateArrow();
  EXPECT_FALSE(clear.Overlaps(engine::ScreenRect(*arrow->transform()->Find("Body"))));
  // Being clear of the target is not enough, since a box pushed off the screen would be clear as
  // well.
  EXPECT_TRUE(Rect(0, 0, Screen::width(), Screen::height()).Contains(clear.center()));

  // The box avoids both the hole and the arrow, so both have to go before it may return: an empty
  // list removes the holes, and the arrow is hidden by itself.
  TutorialManager::CreateFilter({});
  arrow->gameObject()->SetActive(false);
  driver.Frames(2);
  EXPECT_FLOAT_EQ(engine::ScreenRect(*box).y, atTheAnchor.y) << "back at its anchor";
}

// A point of a rectangle's own space only places the arrow: what it was aimed at stays for the next
// turn. Without a rectangle the arrow stands at the offsets.
TEST_F(TutorialOverlayTest, AnArrowPlacedAtAPointKeepsWhatItWasAimedAt) {
  const auto [a, b] = ShowRoomWithTwoPanels();
  const auto arrow = TutorialManager::CreateArrow();
  const auto screenOf = [&] { return engine::ScreenRect(*arrow->transform()).center(); };
  // The anchor is a fraction of the panel's rectangle. For a centred 300 by 120 panel the
  // rectangle starts at (-150, -60), so anchor (0, 0) gives that lower left corner and (0.5, 0.5)
  // gives (0, 0). The point then goes from local to world to screen space through the panel's own
  // camera, to be compared with the arrow in pixels.
  const auto pointOf = [](const Ref<GameObject>& panel, Vec2 anchor) {
    const Rect rect = panel->transform()->rect();
    const Vec3 local{rect.x + rect.width * anchor.x, rect.y + rect.height * anchor.y, 0};
    return engine::WorldToScreenPoint(engine::CameraOf(*panel->transform()),
                                      panel->transform()->TransformPoint(local));
  };
  arrow->SetTarget(a->transform(), 0, 0);
  arrow->SetPos(b->transform(), 0, 0);
  EXPECT_NEAR(glm::distance(screenOf(), pointOf(b, {0.5f, 0.5f})), 0, 1) << "at B's origin";
  EXPECT_EQ(arrow->Target(), a->transform());
  // Turning places the arrow again from its target, so it leaves B for A. An arrow pointing to the
  // top right stands at the lower left corner, with a tolerance of one pixel.
  arrow->SetDir(ToInt(Arrow::ArrowDir::TopRight));
  EXPECT_NEAR(glm::distance(screenOf(), pointOf(a, {0, 0})), 0, 1) << "at A's lower left corner";
  arrow->SetPos(nullptr, 40, -20);
  EXPECT_EQ(arrow->transform()->localPosition(), Vec3(40, -20, 0));
}

}  // namespace
