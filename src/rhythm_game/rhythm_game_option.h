#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/base/array.h"
#include "engine/base/global.h"
#include "engine/base/shared.h"
#include "net/master/master_battle.h"
#include "net/master/master_quest.h"
#include "net/records/team.h"
#include "rhythm_game/effects/running_character_type.h"
#include "rhythm_game/music_score_util.h"

namespace TAVRO::RhythmGame {

/// What the rhythm game is launched with: the chart, the stage and the team. The battle
/// preparation, the practice menu and the developer menu fill it before the scene loads.
class RhythmGameOption {
 public:
  /// The practice charts: difficulty, chart name and stage label.
  struct PracticeChart {
    MusicScoreUtil::DifficultyType difficulty;
    std::string chartName;
    std::string stageLabel;
  };

  struct Option {
    using Part = Network::Response::MasterQuest::List::Chapter::Mode::Part;

    /// A practice chart's key, a master music score id, or the developer menu's chart index.
    int musicScoreId = 0;
    /// The stage look; the music's battle stage type less one, at least 0.
    int stageType = 0;
    /// The stage's attributes, in the stage's order.
    engine::Array<int> attributes;
    /// In percent; nothing in the game reads them.
    int scoreRate = 0;
    int damageRate = 0;
    engine::Shared<Part> part;
    engine::Shared<Network::Response::MasterMusicScore::List> musicScore;
    engine::Shared<Network::Response::Team::List> team;
    engine::Shared<Network::Response::MasterBattleStage::List> battleStage;
    /// The runner who counts as the subscriber's.
    RunningCharacterType vipCharacterTarget = RunningCharacterType::None;
    bool isCallEndBattleApi = true;
    /// The practice tap layout: 0 left and right areas, 1 top and bottom areas.
    int tapSettingForOpenTest = 0;

    /// Back to a plain launch; the chart row, the stage and the tap layout stay.
    void Reset();
    /// Launched by a quest's battle preparation: its chart is the master row's, and its end is
    /// reported to the quest. Ended in the practice menu as an open-test play is, a song part would
    /// never be reported: its AP taken, the part never cleared and the quest stuck before it.
    bool IsQuestLaunch() const { return isCallEndBattleApi && battleStage && musicScore; }
    /// The music of the chart's master row, or none.
    engine::Shared<Network::Response::MasterMusic::List> Music() const;
  };

  static constexpr int kPracticeLife = 50;

  static Option& option() { return engine::Global<Option>(); }
  static void SetOption(Option param) { option() = std::move(param); }
  static void ResetOption() { option().Reset(); }
  /// A practice start of chart `musicScore` with tap layout `tap`; the rest of the record stays.
  /// The practice team's cards are put in place first.
  static void SetOptionForOpenTest(int musicScore, int tap);

  /// Built-in stages, charts, music, cards, skills, a quest and levels, in place of the cached
  /// master tables of those names (made when none are cached), so that the game runs without a
  /// server. They stay until the next master-data load replaces them.
  static void CreateTestMasterDatas();
  /// Owned character cards 1 to 6 and memory cards 101 to 106, from the test master rows.
  static void CreateTestCardDatas();
  /// The practice team: master cards 1 to 3 of characters 1 to 3 with their skills, owned.
  static void CreateTestCardDataForOpenTest();

  /// The practice charts by the practice menu's difficulty choice (0..4).
  static const std::map<int, PracticeChart>& MusicScoreValues();
  /// Sound id to the cue sheet that holds the song.
  static const std::map<int, std::string>& MusicSheetNames();
  /// The cue sheet of a chart's sound id, or none.
  static std::optional<std::string> MusicSheetName(int soundId);
};

}  // namespace TAVRO::RhythmGame
