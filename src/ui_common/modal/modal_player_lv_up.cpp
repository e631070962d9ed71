/*
 * Announces a level-up and hands control back to the caller when it closes. CreatePlayerLvUp
 * builds the dialog from its prefab, and Init must follow to fill the texts and connect the
 * inputs. The button, the cover and the back key all end in Out, which plays the closing
 * animation, runs onFinished and destroys the dialog.
 */
#include "ui_common/modal/modal_player_lv_up.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/quests/scene_option.h"

namespace TAVRO::Modal {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

std::string Grouped(int value) { return Format("{0:#,0}", value); }

}  // namespace

COMPONENT(ModalPlayerLvUp)

Ref<ModalPlayerLvUp> ModalPlayerLvUp::CreatePlayerLvUp(User oldUser, Ref<Transform> parent) {
  const Ref<GameObject> prefab = Resources::Load<GameObject>("Modal/Modal_PlayerLvUp");
  if (!prefab) return nullptr;
  const Ref<GameObject> dialog = Instantiate(prefab, parent);
  const Ref<ModalPlayerLvUp> levelUp = dialog->GetComponent<ModalPlayerLvUp>();
  // A prefab without the component is removed again and null is returned, but the new chapter
  // notice and the sound still follow.
  if (!levelUp) Destroy(dialog);
  SceneQuest::SceneOption::CreateNoticeOpenNewChapter(oldUser, false);
  SePlayer::PlaySE(SeId::LevelUp);
  return levelUp;
}

void ModalPlayerLvUp::Awake() { SePlayer::PlaySE(SeId::ShowPopup); }

void ModalPlayerLvUp::Init(User prevUser, User afterUser, Action<> finished) {
  SetPlainText(playerNameText, afterUser ? afterUser->name : "");
  SetText(levelUpText, LocalizeManager::Get("MODAL_PLAYERLVUP_LEVELUP"));
  SetText(numLvText, Grouped(afterUser ? afterUser->level : 0));
  SetText(textApAllRecovery, LocalizeManager::Get("MODAL_PLAYERLVUP_RECOVERY"));
  // A missing user counts as 0. Caps of 50 and 52 show the row with both numbers; 50 and 50 hide
  // it.
  const int before = prevUser ? prevUser->max_ap : 0;
  const int after = afterUser ? afterUser->max_ap : 0;
  SetActive(textApMaxUp, before < after);
  if (before < after) {
    SetText(textApMaxUpLabel, LocalizeManager::Get("MODAL_PLAYERLVUP_MAXUP"));
    SetText(textApMaxBeforeNum, Grouped(before));
    SetText(textApMaxAfterNum, Grouped(after));
  }
  if (okButton) {
    okButton->seId = SeId::DecideSmall;
    okButton->Init(LocalizeManager::Get("MODAL_PLAYERLVUP_BUTTON"),
                   {this, &ModalPlayerLvUp::OnClick_Ok}, true);
  }
  SetButtonListener(coverButton, {this, &ModalPlayerLvUp::OnClick_Back});
  // Kept as a member so that OnDestroy can take the same action off the back key.
  closeAction = {this, &ModalPlayerLvUp::CloseAction};
  BackButtonManager::SetBackAction(closeAction);
  onFinished = std::move(finished);
}

void ModalPlayerLvUp::OnClick_Back() {
  CloseAction();
  SePlayer::PlaySE(SeId::DecideSmall);
}

void ModalPlayerLvUp::CloseAction() { StartCoroutine(Out()); }

Step ModalPlayerLvUp::Out() {
  // One closing only: the cover stays live while the first one plays out, and a second tap would
  // run onFinished twice, so that the screen after the level-up opened twice.
  if (bClosing) co_return;
  bClosing = true;
  SePlayer::PlaySE(SeId::ShowPopup);
  if (animInOut) {
    co_await animInOut->Out();
  } else {
    // Without an animation, onFinished still waits a frame and so doesn't run inside the tap's own
    // handler.
    co_await NextFrame();
  }
  // Has to come before Destroy, as OnDestroy clears the callback.
  onFinished();
  Destroy(gameObject());
}

void ModalPlayerLvUp::OnDestroy() {
  UIBase::OnDestroy();
  // Done here so that the back key is also released when the dialog is destroyed without going
  // through Out.
  BackButtonManager::DelBackAction(closeAction);
  onFinished = nullptr;
}

}  // namespace TAVRO::Modal
