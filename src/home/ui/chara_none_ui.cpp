/*
 * Switches the note's object on and off; each opening reads the saved language again, so a changed
 * language takes effect the next time it opens.
 */
#include "home/ui/chara_none_ui.h"

#include "data/save/save_data.h"

namespace TAVRO::SceneHome::UI {

COMPONENT(CharaNoneUI)

Step CharaNoneUI::Open() {
  const bool japanese =
      Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
  gameObject()->SetActive(true);
  SetActive(rootJapanese, japanese);
  SetActive(rootEnglish, !japanese);
  co_return;
}

Step CharaNoneUI::Close() {
  gameObject()->SetActive(false);
  co_return;
}

}  // namespace TAVRO::SceneHome::UI
