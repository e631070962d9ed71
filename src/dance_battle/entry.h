#pragma once

#include "core/scene/scene_id.h"
#include "engine/base/global.h"

namespace TAVRO::Battle {

// Stands in until the dance battle is built.
class BattleSystem {
 public:
  static bool IsInBattle() { return false; }
};

struct BattleErrorState {
  bool isErrorEnd = false;
};

/// The battle ended by a failed start or result; cleared as a part or battle starts.
inline bool IsErrorEnd() { return engine::Global<BattleErrorState>().isErrorEnd; }
inline void SetErrorEnd(bool isErrorEnd) {
  engine::Global<BattleErrorState>().isErrorEnd = isErrorEnd;
}
/// Stops the battle after a failed start. Stands in until the battle is built: it only marks the
/// end, since there is no battle scene to leave yet.
inline void ErrorStop() { SetErrorEnd(true); }

}  // namespace TAVRO::Battle

namespace TAVRO::SceneBattle {

// Stands in until the dance battle is built.
struct Option {
  int stageId = 0;
  bool IsWin = false;
  int MissionCount = 0;
  /// The battle's back button leads to the quest map; an app opened from the quick-launch bar
  /// clears it.
  bool isBackBtnQuest = false;
  // The stage, as the quest map boots the battle of a story-then-battle part.
  bool isBoss = false;
  int valueLv1 = 0;
  int valueLv2 = 0;
  int valueLv3 = 0;
  int mode_type = 0;
  bool IsBattleCut = false;
  /// The battle opens with the meeting after it, as a resumed part asks.
  bool resumeMeeting = false;
  SceneId WinSceneId = SceneId::SceneQuest;
  SceneId LoseSceneId = SceneId::SceneQuest;
};

/// What the last battle was given and how it ended.
inline Option& CurrentOption() { return engine::Global<Option>(); }

/// Loads the battle scene for CurrentOption(); false when it cannot. Stands in until the battle
/// is built: without a battle scene it says so in a toast and loads nothing.
bool LoadBattleScene();

}  // namespace TAVRO::SceneBattle
