// The date map and rooms over a bare home, against the local server and the packed sample dates.
#pragma once

#include <string>

#include "core/scene/scene_id.h"
#include "tests/support/game_test.h"

class RoomDateTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The home, then the date map over it, settled unless told otherwise.
  void OpenMap(bool settle = true);
  /// The map, then the call of its video-chat pin, until the call's scene is up.
  void OpenCall();
  /// The room scene open now, lit or dark; empty when none is.
  static std::string OpenRoom();
  /// Until the text window shows `text` fully typed.
  void WaitForLine(const std::string& text);
  /// The ids of the scenario reports of that kind, in order.
  std::vector<int> Reported(std::string_view operation);
  static int ScenarioId(const std::string& code);
};
