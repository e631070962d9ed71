/*
 * Folds waiting presents and unread notices into one badge that draws no number.
 */
#include "home/icons/kinds/post_menu_ui.h"

#include "data/post/info_data_manager.h"
#include "data/post/present_data_manager.h"
#include "home/icons/kinds/menu_icon_kind.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(PostMenuUI)
MENU_ICON_KIND(Mail, PostMenuUI)

PostMenuUI::PostMenuUI() {
  loadSceneId = SceneId::ScenePost;
  isAutoUpdatePlayableInfo = true;
  SetIsDrawNumber(false);
}

void PostMenuUI::_UpdatePlayableInfo() {
  const int presents = static_cast<int>(Data::PresentDataManager::GetsByUnGetPresent().size());
  // Unread notices add 1 however many there are, so 3 presents with unread notices make 4.
  SetBadgeCount(presents + (Data::InfoDataManager::IsUnreadInfo() ? 1 : 0));
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
