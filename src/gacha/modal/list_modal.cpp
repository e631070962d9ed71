#include "gacha/modal/list_modal.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "gacha/gacha_coroutine_manager.h"

namespace TAVRO::Gacha::Modal {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

void ListModal::InitFrame(std::string_view titleKey, Action<> onClose) {
  SetText(titleText, Localize::LocalizeManager::Get(titleKey));
  onCloseFinished = std::move(onClose);
  SetTextButtonInit(closeButton, Localize::LocalizeManager::Get("GACHA_MODAL_CLOSE_BUTTON"),
                    {this, &ListModal::OnClick_Close}, true);
  if (closeButton) closeButton->seId = SeId::Cancel;
  if (eventTriggerBack) {
    eventTriggerBack->onClick = {this, [this](const PointerEventData&) {
                                   SePlayer::PlaySE(SeId::Cancel);
                                   OnClick_Close();
                                 }};
  }
}

void ListModal::Awake() {
  ModalBase::Awake();
  AttachCanvas(canvas);
}

void ListModal::OnEnable() {
  ModalBase::OnEnable();
  BackButtonManager::SetBackAction({this, &ListModal::OnClick_Close});
}

void ListModal::OnDisable() {
  BackButtonManager::DelBackAction({this, &ListModal::OnClick_Close});
  ModalBase::OnDisable();
}

void ListModal::OnDestroy() {
  if (canvas) OrbisUtil::Scene::SceneManager::UnRegisterCanvas(canvas);
  onCloseFinished = nullptr;
  ModalBase::OnDestroy();
}

Step ListModal::_Enter() {
  if (animInOut) co_await animInOut->In();
}

Step ListModal::_Finish() {
  if (animInOut) co_await animInOut->Out();
}

void ListModal::OnClick_Close() {
  // The button, the background and the back key each end here, and only the first closes: the
  // back key stays live until the dialog is gone, and a press while it slides away would play
  // its closing, sound and slide, over again.
  if (closing) return;
  closing = true;
  BackButtonManager::DelBackAction({this, &ListModal::OnClick_Close});
  if (eventTriggerBack) eventTriggerBack->onClick = nullptr;
  GachaCoroutineManager::StartCoroutineByInstance(
      Finish(true, std::exchange(onCloseFinished, nullptr)));
}

}  // namespace TAVRO::Gacha::Modal
