/*
 * Carries a dialog from set-up to destruction. SetUp stores the canvas and back action that the
 * enable, disable and destroy handlers later use, while Start launches a coroutine that plays the
 * sound and may wait for isFinished. That coroutine and outside callers close the dialog through
 * the same Finish.
 */
#include "shop/modal/modal_base.h"

#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/canvas_extension.h"
#include "phone_frame/entry.h"

namespace TAVRO::Shop::Modal {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

using OrbisUtil::Scene::SceneManager;

void ModalBase::SetUp(const Ref<engine::Canvas>& dialogCanvas, Action<> onBack) {
  registeredCanvas = dialogCanvas;
  if (registeredCanvas) {
    SceneManager::RegisterCanvas(registeredCanvas, false);
    CanvasExtension::SetCanvasCamera(registeredCanvas);
  }
  backAction = std::move(onBack);
}

int ModalBase::DrawPhoneFrameOverDialog() {
  constexpr int kPhoneRenderTypeUI = 1;
  const int renderType = PhoneFrame::CurrentRenderType();
  if (renderType >= 0) PhoneFrame::SetRenderType(kPhoneRenderTypeUI);
  return renderType;
}

void ModalBase::RestorePhoneFrame(int renderType) {
  if (renderType >= 0) PhoneFrame::SetRenderType(renderType);
}

void ModalBase::OnEnable() {
  if (backAction) BackButtonManager::SetBackAction(backAction);
}

void ModalBase::OnDisable() {
  if (backAction) BackButtonManager::DelBackAction(backAction);
}

void ModalBase::OnDestroy() {
  UIBase::OnDestroy();
  if (backAction) BackButtonManager::DelItemBackAction(backAction);
  if (registeredCanvas) SceneManager::UnRegisterCanvas(registeredCanvas);
}

void ModalBase::Start() { StartCoroutine(FirstActivation()); }

Step ModalBase::FirstActivation() {
  SePlayer::PlaySE(SeId::ShowPopup);
  // Without the flag the coroutine ends here, and whoever opened the dialog has to call Finish.
  if (!isAutoFinish) co_return;
  while (!isFinished) co_await NextFrame();
  co_await Finish(true);
}

Step ModalBase::Finish(bool isDestroy, Action<> onDestroy) {
  // The dialog may be destroyed while its closing clip is awaited; this reference then tests false
  // and the second Destroy is skipped.
  const Ref<ModalBase> self = this;
  if (const auto blur = GetComponent<::Common::Modal::ModalBlur>()) blur->Close();
  co_await _Finish();
  if (self && isDestroy) Destroy(gameObject());
  if (onDestroy) onDestroy();
}

}  // namespace TAVRO::Shop::Modal
