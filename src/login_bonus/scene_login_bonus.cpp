/*
 * Sets the stage for the login bonus presentations over the home and clears it afterwards. Prepare
 * puts the home's surrounding controls out of the way and starts the sequence, which plays the
 * bonuses through the manager and then asks for the way home. While it runs, LateUpdate applies
 * the shared option's flag to the home screen. Release takes down views, option and helper
 * singletons, and OnDestroy stops the sequence and gives the phone its former render type.
 */
#include "login_bonus/scene_login_bonus.h"

#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "home/entry.h"
#include "login_bonus/manager/login_bonus_coroutine_manager.h"
#include "login_bonus/manager/login_bonus_effect_generator.h"
#include "login_bonus/manager/login_bonus_icon_generator.h"
#include "login_bonus/manager/login_bonus_loader.h"
#include "login_bonus/manager/login_bonus_manager.h"
#include "login_bonus/sequence/sequence_manager.h"
#include "login_bonus/ui/login_bonus_header_view_controller.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneLoginBonus {
namespace {

using Common::Loading::LoadingManager;
/// The helpers whose steps run beside the presentations: stopped before they go. The bonus
/// voices play straight through the sound manager and run no steps of their own.
void StopHelperSteps() {
  LoginBonus::LoginBonusLoader::StopAllCoroutinesByInstanceIfExist();
  LoginBonus::LoginBonusIconGenerator::StopAllCoroutinesByInstanceIfExist();
  LoginBonus::LoginBonusEffectGenerator::StopAllCoroutinesByInstanceIfExist();
  LoginBonus::LoginBonusCoroutineManager::StopAllCoroutinesByInstanceIfExist();
}

}  // namespace

COMPONENT(::TAVRO::SceneLoginBonus::SceneLoginBonus)

SceneLoginBonus::SceneOption& SceneLoginBonus::option() { return Global<SceneOption>(); }

std::string SceneLoginBonus::BgmPath() const {
  return Data::DressupSetManager::GetBgmPathByHomeChara();
}

void SceneLoginBonus::OnEnable() {
  AppSceneBase::OnEnable();
  BackButtonManager::BackStop(true);
}

Step SceneLoginBonus::Prepare() {
  Home::SetUpperTabActive(false);
  if (const auto phone = SceneHome::UI::PhoneUIManager::Instance()) {
    // Remembered for OnDestroy. Without a phone manager the field stays Invalid, which tells
    // OnDestroy that there is nothing to restore.
    prevPhoneRenderType = phone->CurrentRenderType();
    phone->SetCurrentRenderType(RenderType::TypeUI);
  }
  Home::SetLauncherEnable(false);
  NoticeWidManager::SetEnable(false);
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  SetActive(header, true);
  auto sequence = New<Sequence::SequenceManager>();
  sequenceManager = sequence;
  // Started last, once the home's controls are off, and not awaited: Prepare ends here while the
  // bonuses go on playing.
  sequence->Start(this);
  co_return;
}

// Applied anew each frame, so code elsewhere merely sets the flag. The manager raises it when the
// first view covers the home, and the option's reset in Release lowers it.
void SceneLoginBonus::LateUpdate() { Home::SetHomeScreenActive(!option().isInActiveHomeUI); }

Step SceneLoginBonus::Release() {
  // The views and controllers go first, while the helpers they may draw on still exist.
  if (manager) manager->Cleanup();
  // Resets the whole option, so the bonus data just played are dropped along with the hiding flag.
  option().Init();
  Home::SetUpperTabActive(true);
  EventSystemInstance::SetEnabled(true);
  // Running steps are stopped and queued loads dropped before the singletons are destroyed, so
  // that neither outlives its owner.
  StopHelperSteps();
  LoginBonus::LoginBonusLoader::Cleanup();
  LoginBonus::LoginBonusLoader::DestroySingleton();
  LoginBonus::LoginBonusIconGenerator::DestroySingleton();
  LoginBonus::LoginBonusEffectGenerator::DestroySingleton();
  LoginBonus::LoginBonusCoroutineManager::DestroySingleton();
  co_await AppSceneBase::Release();
}

Step SceneLoginBonus::WillUnload() { co_await AppSceneBase::WillUnload(); }

void SceneLoginBonus::OnDestroy() {
  if (sequenceManager) sequenceManager->Stop();
  if (prevPhoneRenderType != RenderType::Invalid) {
    if (const auto phone = SceneHome::UI::PhoneUIManager::Instance())
      phone->SetCurrentRenderType(prevPhoneRenderType);
  }
  // Repeated here for a scene that is destroyed without a Release before it. The calls act on
  // existing instances and do not create helpers anew.
  StopHelperSteps();
  AppSceneBase::OnDestroy();
}

}  // namespace TAVRO::SceneLoginBonus
