/*
 * Checks what the lesson pages do to the things around them: the page marks, the list of back key
 * actions and the phone frame's render type. Each test starts OpenModal's coroutine, waits half a
 * second, steers with the Left and Right buttons and the back key, and waits for the coroutine to
 * end. The back actions are static state shared by the whole program, so the exact counts expected
 * here hold only if nothing else has left an action behind.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "tests/support/engine_test.h"
#include "title/tutorial/tutorial_modal.h"

namespace {

using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialPage;
using PhoneUIManager = TAVRO::SceneHome::UI::PhoneUIManager;

class TutorialPagesTest : public EngineTest {
 protected:
  // Both steps run in the constructor, so the stage and the localized texts are in place before a
  // test body opens any pages.
  TutorialPagesTest() {
    Stage();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
  }

  // Gives one flag per mark in the order of Pages(), so {false, true, false} means the second of
  // three pages. It reads the own active flag of each mark's "On" child, which every mark must
  // have because the result of Find is used unchecked.
  static std::vector<bool> LitMarks(const Ref<TAVRO::Tutorial::Modal>& modal) {
    std::vector<bool> lit;
    for (const auto& mark : modal->Pages())
      lit.push_back(mark->transform()->Find("On")->gameObject()->activeSelf());
    return lit;
  }
};

TEST_F(TutorialPagesTest, TheMarksFollowThePageAndTheCloseIsOfferedOnce) {
  std::vector<TutorialPage> pages;
  for (int i = 1; i <= 3; ++i)
    pages.push_back({Format("t_{0:00}_English.png", i), Format("Page {0}", i)});
  const Coroutine shown = Start(TutorialManager::OpenModal(pages, Stage(), false, false));
  driver.Seconds(0.5f);
  const auto modal = Find<TAVRO::Tutorial::Modal>("Modal_Tutorial");
  EXPECT_THAT(LitMarks(modal), testing::ElementsAre(true, false, false));
  driver.Tap("Right");
  EXPECT_THAT(LitMarks(modal), testing::ElementsAre(false, true, false));
  Shot("tutorial_page_marks");
  driver.Tap("Right");
  // Reaching the last page for the first time binds the back key, which adds one action.
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), 1u);
  driver.Tap("Left");
  driver.Tap("Right");
  EXPECT_THAT(LitMarks(modal), testing::ElementsAre(false, false, true));
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), 1u)
      << "a second visit to the last page pushes nothing";
  driver.Back();
  driver.WaitUntil([&] { return !shown.IsRunning(); }, "the pages to close");
  // Closing takes the pages' action out again; one left behind would catch the next back press.
  EXPECT_TRUE(TAVRO::BackButtonManager::backActions().empty());
}

// Lessons shown once must be read to their end: before the last page the back key neither closes
// them nor reaches the screen below; from it on it closes them alone.
TEST_F(TutorialPagesTest, TheBackKeyWaitsForTheLastPageAndThenClosesOnlyThePages) {
  int below = 0;
  // This action plays the screen below the pages, and the counter shows how many presses get
  // through to it.
  TAVRO::BackButtonManager::SetBackAction({kNoOwner, [&below] { ++below; }});
  const Coroutine shown = Start(TutorialManager::OpenModal(
      {{"t_01_English.png", "Page 1"}, {"t_02_English.png", "Page 2"}}, Stage(), false, false));
  driver.Seconds(0.5f);
  driver.Back();
  driver.Frames(2);
  // Pages still running and a count still at zero together show that the early press was
  // swallowed.
  EXPECT_TRUE(shown.IsRunning());
  EXPECT_EQ(below, 0);
  driver.Tap("Right");
  driver.Back();
  driver.WaitUntil([&] { return !shown.IsRunning(); }, "the pages to close");
  // The press that closed the pages was used up by them and not handed on as well.
  EXPECT_EQ(below, 0);
  driver.Back();
  EXPECT_EQ(below, 1) << "the screen below has the key again";
}

// A single page is its own last page: its close and the back key work at once, the key bound once.
TEST_F(TutorialPagesTest, ASinglePageClosesAtOnce) {
  const Coroutine shown =
      Start(TutorialManager::OpenModal({{"t_01_English.png", "Page 1"}}, Stage(), false, false));
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("Close"));
  // No page has been turned yet, so the key was bound by the opening itself.
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), 1u);
  driver.Back();
  driver.WaitUntil([&] { return !shown.IsRunning(); }, "the page to close");
  EXPECT_TRUE(TAVRO::BackButtonManager::backActions().empty());
}

TEST_F(TutorialPagesTest, ThePhoneFrameStaysBehindThePagesAndComesBackAfter) {
  Show("PhoneFrame/PhoneFrame");
  const Ref<PhoneUIManager> frame = PhoneUIManager::Instance();
  ASSERT_TRUE(frame);
  // The starting type is asserted so that the change to TypeUI below can be put down to the pages,
  // and the return to TypeModal to their closing.
  ASSERT_EQ(frame->CurrentRenderType(), PhoneUIManager::RenderType::TypeModal);
  const Coroutine shown =
      Start(TutorialManager::OpenModal({{"t_01_English.png", "Only page"}}, Stage(), false, false));
  driver.Seconds(0.5f);
  EXPECT_EQ(frame->CurrentRenderType(), PhoneUIManager::RenderType::TypeUI);
  driver.Back();
  driver.WaitUntil([&] { return !shown.IsRunning(); }, "the page to close");
  EXPECT_EQ(frame->CurrentRenderType(), PhoneUIManager::RenderType::TypeModal);
}

}  // namespace
