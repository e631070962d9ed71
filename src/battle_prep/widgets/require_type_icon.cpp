/*
 * Holds only the COMPONENT line, since RequireTypeIcon's methods are inline in its header.
 */
#include "battle_prep/widgets/require_type_icon.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::RequireTypeIcon)

}  // namespace TAVRO::SceneQuest::UI
