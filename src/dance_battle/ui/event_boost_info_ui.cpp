#include "dance_battle/ui/event_boost_info_ui.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(EventBoostInfoUI)

}  // namespace TAVRO::SceneBattle::UI
