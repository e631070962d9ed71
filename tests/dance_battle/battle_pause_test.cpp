/*
 * Checks how a running battle is paused, resumed and given up, by tap, by back key and by going to
 * the background. A pause shows in two places that must agree: the dialog on the screen and a time
 * scale of zero, which stops the battle clock while the driver goes on. Retiring leads from the
 * dialog through a question to one server request and the map, and the tests count those requests
 * to see that no result is sent as well.
 */
#include <gmock/gmock.h>

#include "dance_battle/pause/battle_pause_modal_ui.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/ui/battle_ui.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/step/time.h"
#include "net/api/quest.h"
#include "tests/dance_battle/battle_test.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::SceneBattle::BattleSystem;
using TAVRO::SceneBattle::BattleUI;
using TAVRO::SceneBattle::CurrentOption;
namespace Api = TAVRO::Network::Api;

constexpr int kPausedStage = 1104;

class BattlePauseTest : public BattleTest {
 protected:
  void Pause() {
    // Returns only once the dialog can be seen, so a caller may tap its buttons straight away.
    driver.Tap("BattleHud/Pause");
    driver.WaitFor("BattlePauseModal/Resume");
  }
  static bool Paused() { return engine::Time::timeScale() == 0; }
  // Searches every root of every scene, because a visibility check would be satisfied by two
  // dialogs as easily as by one.
  static int OpenDialogs() {
    int count = 0;
    for (const auto& root : engine::Scenes::AllRoots())
      count += static_cast<int>(
          root->GetComponentsInChildren<TAVRO::SceneBattle::UI::BattlePauseModalUI>().size());
    return count;
  }
  bool ConfirmationOpen() const { return driver.IsVisible(ByText("Retire from this battle?")); }
};

TEST_F(BattlePauseTest, RetiringAsksFirstAndThenTellsTheServerOnlyThat) {
  Launch(kPausedStage);
  WaitForBattle();
  // Forgets the requests of the launch, so the counts below cover only what the pause and the
  // retirement send.
  server.ForgetReceived();
  Pause();
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(driver.IsVisible(ByText("Your team")));
  EXPECT_TRUE(driver.IsVisible(ByText("Rival team")));
  driver.Frames(30);
  Shot("battle_pause");
  driver.Tap("BattlePauseModal/Retire");
  driver.WaitFor(ByText("Keep dancing"));
  driver.Frames(30);
  Shot("battle_retire_confirmation");
  driver.Tap(ByText("Keep dancing"));
  driver.WaitUntil([this] { return !ConfirmationOpen(); }, "the question to close");
  // Answering no goes back one step only: the question closes, while the pause and its dialog
  // remain.
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(driver.IsVisible("BattlePauseModal/Resume"));
  driver.Tap("BattlePauseModal/Retire");
  driver.WaitFor(ByText("Keep dancing"));
  driver.Tap("Buttons/Positive");
  WaitForMap();
  // The time scale is global, so it must be back to normal before the map, or the map would stand
  // still.
  EXPECT_FALSE(Paused());
  EXPECT_EQ(server.Count("quest/retireBattle"), 1);
  EXPECT_EQ(server.LastBody<Api::QuestRetireBattle>().part_id, kPausedStage);
  EXPECT_EQ(server.Count("quest/endBattle"), 0);
  EXPECT_EQ(server.Count("quest/endPart"), 0);
  EXPECT_FALSE(CurrentOption().IsWin);
}

TEST_F(BattlePauseTest, ARefusedRetireStillLeavesForTheMapWithTheGlowSticksPutAway) {
  Launch(kPausedStage);
  WaitForBattle();
  const auto team = TAVRO::SceneBattle::CharacterDataStorage::player()->teamData();
  // Two places hold a glow stick and the third is empty. The team data is kept in a variable so
  // that it can still be read after the battle scene has gone.
  team->setCyalumes = {30, 31, 0};
  server.Fail(std::string(Api::QuestRetireBattle::kPath),
              Fault::Status(TAVRO::Network::AppStatus::Ignore));
  Pause();
  driver.Tap("BattlePauseModal/Retire");
  driver.WaitFor(ByText("Keep dancing"));
  driver.Tap("Buttons/Positive");
  WaitForMap();
  // The refused request is sent once and not repeated, and no other result is sent in its place.
  EXPECT_EQ(server.Count("quest/retireBattle"), 1);
  EXPECT_EQ(server.Count("quest/endBattle"), 0);
  EXPECT_FALSE(Paused());
  EXPECT_THAT(team->setCyalumes, ::testing::Each(::testing::Le(0)))
      << "the glow sticks are put away";
}

// The back key always acts on what is on top: it opens the pause, answers no to the question,
// closes the pause, and then can open it again.
TEST_F(BattlePauseTest, TheBackKeyPausesResumesAndAnswersNo) {
  Launch(kPausedStage);
  WaitForBattle();
  driver.Back();
  driver.WaitFor("BattlePauseModal/Resume");
  EXPECT_TRUE(Paused());
  const float left = Remaining();
  driver.Seconds(2);
  // The driver lets two seconds pass, yet the clock must show exactly the same value, since the
  // pause takes nothing from the battle.
  EXPECT_FLOAT_EQ(Remaining(), left);
  driver.Tap("BattlePauseModal/Retire");
  driver.WaitFor(ByText("Keep dancing"));
  driver.Back();
  driver.WaitUntil([this] { return !ConfirmationOpen(); }, "the question to close");
  EXPECT_TRUE(driver.IsVisible("BattlePauseModal/Resume"));
  driver.Back();
  driver.WaitUntil([] { return !BattleUI::instance()->isPause; }, "the pause to end");
  EXPECT_FALSE(Paused());
  driver.Seconds(1);
  EXPECT_LT(Remaining(), left);
  driver.Back();
  driver.WaitFor("BattlePauseModal/Resume");
  EXPECT_TRUE(Paused());
}

TEST_F(BattlePauseTest, GoingToTheBackgroundPausesOnceAndAFinishedBattleNotAtAll) {
  Launch(kPausedStage);
  WaitForBattle();
  engine::Lifecycle::NotifyPause(true);
  driver.WaitFor("BattlePauseModal/Resume");
  // A second notice while the dialog is open must not stack another one on it; otherwise a single
  // Resume would leave one behind.
  engine::Lifecycle::NotifyPause(true);
  driver.Frames(2);
  EXPECT_EQ(OpenDialogs(), 1);
  driver.Tap("BattlePauseModal/Resume");
  driver.WaitUntil([] { return !BattleUI::instance()->isPause; }, "the pause to end");

  BattleSystem::Flags().IsBattleFinish = true;
  // Calls the handler directly, so the refusal has to come from the handler itself and not from a
  // button that takes no taps.
  BattleUI::instance()->OnClick_Pause();
  driver.Frames(2);
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(driver.IsVisible("BattlePauseModal/Resume"));
}

TEST_F(BattlePauseTest, ASwitchedOffPauseButtonStaysInSightAndTakesNoTapUntilSwitchedOn) {
  Launch(kPausedStage);
  WaitForBattle();
  const auto ui = BattleUI::instance();
  ui->SetPauseButtonEnabled(false);
  // One frame lets the switched-off state reach the screen before the button is looked at and
  // tapped.
  driver.Frames(1);
  EXPECT_FALSE(ui->GetPauseButtonEnabled());
  EXPECT_TRUE(driver.IsVisible("BattleHud/Pause"));
  driver.Tap("BattleHud/Pause");
  driver.Frames(3);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(OpenDialogs(), 0);
  ui->SetPauseButtonEnabled(true);
  EXPECT_TRUE(ui->GetPauseButtonEnabled());
  Pause();
  EXPECT_TRUE(Paused());
}

}  // namespace

namespace {

TEST_F(BattlePauseTest, TheSkillsButtonListsEachCardsSkillsAndTheBackKeyClosesIt) {
  Launch(kPausedStage);
  WaitForBattle();
  Pause();
  driver.Tap("OwnSide/Skills");
  driver.WaitFor(ByText("Character cards"));
  driver.Frames(30);
  EXPECT_TRUE(driver.IsVisible(ByText("Active skill")));
  // The memory cards are listed further down than the character cards and come into sight only
  // after scrolling.
  driver.Drag("BattleSkillInfoModal/Card/List", {0, 900});
  driver.WaitFor(ByText("Memory cards"));
  // The list offers a tab only for the other side: none for the rival here, since it was opened
  // from the rival's opposite, and OwnTab when it is opened from EnemySide.
  EXPECT_FALSE(driver.IsVisible("BattleSkillInfoModal/EnemyTab"));
  Shot("battle_skill_list");
  driver.Back();
  driver.WaitUntilGone(ByText("Character cards"));
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(driver.IsVisible("BattlePauseModal/Resume")) << "the pause dialog stays";

  driver.Tap("EnemySide/Skills");
  driver.WaitFor(ByText("Character cards"));
  driver.Frames(30);
  Shot("battle_skill_list_rival");
  // The title belongs to one of the player's cards. Its absence here and its return after the tab
  // is tapped show that the content changes with the side.
  EXPECT_FALSE(driver.IsVisible(ByText("Steal the Show"))) << "a card of the player's";
  EXPECT_TRUE(driver.IsVisible("BattleSkillInfoModal/OwnTab"));
  driver.Tap("BattleSkillInfoModal/OwnTab");
  driver.Frames(5);
  EXPECT_TRUE(driver.IsVisible(ByText("Steal the Show")));
}

}  // namespace
