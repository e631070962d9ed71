/*
 * Collects an id and a password and passes them to OnTakeover when both are filled in. Awake
 * labels the two rows and ties them to the on-screen keyboard; cancel and the back button both end
 * in Close, which also destroys the dialog.
 */
#include "title/dialogs/modal_code.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTitle {
namespace {

using Localize::LocalizeManager;

}  // namespace

COMPONENT(CodeInput)
COMPONENT(ModalCode)

void CodeInput::Init(std::string label, int characterLimit) {
  SetText(textInfo, std::move(label));
  if (inputField) inputField->characterLimit = characterLimit;
}

void CodeInput::BindKeyboard(Ref<Transform> root) {
  if (!keyboard || !inputField) return;
  keyboard->Bind({std::move(root)}, inputField.get());
  keyboard->SetOriginY();
}

void ModalCode::Awake() {
  ModalBase::Awake();
  if (buttonCancel) {
    buttonCancel->Init(LocalizeManager::Get("TITLE_INHERIT_IDPASS_CLOSE"),
                       {this, [this] { StartCoroutine(Close()); }}, true);
  }
  if (buttonOk)
    buttonOk->Init(LocalizeManager::Get("TITLE_INHERIT_IDPASS_INHERIT"), {this, &ModalCode::OnOk});
  // Taps beside the dialog must not close it and lose what was typed.
  if (buttonBg) buttonBg->SetButtonInteractable(false);
  // The animated body is what the keyboard lifts, so both rows move together with the dialog;
  // without it no keyboard is bound.
  const Ref<Transform> moved = anmInOut ? anmInOut->transform() : nullptr;
  if (inputId) inputId->Init(LocalizeManager::Get("TITLE_INHERIT_IDPASS_CODE"), kIdLimit);
  if (inputPass)
    inputPass->Init(LocalizeManager::Get("TITLE_INHERIT_IDPASS_PASSWORD"), kPasswordLimit);
  for (const OptionalRef<CodeInput>* row : {&inputId, &inputPass}) {
    if (*row && moved) (*row)->BindKeyboard(moved);
  }
}

// Held only while the dialog is enabled; OnDisable must name the same handler to take it off
// again.
void ModalCode::OnEnable() { BackButtonManager::SetBackAction({this, &ModalCode::OnBack}); }

void ModalCode::OnDisable() { BackButtonManager::DelBackAction({this, &ModalCode::OnBack}); }

Step ModalCode::Close() {
  co_await ModalBase::Close();
  Destroy(gameObject());
}

void ModalCode::OpenFailedModal(std::string_view key) {
  Modal::ModalManager::Open1Button(Modal::Size::S, "", LocalizeManager::Get(key),
                                   LocalizeManager::Get("TITLE_INHERIT_INHERITFAILED_CLOSE"), {});
}

void ModalCode::OnOk() {
  const std::string id = inputId ? inputId->Text() : "";
  const std::string pass = inputPass ? inputPass->Text() : "";
  // One empty field is enough to stop here: the notice opens over the entry and OnTakeover is not
  // called.
  if (id.empty() || pass.empty()) {
    OpenFailedModal("TITLE_INHERIT_INHERITFAILED_TEXT");
    return;
  }
  OnTakeover(id, pass);
}

}  // namespace TAVRO::SceneTitle
