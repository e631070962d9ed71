#include "shop/modal/modal_get_base.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"

namespace TAVRO::Shop::Modal {

using OrbisUtil::Scene::SceneManager;

void ModalGetBase::Awake() {
  if (canvas) {
    SceneManager::RegisterCanvas(canvas, false);
    CanvasExtension::SetCanvasCamera(canvas);
  }
  backAction = {this, &ModalGetBase::OnClick_Ok};
}

void ModalGetBase::OnEnable() { BackButtonManager::SetBackAction(backAction); }

void ModalGetBase::OnDisable() { BackButtonManager::DelBackAction(backAction); }

void ModalGetBase::OnDestroy() {
  UIBase::OnDestroy();
  BackButtonManager::DelItemBackAction(backAction);
  if (canvas) SceneManager::UnRegisterCanvas(canvas);
  onOk = nullptr;
}

void ModalGetBase::Show(const Ref<::UI::TextButton>& okButton, std::string_view okKey,
                        Action<> ok) {
  if (okButton) {
    okButton->Init(Localize::LocalizeManager::Get(okKey), {this, &ModalGetBase::OnClick_Ok}, true);
  }
  if (eventTriggerBack) eventTriggerBack->SetButtonListener({this, &ModalGetBase::OnClick_Ok});
  isFinished = false;
  onOk = std::move(ok);
  gameObject()->SetActive(true);
  if (animInOut) animInOut->In();
}

// The button, the tap beside the dialog and the back key all lead here; only the first counts.
void ModalGetBase::OnClick_Ok() {
  if (isFinished) return;
  isFinished = true;
  onOk();
}

Step ModalGetBase::_Finish() {
  if (animInOut) co_await animInOut->Out();
}

void ModalGetBase::SetCanvasSortingOrder(int order) {
  if (canvas) canvas->sortingOrder = order;
}

}  // namespace TAVRO::Shop::Modal
