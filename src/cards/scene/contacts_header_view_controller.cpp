/*
 * Drives the header of the contacts scene: its title, back and home buttons, currency display,
 * upper tab and phone frame. Init wires the buttons for the top screen. GoNext and GoBack point
 * the back button at an action given by the caller, and PlayReturnTop points it at ReturnApp
 * again. isTop carries the state between these calls, and ResetBackBtn relies on it.
 */
#include "cards/scene/contacts_header_view_controller.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/entry.h"
#include "phone_frame/entry.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;
using SceneHome::App::AppSceneManager;

}  // namespace

COMPONENT(ContactsHeaderViewController)

bool ContactsHeaderViewController::isAnim() const {
  return (animInOutRoot && animInOutRoot->IsPlaying()) ||
         (anmInOutUpperTab && anmInOutUpperTab->IsPlaying());
}

std::string ContactsHeaderViewController::BackLabel() {
  // Over the home scene the label becomes the quest one when the battle option asks for it; over
  // any other scene it stays that scene's name.
  const std::string below = AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneContacts);
  if (below == LocalizeManager::Get("COMMON_HOME") && SceneBattle::CurrentOption().isBackBtnQuest)
    return LocalizeManager::Get("HOME_APP_QUEST");
  return below;
}

void ContactsHeaderViewController::RunReturnApp() { ReturnApp(); }

void ContactsHeaderViewController::Init(Action<> goHome, Action<> returnAction,
                                        Action<> returnActionTree, Action<> closeActionTree) {
  OnHome = std::move(goHome);
  ReturnApp = std::move(returnAction);
  isTop = true;
  // Without the home below, the app draws its own phone frame.
  BehaviourBase::SetActive(phone, !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneHomeNew));
  if (title) {
    title->SetTitle(LocalizeManager::Get("CONTACTS_SCENE_NAME"));
    // The tree callback is captured by value because the button calls it after Init has returned.
    // PlayReturnTop later sets a back action that runs ReturnApp alone.
    title->SetBackAppMode(BackLabel(),
                          {this,
                           [this, returnActionTree] {
                             ReturnApp();
                             returnActionTree();
                           }},
                          true);
    title->SetNozoki(false);
  }
  if (headerCommon) {
    headerCommon->SetHomeButton({this,
                                 [this, closeActionTree] {
                                   OnHome();
                                   closeActionTree();
                                 }},
                                true);
    headerCommon->SetCurrencyVisible(Common::Header::CurrencyType::Billing, true);
    headerCommon->SetCurrencyVisible(Common::Header::CurrencyType::Virtual, true);
  }
}

void ContactsHeaderViewController::PlayReturnTop() {
  isTop = true;
  if (title)
    title->SetBackAppMode(BackLabel(), {this, &ContactsHeaderViewController::RunReturnApp}, true);
  if (anmInOutUpperTab) anmInOutUpperTab->Out();
}

void ContactsHeaderViewController::GoNext(Action<> action) {
  isTop = false;
  if (title) title->SetScreenBackMode(std::move(action), true);
  if (anmInOutUpperTab) anmInOutUpperTab->In();
}

// Unlike GoNext, this sends the upper tab out, and it leaves isTop as it was; only Init and
// PlayReturnTop set that to true.
void ContactsHeaderViewController::GoBack(Action<> action) {
  if (title) title->SetScreenBackMode(std::move(action), true);
  if (anmInOutUpperTab) anmInOutUpperTab->Out();
}

void ContactsHeaderViewController::ResetBackBtn() {
  // Below the top the back button holds the caller's screen action, which a reset would overwrite.
  if (!isTop || !title) return;
  title->SetBackAppMode(AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneContacts),
                        {this, &ContactsHeaderViewController::RunReturnApp}, true);
}

void ContactsHeaderViewController::SetTitle(const std::string& titleCode) {
  if (title) title->SetTitle(LocalizeManager::Get(titleCode));
}

void ContactsHeaderViewController::HeaderReload() {
  if (headerCommon) headerCommon->UpdateHeaderInfo();
}

void ContactsHeaderViewController::CanBackBtn(bool isCanTap) {
  // Both targets must be set, or neither is changed.
  if (!backAppBtnRaycastTarget || !backBtnRaycastTarget) return;
  SetRaycastTarget(backAppBtnRaycastTarget, isCanTap);
  SetRaycastTarget(backBtnRaycastTarget, isCanTap);
}

// This function hides the base class's SetActive by name, which is why Init has to write
// BehaviourBase::SetActive for the phone object. The phone frame is switched together with the
// header.
void ContactsHeaderViewController::SetActive(bool isActive) {
  gameObject()->SetActive(isActive);
  PhoneFrame::SetFrameActive(isActive);
}

}  // namespace TAVRO::SceneContacts
