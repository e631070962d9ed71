// The rhythm game scene against the local server and the packed sample charts.
#pragma once

#include "rhythm_game/main/main.h"
#include "tests/support/game_test.h"

class RhythmGameTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Starts practice chart `chart` as the practice menu does, and waits for the play to begin.
  void LaunchPractice(int chart, int tap = 0);
  /// Until the play has left the main state.
  void WaitForTheEnd();
  static Ref<TAVRO::RhythmGame::Main> Game();
  /// The play logs the server received.
  std::vector<std::string> PostedLogs();
};
