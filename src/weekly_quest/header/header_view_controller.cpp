/*
 * Connects the header's parts to the weekly quest app: presses go out through OnHome and
 * OnPrevApp, and the AP number comes in from the stored map. Awake binds the home button, while
 * Init fills in the rest; SetResult and SetMap then switch the ways out off and on. A part that is
 * not assigned is skipped.
 */
#include "weekly_quest/header/header_view_controller.h"

#include "core/app/app_scene_manager.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"
#include "weekly_quest/header/week_ap.h"

namespace TAVRO::SceneWeekQuest::Header {
namespace {

using Common::Header::CurrencyType;
using Data::WeekQuestMapDataManager;
using SceneHome::App::AppSceneManager;

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::Header::HeaderViewController)
COMPONENT(::TAVRO::SceneWeekQuest::Header::WeekQuestHeader)

void HeaderViewController::Awake() {
  UIBase::Awake();
  // The lambda reads OnHome at the press, so the owner can still set it after Awake.
  if (headerCommon) headerCommon->SetHomeButton({this, [this] { OnHome(); }}, true);
}

void HeaderViewController::Init() {
  // Without a stored map the counter is left as it is.
  if (const auto map = WeekQuestMapDataManager::Data(); map && weekAp) weekAp->Init(map->week_ap);
  if (titleBase) {
    titleBase->SetBackAppMode(AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneDailyQuest),
                              {this, [this] { OnPrevApp(); }}, true);
    titleBase->SetNozoki(false);
  }
  if (headerCommon) headerCommon->SetCurrencyVisible(CurrencyType::Billing, true);
}

void HeaderViewController::UpdateWeekAp() {
  if (const auto map = WeekQuestMapDataManager::Data(); map && weekAp)
    weekAp->UpdateHaveNum(map->week_ap);
}

void HeaderViewController::SetResult() {
  SetVisibleBackApp(false);
  if (headerCommon) headerCommon->SetHomeVisible(false);
}

void HeaderViewController::SetMap() {
  SetVisibleBackApp(true);
  if (headerCommon) headerCommon->SetHomeVisible(true);
}

void HeaderViewController::SetVisibleBackApp(bool flag) {
  if (titleBase) titleBase->SetBackAppVisible(flag);
}

}  // namespace TAVRO::SceneWeekQuest::Header
