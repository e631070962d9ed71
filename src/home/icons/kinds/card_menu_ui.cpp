/*
 * Adds up one badge number from three card lists and opens the contacts scene behind the card
 * splash.
 */
#include "home/icons/kinds/card_menu_ui.h"

#include "data/cards/card_data_manager.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "title/entry.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(CardMenuUI)
MENU_ICON_KIND(Card, CardMenuUI)

CardMenuUI::CardMenuUI() {
  loadSceneId = SceneId::SceneContacts;
  splashTexType = ToInt(SplashScreen::TextureType::CARD);
}

void CardMenuUI::_UpdatePlayableInfo() {
  int count = 0;
  // The comparison adds 1 or 0 per card, so 2 new memory cards, 1 new chara card and 1 ready
  // fragment give 4.
  for (const auto& card : Data::CardDataManager::memory()) count += card->row().new_flag == 1;
  for (const auto& card : Data::CardDataManager::chara()) count += card->row().new_flag == 1;
  for (const auto& fragment : Data::CardDataManager::fragment())
    count += fragment->IsCanCreateCard();
  SetBadgeCount(count);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
