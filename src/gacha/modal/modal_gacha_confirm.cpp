#include "gacha/modal/modal_gacha_confirm.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "gacha/gacha_coroutine_manager.h"

namespace TAVRO::Gacha::Modal {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(GachaConfirmLayoutPos)
COMPONENT(GachaConfirmButton)
COMPONENT(ModalGachaConfirm)

void GachaConfirmButton::Init(const Shared<Network::Response::MasterItem::List>& masterItem,
                              int needCount, Action<> onSelect) {
  SetText(textTicketName, masterItem->title);
  if (itemInfo) itemInfo->Init(masterItem->ItemIconPath(), needCount);
  button->seId = SeId::DecideBuy;
  button->SetButtonListener(std::move(onSelect));
}

void ModalGachaConfirm::Awake() {
  ModalBase::Awake();
  AttachCanvas(canvas);
}

void ModalGachaConfirm::OnEnable() {
  ModalBase::OnEnable();
  BackButtonManager::SetBackAction({this, &ModalGachaConfirm::OnClick_Cancel});
}

// Taken out wherever it lies: a draw chosen here starts its reveal, whose skip goes on top
// before this dialog has slid away, and a press left here would be lost on the gacha's top.
void ModalGachaConfirm::OnDisable() {
  BackButtonManager::DelItemBackAction({this, &ModalGachaConfirm::OnClick_Cancel});
  ModalBase::OnDisable();
}

// In place of the base's first activation: the confirmation opens without the pop-up's sound.
void ModalGachaConfirm::Start() {
  if (!cancelButton) return;
  cancelButton->Init(LocalizeManager::Get("GACHA_MODAL_CONFIRM_CANCEL"),
                     {this, &ModalGachaConfirm::OnClick_Cancel}, true);
  cancelButton->seId = SeId::Cancel;
}

void ModalGachaConfirm::OnDestroy() {
  if (canvas) OrbisUtil::Scene::SceneManager::UnRegisterCanvas(canvas);
  OnCancelFinished = nullptr;
  ModalBase::OnDestroy();
}

Step ModalGachaConfirm::_Enter() {
  if (animInOut) co_await animInOut->In();
  if (eventTrigger)
    eventTrigger->onClick = {this, [this](const PointerEventData&) { OnClick_Cancel(); }};
}

Step ModalGachaConfirm::_Finish() {
  if (animInOut) co_await animInOut->Out();
}

void ModalGachaConfirm::Finish() {
  // A draw chosen or the time over: the back key no longer cancels while the dialog slides away,
  // else a press then would close it a second time and give the page its draw button back while
  // the chosen draw is still being sent.
  BackButtonManager::DelItemBackAction({this, &ModalGachaConfirm::OnClick_Cancel});
  if (eventTrigger) eventTrigger->onClick = nullptr;
  GachaCoroutineManager::StartCoroutineByInstance(ModalBase::Finish(true, nullptr));
}

void ModalGachaConfirm::OnClick_Cancel() {
  // Once: the back key, the button and the background all end here. The back key stays live
  // until the dialog is gone, and a press while it slides away would play its closing, with the
  // cancel sound, over again.
  BackButtonManager::DelBackAction({this, &ModalGachaConfirm::OnClick_Cancel});
  if (eventTrigger) eventTrigger->onClick = nullptr;
  const Action<> onCancel = OnCancelFinished;
  OnCancelFinished = nullptr;
  GachaCoroutineManager::StartCoroutineByInstance(ModalBase::Finish(true, onCancel));
  SePlayer::PlaySE(SeId::Cancel);
}

}  // namespace TAVRO::Gacha::Modal
