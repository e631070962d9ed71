// The battle scene over a bare quest map, against the local server and the packed sample world.
#pragma once

#include <functional>
#include <optional>

#include "dance_battle/entry.h"
#include "data/tutorial/tutorial_step.h"
#include "tests/support/game_test.h"

class BattleTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Makes every draw give `value`: integer draws the value itself, float draws too.
  static void DrawAlways(int value);
  /// Launches the battle of `stageId` as the quest map would.
  void Launch(int stageId, bool isBattleCut = false);
  /// Starts the part and its battle on the server, as the preparation's start does.
  void StartOnServer(int stageId);
  /// Until the battle has left for the map.
  void WaitForMap();
  /// Skips the result screen's presentation with a touch, then presses its OK.
  void ConfirmResult();
  /// Until the battle loop has begun.
  void WaitForBattle();
  /// The remaining seconds on the battle clock.
  static float Remaining();
  /// The account the tests log in with.
  virtual SampleAccount Account() const { return SampleAccount::Veteran(); }
  /// Changes the player on the server before the client logs in for the battle; none keeps the
  /// account as it was made.
  std::function<void(devserver::Call&)> shapeOnServer;
  /// The team the preparation picks: the first, which holds the first cards drawn, or 0 for the
  /// team it recommends from the cards held.
  int teamNo = 1;
  /// The prologue, which the tests put past the battle unless told.
  TAVRO::Tutorial::TutorialStep prologue = TAVRO::Tutorial::TutorialStep::End;
  /// Whether Launch starts the part and its battle on the server first, as the preparation does;
  /// not for a battle resumed, started already, or one of a stage the server does not know.
  bool startsOnServer = true;
  /// The chance in percent that a won battle leads to a meeting; none keeps the server's.
  std::optional<int> meetingChance = 0;
};
