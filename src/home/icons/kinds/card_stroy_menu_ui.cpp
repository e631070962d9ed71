/*
 * Turns one yes-or-no answer from the card story data into the icon's badge mark.
 */
#include "home/icons/kinds/card_stroy_menu_ui.h"

#include "data/cards/card_story_data.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "title/entry.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(CardStroyMenuUI)
MENU_ICON_KIND(Cardstory, CardStroyMenuUI)

CardStroyMenuUI::CardStroyMenuUI() {
  loadSceneId = SceneId::SceneCardStory;
  splashTexType = ToInt(SplashScreen::TextureType::CARD_STORY);
  // The base keeps this flag and hands it to the badge once FindAllComponents has bound it.
  SetIsDrawNumber(false);
}

void CardStroyMenuUI::_UpdatePlayableInfo() {
  SetBadgeMark(SceneCardStory::Data::CardStoryData::IsBadge());
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
