#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"
#include "home/chara/home_character.h"
#include "home/scene/scene_home.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "title/tutorial/tutorial_manager.h"
#include "title/tutorial/tutorial_message.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneHome::Sequence {
namespace {

using Localize::LocalizeManager;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

/// One tutorial message over the whole screen, closed by a tap.
Step Tutorial23_14() {
  TutorialManager::CreateFilter();
  const auto message = TutorialManager::CreateMessage();
  co_await message->Open(LocalizeManager::Get("TUTORIAL_MESSAGE_23_14_0"));
  co_await message->WaitTap();
  co_await message->Close();
  TutorialManager::RemoveAll();
}

/// The home's first lesson: the message, then its pages; the step is reported done.
Step PlayHomeTutorial() {
  EventSystemInstance::SetEnabled(false);
  co_await Tutorial23_14();
  EventSystemInstance::SetEnabled(true);
  co_await TutorialManager::OpenModal(TutorialType::Home, TutorialStep::Start, nullptr, false,
                                      false);
  TutorialManager::SetTutorialStep(TutorialType::Home, TutorialStep::EndIntroTutorial, true);
}

/// Tells a player whose purchases were restored to another account, once.
Step PlayRestore() {
  const auto user = Data::UserManager::GetCurrentUser();
  auto& save = Data::SaveData::Instance();
  if (!user || user->is_restore != 1 || save.userData.bRestoreView) co_return;
  save.userData.bRestoreView = true;
  save.Save();
  const bool input = EventSystemInstance::Enabled();
  EventSystemInstance::SetEnabled(true);
  const auto dialog =
      Modal::ModalManager::Open1Button(Modal::Size::L, LocalizeManager::Get("MODAL_RESTORE_TITLE"),
                                       LocalizeManager::Get("MODAL_RESTORE_TEXT"),
                                       LocalizeManager::Get("MODAL_RESTORE_BUTTON"), nullptr);
  co_await While([&] { return static_cast<bool>(dialog); });
  EventSystemInstance::SetEnabled(input);
}

}  // namespace

Step MainSequence::Execute() {
  App::AppSceneManager::SetOnPlayAppScene({scene, [home = Weak<SceneHome>(scene)] {
                                             if (const Ref<SceneHome> live = home)
                                               live->SequenceManager()->Execute(
                                                   HomeState::AppScreen);
                                           }});
  const Ref<Home::HomeSystem> system = Home::HomeSystem::Instance();
  Home::HomeSystem::UpdateAppIconBadge({});
  SetTouchEnable(false);
  if (TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::End) &&
      TutorialManager::IsTutorial(TutorialType::Home, TutorialStep::Start)) {
    co_await PlayHomeTutorial();
  }
  co_await PlayRestore();

  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  SetTouchEnable(true);
  system->Character()->Enter(option->prevSeq == ToInt(HomeState::AppScreen));
  SceneHome::SetEnableIconCheck(true);
}

}  // namespace TAVRO::SceneHome::Sequence
