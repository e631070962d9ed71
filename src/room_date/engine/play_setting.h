#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::RoomDate {

class CharacterManager;
class MenuManager;
class RoomDateUIControllerBase;
class RoomImageController;

/// What one date plays with; the room or the call fills it and keeps it for the visit.
class PlaySetting : public Object {
 public:
  std::string scenarioCode;
  Ref<CharacterManager> charaManager;
  /// Ends the running row at once, and the script.
  bool IsFinishRequest = false;
  /// Runs once, before the first row.
  Action<> WillFirstCommand;
  /// The end report of the main script carries its parameters.
  bool IsParameter = false;
  Ref<MenuManager> menuManager;
  Ref<RoomDateUIControllerBase> uiController;
  /// The call's tiles; none in a room.
  Ref<RoomImageController> roomImageController;

  bool IsPause() const { return isPause; }
  /// Also holds the voice and the characters' motions.
  void SetPause(bool pause);

 private:
  bool isPause = false;
};

}  // namespace TAVRO::RoomDate
