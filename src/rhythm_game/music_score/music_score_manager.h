#pragma once

#include <string>

#include "core/prelude.h"
#include "rhythm_game/music_score/music_score_so.h"

namespace TAVRO::RhythmGame {

/// The charts of the scene: the general ones (a quest's chart by its music score code) and the
/// practice ones. They come from the chart bundle when the play starts.
class MusicScoreManager : public Component {
 public:
  static constexpr const char* ChartBundle = "rhythm/score";

  int ScoresCount() const { return static_cast<int>(musicScores.size()); }
  const std::vector<Shared<MusicScoreSO>>& GetList() const { return musicScores; }
  const std::vector<Shared<MusicScoreSO>>& MusicScoresForOpenTest() const {
    return musicScoresForOpenTest;
  }
  void AddData(const Shared<MusicScoreSO>& asset);
  /// None when `index` is at or past the count.
  Shared<MusicScoreSO> GetMusicScore(int index) const;
  Shared<MusicScoreSO> GetMusicScore(std::string_view name) const;
  Shared<MusicScoreSO> GetMusicScoreForOpenTest(std::string_view name) const;

  /// Reads the named charts from the bundle into the general or the practice list. A chart that
  /// is missing or does not read is reported and left out.
  Step LoadAsync(std::vector<std::string> names, bool forOpenTest);

 protected:
  void OnDestroy() override;

 private:
  std::vector<Shared<MusicScoreSO>> musicScores;
  std::vector<Shared<MusicScoreSO>> musicScoresForOpenTest;
  FIELDS(MusicScoreManager)
};

}  // namespace TAVRO::RhythmGame
