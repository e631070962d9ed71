/*
 * The component's methods are all written inline in its header.
 */
#include "dance_battle/display/battle_touch_occurred_ui.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleTouchOccurredUI)

}  // namespace TAVRO::SceneBattle::UI
