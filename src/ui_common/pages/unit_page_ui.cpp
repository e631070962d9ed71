/*
 * Holds just the COMPONENT entry; the mark's behaviour sits inline in its header.
 */
#include "ui_common/pages/unit_page_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(UnitPageUI)

}  // namespace TAVRO::SceneQuest::UI
