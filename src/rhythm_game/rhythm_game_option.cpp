#include "rhythm_game/rhythm_game_option.h"

#include "net/response_cache.h"
#include "rhythm_game/music_score/music_sheet_names.h"

namespace TAVRO::RhythmGame {

namespace {

/// The practice charts meet Pride and Lust.
constexpr int kPracticeAttributes[] = {1, 5};
constexpr int kPracticeRunners[] = {1, 2, 3};
constexpr int kFullRate = 100;

}  // namespace

void RhythmGameOption::Option::Reset() {
  musicScoreId = 0;
  stageType = 0;
  attributes = {};
  attributes.Add(0);
  scoreRate = kFullRate;
  damageRate = kFullRate;
  team = MakeShared<Network::Response::Team::List>();
  vipCharacterTarget = RunningCharacterType::None;
  part = nullptr;
  isCallEndBattleApi = true;
}

engine::Shared<Network::Response::MasterMusic::List> RhythmGameOption::Option::Music() const {
  if (!musicScore) return nullptr;
  return Network::ResponseCache::GetMasterMusic(musicScore->music_id);
}

void RhythmGameOption::SetOptionForOpenTest(int musicScore, int tap) {
  CreateTestCardDataForOpenTest();
  Option& record = option();
  record.musicScoreId = musicScore;
  record.tapSettingForOpenTest = tap;
  record.attributes = {};
  for (const int sin : kPracticeAttributes) record.attributes.Add(sin);
  record.stageType = 0;
  // A practice play reports nothing to a quest. Left set after a quest's launch, whose stage and
  // chart row the record keeps, the practice song would be taken for that quest's and its outcome
  // sent to the server as the quest's battle.
  record.isCallEndBattleApi = false;
  auto team = MakeShared<Network::Response::Team::List>();
  for (const int card : kPracticeRunners) {
    auto row = MakeShared<Network::Response::Team::List::CharaIdList>();
    row->id = card;
    team->chara_id_list.Add(row);
  }
  team->hp = kPracticeLife;
  record.team = team;
}

const std::map<int, RhythmGameOption::PracticeChart>& RhythmGameOption::MusicScoreValues() {
  using Difficulty = MusicScoreUtil::DifficultyType;
  static const std::map<int, PracticeChart> kCharts = {
      {0, {Difficulty::VeryHard, "20220518_VeryHARD大ボス", "1-5"}},
      {1, {Difficulty::Hard, "20220518_HARD大ボス", "1-4"}},
      {2, {Difficulty::Hard, "20220518_HARD中ボス", "1-3"}},
      {3, {Difficulty::Normal, "20220518_NORMAL大ボス", "1-2"}},
      {4, {Difficulty::Normal, "20220518_NORMAL中ボス", "1-1"}},
  };
  return kCharts;
}

const std::map<int, std::string>& RhythmGameOption::MusicSheetNames() {
  // The chart compiler reads the same table, as it is built in.
  static const std::map<int, std::string> kSheets = [] {
    std::map<int, std::string> sheets;
    for (const auto& [id, sheet] : kMusicSheetNames) sheets.emplace(id, sheet);
    return sheets;
  }();
  return kSheets;
}

std::optional<std::string> RhythmGameOption::MusicSheetName(int soundId) {
  const auto& sheets = MusicSheetNames();
  const auto sheet = sheets.find(soundId);
  return sheet == sheets.end() ? std::nullopt : std::optional(sheet->second);
}

}  // namespace TAVRO::RhythmGame
