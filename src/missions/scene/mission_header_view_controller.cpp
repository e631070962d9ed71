/*
 * Sets up the mission app's title bar, home button and currency counters, and passes button
 * presses to the two actions its owner supplies. The buttons are bound to methods of this object
 * that look up the stored action when pressed, so a later Init replaces the actions too.
 */
#include "missions/scene/mission_header_view_controller.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "home/entry.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::SceneMission {
namespace {

using Common::Header::CurrencyType;
using Localize::LocalizeManager;
using SceneHome::App::AppSceneManager;

}  // namespace

COMPONENT(MissionHeaderViewController)

void MissionHeaderViewController::Init(Action<> home, Action<> back) {
  // Stored before any button is bound, since OnHome and ReturnApp call these without testing them.
  goHome = std::move(home);
  returnAction = std::move(back);
  if (title) {
    title->SetTitle(LocalizeManager::Get("MISSION_SCENE_NAME"));
    // The caption names the app the back button leads to. It is swapped only when it equals the
    // localized home label, so other previous apps keep their own name.
    std::string caption = AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneMission);
    // During the anniversary the home is named after it.
    if (Home::AnniversaryEventId() != 0 &&
        caption == LocalizeManager::Get(AppSceneManager::HomeSceneLabel))
      caption = LocalizeManager::Get("HOME_APP_ANNIVERSARY");
    SetBackMode(std::move(caption));
    title->SetNozoki(false);
  }
  if (headerCommon) {
    headerCommon->SetHomeButton({this, &MissionHeaderViewController::OnHome}, true);
    for (const auto type : {CurrencyType::Billing, CurrencyType::Virtual, CurrencyType::AP})
      headerCommon->SetCurrencyVisible(type, true);
  }
}

void MissionHeaderViewController::Reset() {
  if (title) SetBackMode(AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneMission));
}

void MissionHeaderViewController::SetBackMode(std::string caption) {
  // Uses title without a test, so callers must have checked it first, as Init and Reset do.
  title->SetBackAppMode(std::move(caption), {this, &MissionHeaderViewController::ReturnApp}, false);
}

}  // namespace TAVRO::SceneMission
