/*
 * Fills an experience reward's amount text from a single number, through the localized
 * "ITEM_GET_TEXT" format.
 */
#include "ui_common/items/exp_s_ui.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::Common::Exp {

COMPONENT(ExpSUI)

void ExpSUI::Init(int exp) {
  SetActive(numGetText, exp > 0);
  SetText(numGetText, Format(Localize::LocalizeManager::Get("ITEM_GET_TEXT"), exp));
}

}  // namespace TAVRO::Common::Exp
