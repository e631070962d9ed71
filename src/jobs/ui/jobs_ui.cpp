/*
 * Initializes the jobs app's dialogs one after another in a fixed order, then turns the home
 * launcher on.
 */
#include "jobs/ui/jobs_ui.h"

#include "home/entry.h"
#include "jobs/dir/dir_manager.h"
#include "jobs/member/member_list_ui.h"
#include "jobs/modal/job_result_modal.h"
#include "jobs/modal/select_character_modal.h"
#include "jobs/modal/shop_details_modal.h"
#include "jobs/modal/unlock_terms_modals.h"

namespace TAVRO::SceneJOBS::UI {

COMPONENT(JobsUI)

void JobsUI::Initialize() {
  // A dialog whose reference is unset is skipped; the ones after it and the launcher call still
  // run.
  if (shopDetails) shopDetails->Initialize();
  if (memberList) memberList->Initialize();
  if (selectChara) selectChara->Initialize();
  if (unlockTermsByJobs) unlockTermsByJobs->Initialize();
  if (unlockTermsByScenario) unlockTermsByScenario->Initialize();
  if (dirManager) dirManager->Initialize();
  if (result) result->Initialize();
  Home::SetLauncherEnable(true);
}

}  // namespace TAVRO::SceneJOBS::UI
