/*
 * Gives the empty BattleDebug component its COMPONENT entry and nothing more.
 */
#include "dance_battle/system/battle_debug.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattleDebug)

}  // namespace TAVRO::SceneBattle
