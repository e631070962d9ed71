/*
 * Tests the title bar's two back modes, one that leaves a screen and one that leaves an app, by
 * tapping the bar and counting how often the given action runs. In screen mode the same action
 * also sits on BackButtonManager's list, so that list is checked along with the count.
 */
#include <gmock/gmock.h>

#include "core/input/back_button_manager.h"
#include "tests/support/engine_test.h"
#include "ui_common/header/title_base.h"

namespace {

using TAVRO::BackButtonManager;
using TAVRO::Common::Header::TitleBase;

class TitleBarTest : public EngineTest {
 protected:
  Ref<TitleBase> Bar() {
    const auto bar = Show<TitleBase>("Header/TitleBar");
    bar->SetTitle("Chats");
    return bar;
  }
};

TEST_F(TitleBarTest, BackToScreenRunsOnceAndTakesItsActionOffTheTop) {
  const Ref<TitleBase> bar = Bar();
  int backs = 0;
  const Action<> back(kNoOwner, [&backs] { ++backs; });
  BackButtonManager::SetBackAction(back);
  bar->SetScreenBackMode(back, true);
  driver.Frames(2);
  Shot("title_bar_back_screen");
  driver.Tap("Back");
  driver.Tap("Back");
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(BackButtonManager::backActions().empty());

  // Another action above it stays where it is.
  const Action<> other(kNoOwner, [] {});
  BackButtonManager::SetBackAction(back);
  BackButtonManager::SetBackAction(other);
  // With the other action on top, the tap still runs back, taking the count from 1 to 2, but both
  // entries stay listed.
  bar->SetScreenBackMode(back, false);
  driver.Tap("Back");
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(BackButtonManager::backActions().size(), 2u);
}

TEST_F(TitleBarTest, BackToAppShowsThePreviousAppAndDoesNothingWithoutAnAction) {
  const Ref<TitleBase> bar = Bar();
  bar->SetBackAppMode("", nullptr, true);
  driver.Frames(2);
  EXPECT_TRUE(GameObject::Find("BackApp"));
  EXPECT_FALSE(GameObject::Find("BackScreen"));
  driver.Tap("BackApp");

  int leaves = 0;
  bar->SetBackAppMode("Home", {kNoOwner, [&leaves] { ++leaves; }}, true);
  bar->SetNozoki(true);
  driver.Frames(2);
  Shot("title_bar_back_app");
  driver.Tap(ByText("Home"));
  EXPECT_EQ(leaves, 1);
  bar->SetBackAppVisible(false);
  EXPECT_FALSE(GameObject::Find("BackApp"));
  // Hiding the app button must not bring the screen button up in its place.
  EXPECT_FALSE(GameObject::Find("BackScreen"));
}

}  // namespace
