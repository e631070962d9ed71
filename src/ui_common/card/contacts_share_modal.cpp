/*
 * Shows a small dialog that takes one answer and reports it through callbacks. Init wires the two
 * choices, cancel, the background and the back key; each runs its own action and then Close. Close
 * starts Finish on the dialog service, which plays the out-animation, calls the caller's close
 * action and destroys the copy. A caller can therefore note the answer in the first callback and
 * act on it in the last.
 */
#include "ui_common/card/contacts_share_modal.h"

#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/canvas_extension.h"
#include "ui_common/modal/modal_button.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneContacts {
namespace {

constexpr std::string_view kSortingLayer = "ModalFront";

}  // namespace

COMPONENT(ContactsShareModal)

void ContactsShareModal::Awake() {
  UIBase::Awake();
  if (!canvas) return;
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, true);
  CanvasExtension::SetCanvasCamera(canvas);
  canvas->sortingLayerName = std::string(kSortingLayer);
}

void ContactsShareModal::InitChoice(const Ref<Modal::Button>& button, const std::string& text,
                                    Action<> action) {
  // A layout may leave out a button; that choice is then skipped.
  if (!button) return;
  button->Init(text, {this, [this, action] {
                        action();
                        Close();
                      }});
}

void ContactsShareModal::Init(const std::string& sentence, const std::string& select1Text,
                              Action<> actionSelect1, const std::string& select2Text,
                              Action<> actionSelect2, const std::string& CancelText,
                              Action<> actionCancel, Action<> actionClose) {
  // Cancel is reached from the button, the background and the back key, so its action is copied
  // here, while the two choices' actions are moved.
  onCancel = actionCancel;
  SetText(textSentence, sentence);
  InitChoice(select1, select1Text, std::move(actionSelect1));
  InitChoice(select2, select2Text, std::move(actionSelect2));
  InitChoice(CancelBtn, CancelText, actionCancel);
  SetButtonListener(buttonBg, {this, [this, actionCancel] {
                                 actionCancel();
                                 Close();
                               }});
  closeAct = std::move(actionClose);
  BackButtonManager::SetBackAction({this, &ContactsShareModal::OnBack});
  if (anmInOut) anmInOut->In();
}

void ContactsShareModal::OnBack() {
  onCancel();
  Close();
}

void ContactsShareModal::Close() {
  Modal::ModalManager::StartCoroutineByInstance(Finish());
  // Removed at once and not after the out-animation, so a back press during it no longer reaches
  // OnBack.
  BackButtonManager::DelBackAction({this, &ContactsShareModal::OnBack});
}

// Runs on the dialog service, and takes the caller's close action before it waits, so that the
// action runs even when the dialog is destroyed before its out-animation has ended.
Step ContactsShareModal::Finish() {
  const Ref<ContactsShareModal> self = this;
  const Action<> after = closeAct;
  if (blur) blur->Close();
  if (anmInOut) co_await anmInOut->Out();
  after();
  // Tested again because the dialog may have gone during the wait or through the caller's action.
  if (self) Destroy(gameObject());
}

}  // namespace TAVRO::SceneContacts
