#pragma once

#include "core/prelude.h"
#include "engine/object/action.h"

namespace TAVRO::Data {
class TeamData;
}

namespace TAVRO::SceneQuest::UI {

/// Opens a copy of `skillInfoTemplate`, the skill list of the player's team (`isPlayer`) or of the
/// rival's, over everything, running its clips in real time. `onClose` runs once it has closed.
/// False when it cannot be made, and then `onClose` does not run.
bool OpenTeamSkillList(const OptionalRef<GameObject>& skillInfoTemplate, bool isPlayer,
                       Shared<Data::TeamData> myTeam, Shared<Data::TeamData> enemyTeam,
                       Action<> onClose);

}  // namespace TAVRO::SceneQuest::UI
