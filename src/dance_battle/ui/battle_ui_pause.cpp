// The battle's pause: the pause dialog, and the confirmation before a retire.
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/animation/animation_ignore_time_scale.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/pause/battle_pause_modal_ui.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/ui/battle_ui.h"
#include "data/tutorial/tutorial_manager.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneBattle {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::Animation::AnimationIgnoreTimeScale;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// What the dialogs of one pause have asked for.
struct PauseRequests {
  bool retire = false;
  bool resume = false;
  bool answered = false;
  bool confirmed = false;
};

bool IsBattleTutorial() {
  return TutorialManager::IsTutorial(Network::TutorialType::Prologue, TutorialStep::Battle);
}

}  // namespace

bool BattleUI::IsBackKeyPause() {
  return !TutorialManager::IsTutorialLess(Network::TutorialType::Prologue, TutorialStep::TeamEdit2);
}

void BattleUI::OnClick_Pause() {
  if (BattleSystem::Flags().IsBattleFinish) return;
  BattleSystem::PauseBattle();
  BattleSoundSystem::PlaySE(SeId::battle038, false);
  StartCoroutine(PauseProc());
}

void BattleUI::OnApplicationPause(bool pause) {
  UIBase::OnApplicationPause(pause);
  if (pause && !isPause && !BattleSystem::Flags().IsBattleFinish) OnClick_Pause();
}

Step BattleUI::PauseProc() {
  isPause = true;
  const auto requests = MakeShared<PauseRequests>();
  const Action<> pauseKey{this, &BattleUI::OnClick_Pause};
  BackButtonManager::DelItemBackAction(pauseKey);
  Ref<UI::BattlePauseModalUI> modal =
      Instantiate<UI::BattlePauseModalUI>(pauseModalPrefab, nullptr);
  modal->View({this,
               [requests, pauseKey] {
                 SePlayer::PlaySE(SeId::Cancel);
                 BackButtonManager::DelItemBackAction(pauseKey);
                 requests->retire = true;
               }},
              {this, [requests, pauseKey] {
                 SePlayer::PlaySE(SeId::DecideSmall);
                 requests->resume = true;
                 BattleSystem::ResumeBattle();
                 if (!IsBattleTutorial()) BackButtonManager::SetBackAction(pauseKey);
               }});
  modal->gameObject()->AddComponent<AnimationIgnoreTimeScale>();
  Ref<Modal::ModalCommon> confirm;
  while (modal || confirm) {
    if (requests->retire) {
      requests->answered = requests->confirmed = false;
      confirm = OpenRetireConfirmation(modal, {this, [requests] { requests->answered = true; }},
                                       {this, [requests] {
                                          BattleSystem::ResumeBattle();
                                          BattleSystem::RetireBattle();
                                          requests->answered = requests->confirmed = true;
                                        }});
      co_await Until([&] { return requests->answered; });
      if (requests->confirmed) {
        // Both dialogs close on the persistent host, as the battle is ending under them.
        const auto modalClosed = FinishOnHost(modal);
        const auto confirmClosed = FinishOnHost(confirm);
        co_await Until([&] { return *modalClosed && *confirmClosed; });
        modal = nullptr;
      } else {
        const auto closed = FinishOnHost(confirm);
        co_await Until([&] { return *closed; });
        requests->retire = false;
      }
      confirm = nullptr;
    } else if (requests->resume) {
      const auto closed = FinishOnHost(modal);
      co_await Until([&] { return *closed; });
      modal = nullptr;
    }
    co_await NextFrame();
  }
  isPause = false;
}

Ref<Modal::ModalCommon> BattleUI::OpenRetireConfirmation(const Ref<UI::BattlePauseModalUI>& modal,
                                                         Action<> onNo, Action<> onYes) {
  const auto confirm = Modal::ModalManager::Open2Button(
      Modal::Size::M, "", LocalizeManager::Get("BATTLE_RETIRE_CONF_TEXT"),
      LocalizeManager::Get("BATTLE_RETIRE_CONF_NO_BTN"), std::move(onNo),
      LocalizeManager::Get("BATTLE_RETIRE_CONF_YES_BTN"), std::move(onYes));
  confirm->IsAutoFinish = false;
  if (confirm->Canvas())
    confirm->Canvas()->sortingOrder = modal->GetComponent<Canvas>()->sortingOrder + 1;
  confirm->gameObject()->AddComponent<AnimationIgnoreTimeScale>();
  return confirm;
}

Shared<bool> BattleUI::FinishOnHost(const Ref<Object>& dialog) {
  const auto done = MakeShared<bool>(!dialog);
  const Action<> finished{kNoOwner, [done] { *done = true; }};
  if (const auto pause = dynamic_cast<UI::BattlePauseModalUI*>(dialog.get())) {
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(pause->Finish(finished));
  } else if (const auto common = dynamic_cast<Modal::ModalCommon*>(dialog.get())) {
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(common->Finish(finished));
  }
  return done;
}

}  // namespace TAVRO::SceneBattle
