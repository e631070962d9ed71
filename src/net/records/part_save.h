#pragma once

#include "engine/reflect/enum.h"
#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// How far the player has come in the part being played.
struct PartSave : ResponseBase {
  /// The stage at which an interrupted part resumes.
  NESTED_ENUM(PartBootStatus, SCENARIO_1 = 0, BATTLE_PREPARE = 1, BATTLE = 2, TOUCH = 3,
              SCENARIO_2 = 4, NONE = -1)
  NESTED_ENUM(ScenarioAndTouchStatus, BEGIN = 0, IN_PROGRESS = 1, END = 2, NONE = -1)
  NESTED_ENUM(BattleStatus, BEGIN = 0, IN_PROGRESS = 1, END_WIN = 2, END_LOSE = 3, NONE = -1)

  struct Scenario {
    int id = 0;
    std::string code;
    int status = 0;  ///< ScenarioAndTouchStatus
    FIELDS(Scenario, id, code, status)
  };

  int id = 0;
  std::string code;
  int battle_status = 0;
  Array<Shared<Scenario>> scenario;
  int suggestion_status = 0;  ///< ScenarioAndTouchStatus
  int is_clear = 0;
  FIELDS(PartSave, id, code, battle_status, scenario, suggestion_status, is_clear)

  void CalcLastPlayInfo();
  void Cache();

  // Where the part lies, filled by CalcLastPlayInfo.
  std::string lastPlayQuestCode;
  int lastPlayChapterNum = 0;
  int lastPlayModeType = 0;
};

}  // namespace TAVRO::Network::Response
