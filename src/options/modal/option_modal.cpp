/*
 * Opens and closes a scene-placed dialog and ties its ways out to one close action. Open labels
 * the close button, shows the object, waits for the base's opening and then lets the derived class
 * bind its buttons. OnClose starts Close once per opening, guarded by `bClosing`.
 */
#include "options/modal/option_modal.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"

namespace TAVRO::Option::Modal {

void OptionModal::Awake() {
  ModalBase::Awake();
  if (canvas) OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  closeAction = {this, &OptionModal::OnClose};
}

void OptionModal::OnEnable() { BackButtonManager::SetBackAction(closeAction); }

void OptionModal::OnDisable() { BackButtonManager::DelItemBackAction(closeAction); }

Step OptionModal::Open() {
  const Ref<OptionModal> self = this;
  bClosing = false;
  // The label comes with an empty action; BindClose supplies the real one, before or after the
  // opening as ClosesWhileOpening decides.
  if (buttonClose) buttonClose->Init(Localize::LocalizeManager::Get(CloseKey()), {});
  gameObject()->SetActive(true);
  if (ClosesWhileOpening()) BindClose();
  co_await ModalBase::Open();
  if (!self) co_return;
  BindButtons();
  if (!ClosesWhileOpening()) BindClose();
}

void OptionModal::BindClose() {
  if (buttonClose) buttonClose->SetButtonListener(closeAction);
  if (buttonBg) buttonBg->SetButtonListener(closeAction);
}

void OptionModal::OnClose() {
  if (bClosing) return;
  bClosing = true;
  StartCoroutine(Close());
}

Step OptionModal::Close() {
  const Ref<OptionModal> self = this;
  co_await ModalBase::Close();
  if (self) gameObject()->SetActive(false);
}

}  // namespace TAVRO::Option::Modal
