/*
 * Opens a home app's scene from a popup, or shows a toast with the app's name when it has no table
 * entry or is not built.
 */
#include "home/popups/app_opener.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "data/home/app_table.h"
#include "home/icons/app_icon_creator.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Popup {

using Localize::LocalizeManager;

void SayAppNotBuilt(Network::HomeIcon app) {
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                  SceneHome::UI::AppIconCreator::GetAppNameText(app, 0)));
}

bool OpenHomeApp(Network::HomeIcon app, int splash) {
  const Home::AppEntry* entry = Home::FindApp(app);
  // The entry is tested before it is dereferenced; in both cases the caller gets false and no
  // scene is loaded.
  if (!entry || !Home::IsAppBuilt(*entry)) {
    SayAppNotBuilt(app);
    return false;
  }
  using SceneHome::App::AppSceneManager;
  // Any negative `splash` means none was chosen and leaves it to the shorter overload; 0 is passed
  // on as a real value.
  if (splash < 0) {
    AppSceneManager::LoadAppScene(*entry->scene);
  } else {
    AppSceneManager::LoadAppScene(*entry->scene, splash, nullptr, SceneHome::App::LoadOption::None,
                                  nullptr);
  }
  return true;
}

}  // namespace TAVRO::Popup
