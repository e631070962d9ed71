/*
 * Marks the icon from the cached home response and opens the daily quest scene behind the week
 * quest splash.
 */
#include "home/icons/kinds/week_quest_menu_ui.h"

#include "home/icons/kinds/menu_icon_kind.h"
#include "net/api/home.h"
#include "net/response_cache.h"
#include "title/entry.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(WeekQuestMenuUI)
MENU_ICON_KIND(Weekquest, WeekQuestMenuUI)

WeekQuestMenuUI::WeekQuestMenuUI() {
  loadSceneId = SceneId::SceneDailyQuest;
  splashTexType = ToInt(SplashScreen::TextureType::WEEKQUEST);
  SetIsDrawNumber(false);
}

void WeekQuestMenuUI::_UpdatePlayableInfo() {
  if (!badgeNumIcon) return;
  const auto home = Network::ResponseCache::Get<Network::Api::InfoGetHomeData>();
  // The checks run left to right, so a missing response or week_quest_save clears the mark.
  SetBadgeMark(home && home->week_quest_save && home->week_quest_save->is_new_open == 1);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
