/*
 * Shows the number of finished jobs and opens the jobs scene behind its splash.
 */
#include "home/icons/kinds/part_time_menu_ui.h"

#include "data/jobs/job_data_manager.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "title/entry.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(PartTimeMenuUI)
MENU_ICON_KIND(Jobs, PartTimeMenuUI)

PartTimeMenuUI::PartTimeMenuUI() {
  loadSceneId = SceneId::SceneJOBS;
  splashTexType = ToInt(SplashScreen::TextureType::JOBS);
  // Jobs can finish while the home stays open, so the base's Update has to count them again.
  isAutoUpdatePlayableInfo = true;
}

void PartTimeMenuUI::_UpdatePlayableInfo() {
  SetBadgeCount(static_cast<int>(Data::JobDataManager::GetFinishedJobs().size()));
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
