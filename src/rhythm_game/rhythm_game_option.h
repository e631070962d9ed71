#pragma once

#include "engine/base/array.h"
#include "engine/base/global.h"
#include "engine/base/shared.h"
#include "net/master/master_battle.h"
#include "net/master/master_quest.h"
#include "net/records/team.h"

namespace TAVRO::RhythmGame {

/// What the rhythm game is launched with: the chart, the stage and the team.
class RhythmGameOption {
 public:
  struct Option {
    using Part = Network::Response::MasterQuest::List::Chapter::Mode::Part;

    int musicScoreId = 0;
    /// The stage look; the music's battle stage type less one, at least 0.
    int stageType = 0;
    /// The stage's attributes, in the stage's order.
    engine::Array<int> attributes;
    int scoreRate = 0;
    int damageRate = 0;
    engine::Shared<Part> part;
    engine::Shared<Network::Response::MasterMusicScore::List> musicScore;
    engine::Shared<Network::Response::Team::List> team;
    engine::Shared<Network::Response::MasterBattleStage::List> battleStage;
    /// The runner who counts as the subscriber's: none, left, centre, right or all (0..4).
    int vipCharacterTarget = 0;
    bool isCallEndBattleApi = true;
    int tapSettingForOpenTest = 0;
  };

  static Option& option() { return engine::Global<Option>(); }
  static void SetOption(Option param) { option() = std::move(param); }
};

}  // namespace TAVRO::RhythmGame
