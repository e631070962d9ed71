#include "shop/modal/modal_get_base.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::Shop::Modal {

void ModalGetBase::Awake() { SetUp(canvas, {this, &ModalGetBase::OnClick_Ok}); }

void ModalGetBase::OnDestroy() {
  ModalBase::OnDestroy();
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

// The button, the tap beside the dialog and the back key all lead here, and the back key is not
// one-shot: a second call would run the owner's end of the purchase again.
void ModalGetBase::OnClick_Ok() {
  if (isFinished) return;
  onOk();
  isFinished = true;
}

Step ModalGetBase::_Finish() {
  if (animInOut) co_await animInOut->Out();
}

void ModalGetBase::SetCanvasSortingOrder(int order) {
  if (canvas) canvas->sortingOrder = order;
}

}  // namespace TAVRO::Shop::Modal
