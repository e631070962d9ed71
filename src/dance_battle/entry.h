#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "core/scene/scene_id.h"
#include "engine/base/array.h"
#include "engine/base/global.h"
#include "engine/base/shared.h"
#include "engine/object/action.h"
#include "net/records/sale.h"

namespace TAVRO::Data {
class TeamData;
}

namespace TAVRO::Battle {

/// True while a battle's main loop runs.
bool IsInBattle();
/// The battle ended by a failed start or result; cleared as a part or battle starts.
bool IsErrorEnd();
void SetErrorEnd(bool isErrorEnd);
/// Stops the battle after a failed start or report: the clock stops if a battle is running (none
/// is created for it), and the battle error dialog leads back to the quest map.
void ErrorStop();

}  // namespace TAVRO::Battle

namespace TAVRO::SceneBattle {

/// What the quest map hands to a battle and reads back from it. One record lives for the whole
/// process and keeps its values from one battle to the next.
struct SceneOption {
  using GuerillaSales = engine::Array<engine::Shared<Network::Response::GuerillaSale::List>>;

  /// The scene loaded after a won battle.
  SceneId WinSceneId = SceneId::SceneQuest;
  /// The scene loaded after a lost one when the game-over screen chose no other app.
  SceneId LoseSceneId = SceneId::SceneQuest;
  /// The quest part, which is also the battle stage's id and the part reported.
  int stageId = 0;
  /// Star score steps as the quest map saw them; the battle reads its own from the stage.
  int valueLv1 = 0;
  int valueLv2 = 0;
  int valueLv3 = 0;
  bool isBoss = false;
  /// The map mode of the part (1 normal, 2 secret); picks the dancers' picture variant.
  int mode_type = 1;
  bool IsWin = false;
  /// Stars won, 0..3.
  int MissionCount = 0;
  /// Start straight in the resumed meeting; cleared as the scene starts.
  bool resumeMeeting = false;
  /// Set by the game-over screen as it sends the player into another app, whose home button then
  /// leads back to the quest map; those apps and the quick-launch bar clear it.
  bool isBackBtnQuest = false;
  /// Sales the battle triggered; none and empty read alike.
  GuerillaSales guerillaSales = GuerillaSales::Empty();
  /// The battle is skipped and the stage's full score credited. The scene clears it when it goes.
  bool IsBattleCut = false;

  /// Keeps `list` when it holds an offer, else the shared empty list.
  void SetGuerillaSales(const GuerillaSales& list) {
    guerillaSales = list.empty() ? GuerillaSales::Empty() : list;
  }
  void ResetGuerillaSales() { guerillaSales = GuerillaSales::Empty(); }
};

/// The older name of the hand-off record.
using Option = SceneOption;

/// What the last battle was given and how it ended.
inline SceneOption& CurrentOption() { return engine::Global<SceneOption>(); }

/// Loads the battle scene on its own for CurrentOption(); false when it cannot.
bool LoadBattleScene();

/// Opens a copy of `skillInfoTemplate`, the skill list of the player's team (`isPlayer`) or of the
/// rival's, over everything, running its clips in real time. `onClose` runs once it has closed.
/// False when it cannot be made, and then `onClose` does not run.
bool OpenTeamSkillList(const OptionalRef<GameObject>& skillInfoTemplate, bool isPlayer,
                       Shared<Data::TeamData> myTeam, Shared<Data::TeamData> enemyTeam,
                       Action<> onClose);

/// Loads the stage of the battle part `stageId` as its battle will show it, ahead of the battle's
/// start: loaded resources stay, so the battle finds them ready. Gives what is wrong with a stage
/// file that will not load, so that nothing is spent on a battle that could not be set up.
std::optional<std::string> PrepareStage(int stageId);

}  // namespace TAVRO::SceneBattle
