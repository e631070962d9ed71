// Which template and which path a chart note takes.
#pragma once

#include <string>

#include "rhythm_game/notes/notes_spawn_root.h"
#include "rhythm_game/notes/notes_types.h"

namespace TAVRO::RhythmGame::Notes {

/// The name of the note's template: a prefix ("Notes", "Enemy", "Hurdle", "Present" or none) and
/// a number from the kind, the stage look and the note's attribute. A name no template has
/// ("0") stands for no picture.
std::string NotesPictureName(const NotesData& data, int stage, bool bigBoss);

struct PathChoice {
  NotesSpawnRoot::RootType type = NotesSpawnRoot::RootType::None;
  /// Among the boss's own paths rather than the field's.
  bool bossPath = false;
};

/// The path a note runs on; `bossExists` lets the boss's notes take its paths.
PathChoice SpawnRootTypeOf(const NotesData& data, bool bossExists);

}  // namespace TAVRO::RhythmGame::Notes
