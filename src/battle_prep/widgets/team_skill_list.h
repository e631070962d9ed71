#pragma once

#include "core/prelude.h"
#include "engine/object/action.h"

namespace TAVRO::Data {
class TeamData;
}

namespace TAVRO::SceneQuest::UI {

/// The path of the team skill list's template, which the dance battle's pause shows too.
inline constexpr const char* kTeamSkillListPath = "Battle/SkillList/SkillInfoModal";

/// Opens the skill list of the player's team (`isPlayer`) or of the rival's over everything,
/// running its clips in real time. `onClose` runs once it has closed. False when it cannot be
/// made, and then `onClose` does not run.
bool OpenTeamSkillList(bool isPlayer, Shared<Data::TeamData> myTeam,
                       Shared<Data::TeamData> enemyTeam, Action<> onClose);

}  // namespace TAVRO::SceneQuest::UI
