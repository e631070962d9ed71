// The tutorial overlays' scene: only the three buttons move the arrow and filter steps on, the
// arrow turns at each release, the message window moves round, and the picture dialogs close.
#include <gmock/gmock.h>

#include "tests/debug_scenes/developer_scenes_test.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"
#include "title/tutorial/tutorial_modal.h"

namespace {

namespace Tutorial = TAVRO::Tutorial;

class TutorialOverlaysTest : public DeveloperScenesTest {
 protected:
  template <class T>
  static Ref<T> Live() {
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
      if (const Ref<T> found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }
  /// A tap on the backdrop, away from the three buttons.
  void TapAside() { driver.TapAt({80, 80}); }
  /// Presses the primary pointer at the backdrop and lets go.
  void Release() {
    TapAside();
    driver.Frames(3);
  }
};

TEST_F(TutorialOverlaysTest, OnlyTheButtonsMoveItOnAndEachOverlayTakesItsTurn) {
  Open("Test_Tutorial", "Test_Tutorial/First");
  driver.WaitUntil([] { return static_cast<bool>(Live<Tutorial::Arrow>()); }, "the first arrow");
  Shot("debug_tutorial_arrow");
  const Ref<Tutorial::Arrow> first = Live<Tutorial::Arrow>();
  TapAside();
  driver.Frames(5);
  EXPECT_TRUE(first) << "a tap beside the buttons changes nothing";

  // The highlighted button goes on; the filter lets no other through.
  EXPECT_FALSE(driver.IsTappable("Test_Tutorial/Third"));
  driver.Tap("Test_Tutorial/First");
  driver.WaitUntil([&] { return !first && Live<Tutorial::Arrow>(); }, "the second arrow");
  driver.Tap("Test_Tutorial/Second");
  driver.WaitUntil([] { return !Live<Tutorial::Arrow>() && Live<Tutorial::Filter>(); },
                   "the filter");
  // One hole, then the next, then all three, where any of them goes on.
  for (const char* button :
       {"Test_Tutorial/First", "Test_Tutorial/Second", "Test_Tutorial/Third"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Live<Tutorial::Filter>());
    driver.Tap(button);
    driver.Frames(3);
  }
  driver.WaitUntil([] { return static_cast<bool>(Live<Tutorial::Arrow>()); }, "the turning arrow");
  EXPECT_FALSE(Live<Tutorial::Filter>());

  for (int turn = 0; turn < 4; ++turn) Release();
  driver.WaitUntil([] { return static_cast<bool>(Live<Tutorial::Message>()); }, "the message");
  EXPECT_FALSE(Live<Tutorial::Arrow>());
  for (const char* words :
       {"あいうえおかきくけこさしすせそ", "たちつてと", "なにぬねの", "はひふへほ", "まみむめも"}) {
    SCOPED_TRACE(words);
    driver.WaitFor(ByText(words));
    driver.Seconds(0.5f);
    Release();
  }

  // Picture dialogs of one, two and four pages, each closed before the next.
  for (const int pages : {1, 2, 4}) {
    SCOPED_TRACE(pages);
    driver.WaitUntil([] { return static_cast<bool>(Live<Tutorial::Modal>()); }, "a picture dialog");
    const Ref<Tutorial::Modal> dialog = Live<Tutorial::Modal>();
    if (pages == 4) {
      driver.Seconds(1);
      Shot("debug_tutorial_pages");
    }
    for (int page = 1; page < pages; ++page) {
      driver.Seconds(0.5f);
      EXPECT_TRUE(driver.IsVisible(
          ByText("テキストテキストテキストテキストテキスト" + std::to_string(page))));
      driver.Tap("Modal_Tutorial/Right");
    }
    driver.Seconds(0.5f);
    driver.Tap("Modal_Tutorial/Close");
    driver.WaitUntil([&] { return !dialog; }, "the dialog to close");
  }
  driver.Seconds(1);
  EXPECT_FALSE(Live<Tutorial::Modal>());
}

}  // namespace
