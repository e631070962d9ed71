// A note field for tests: two lanes whose straight paths take exactly 1.25 s at speed factor 1,
// and one template of each note kind the tests play.
#pragma once

#include <vector>

#include "rhythm_game/notes/notes_manager.h"
#include "tests/support/engine_test.h"

namespace rhythm_test {

using TAVRO::RhythmGame::MusicScoreSO;
using TAVRO::RhythmGame::NotesManager;
using TAVRO::RhythmGame::OnBeatNotesResult;
using NotesType = MusicScoreSO::NotesType;

/// A chart written row by row: time in milliseconds, then the kind codes of the two lanes.
struct ChartRow {
  int msec;
  NotesType top = NotesType::None;
  NotesType bottom = NotesType::None;
  int option = 0;
};
MusicScoreSO ChartOf(const std::vector<ChartRow>& rows);

class NotesFieldTest : public EngineTest {
 protected:
  void SetUp() override;
  void Load(const std::vector<ChartRow>& rows);
  /// What the notes reported since the last call.
  std::vector<OnBeatNotesResult> TakeResults();
  Ref<TAVRO::RhythmGame::Notes::NotesObject> Note(size_t index) const {
    return manager->NotesList().at(index);
  }

  Ref<NotesManager> manager;

 private:
  void Record(OnBeatNotesResult& result) { results_.push_back(result); }

  std::vector<OnBeatNotesResult> results_;
};

}  // namespace rhythm_test
