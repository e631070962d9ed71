#pragma once

#include "core/prelude.h"
#include "rhythm_game/notes/notes_types.h"

namespace TAVRO::RhythmGame::Character {

/// A runner: one team character on the lanes, who jumps to the top lane to strike there and
/// drops back to the bottom lane.
class PlayerCharacter : public Component {
 public:
  NotesLaneType GetCurrentPlayerHeight() const { return currentPlayerHeight; }
  void SetCurrentPlayerHeight(NotesLaneType lane) { currentPlayerHeight = lane; }

 private:
  NotesLaneType currentPlayerHeight = NotesLaneType::Bottom;
  FIELDS(PlayerCharacter)
};

}  // namespace TAVRO::RhythmGame::Character
