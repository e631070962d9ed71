// The rhythm game scene against the local server and the packed sample charts.
#pragma once

#include "rhythm_game/main/main.h"
#include "tests/support/game_test.h"

class RhythmGameTest : public GameTest {
 protected:
  void SetUp() override;
  /// The player the play is for: a new one, who owns no cards.
  virtual SampleAccount Account() const { return SampleAccount::New(); }
  void TearDown() override;
  /// Logs in and readies the scenes, the sample charts and input, as at every start of the game.
  void StartGame();

  /// Starts practice chart `chart` as the practice menu does, and waits for the play to begin.
  void LaunchPractice(int chart, int tap = 0);
  /// Starts the play of quest part `stage` with the record the battle preparation fills, and waits
  /// for it to begin; with `chart`, its master row names that chart instead.
  void LaunchFromTheQuest(int stage, const std::string& chart = {});
  /// The same, not waiting for the play.
  void StartFromTheQuest(int stage, const std::string& chart = {});
  void WaitForThePlay();
  /// Until the play has left the main state.
  void WaitForTheEnd();
  static Ref<TAVRO::RhythmGame::Main> Game();
  /// The end menu is up on that page.
  static bool EndMenuShows(TAVRO::RhythmGame::Main::E_Display display);
  /// Leaves the end menu's play settings for the open test's title, back through the rule pages.
  void LeaveTheEndMenu();
  /// The play logs the server received.
  std::vector<std::string> PostedLogs();
};
