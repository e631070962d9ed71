/*
 * Marks the icon from the cached home response and opens the Umbracast scene behind its splash.
 */
#include "home/icons/kinds/umbracast_menu_ui.h"

#include "home/icons/app_menu_manager.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "net/api/home.h"
#include "net/response_cache.h"
#include "title/entry.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(UmbracastMenuUI)
MENU_ICON_KIND(Umbracast, UmbracastMenuUI)

UmbracastMenuUI::UmbracastMenuUI() {
  loadSceneId = SceneId::SceneUmbracast;
  splashTexType = ToInt(SplashScreen::TextureType::UMBRACAST);
  SetIsDrawNumber(false);
}

void UmbracastMenuUI::_UpdatePlayableInfo() {
  // Before the quest tutorial is finished the mark is left as it was, not cleared.
  if (!badgeNumIcon || !AppMenuManager::IsFinishedQuestTutorial()) return;
  const auto home = Network::ResponseCache::Get<Network::Api::InfoGetHomeData>();
  // A missing response or movie_save clears the mark.
  SetBadgeMark(home && home->movie_save && home->movie_save->is_new == 1);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
