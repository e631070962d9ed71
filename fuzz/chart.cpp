// A rhythm chart as the chart bundle brings it, and the figures the results screen works out
// from it.
#include "engine/reflect/json.h"
#include "fuzz/fuzz_input.h"
#include "rhythm_game/music_score/music_score_so.h"
#include "rhythm_game/music_score_util.h"

namespace {

using TAVRO::RhythmGame::MusicScoreSO;
using TAVRO::RhythmGame::MusicScoreUtil;

void Read(std::string_view input) {
  MusicScoreSO chart;
  engine::FromJsonOverwrite(input, chart);
  chart.GetMaxCombo();
  chart.IsBigBoss();
  const int allPerfect = MusicScoreUtil::CalcAllPerfectScore(chart);
  for (const int score : {0, allPerfect / 2, allPerfect})
    MusicScoreUtil::CalcCurrentResultRank(chart, score);
}

}  // namespace

FUZZ_TARGET("chart", Read)
