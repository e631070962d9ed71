/*
 * Runs the tracking explanation as one step that ends only after the dialog has closed, while the
 * request itself completes without opening it.
 */
#include "title/dialogs/modal_att.h"

#include "content/localize/localize_manager.h"
#include "title/entry.h"

namespace TAVRO::SceneTitle {

using Localize::LocalizeManager;

COMPONENT(ModalAtt)

Step ModalAtt::RequestTrackingAuthorization(Ref<GameObject> /*modalAttPrefab*/) { co_return; }

Step ModalAtt::Open() {
  SetText(textTitle, LocalizeManager::Get("MODAL_IDFA_TITLE"));
  SetText(textSentence, LocalizeManager::Get("MODAL_IDFA_TEXT"));
  if (buttonClose)
    buttonClose->Init(LocalizeManager::Get("MODAL_IDFA_BUTTON"),
                      {this, [this] { bFinished = true; }});
  co_await ModalBase::Open();
  // The button only sets the flag; this wait sees it and lets the closing run inside the same
  // step.
  co_await While([this] { return !bFinished; });
  co_await ModalBase::Close();
}

Step RequestTrackingAuthorization(Ref<GameObject> modalAttPrefab) {
  return ModalAtt::RequestTrackingAuthorization(std::move(modalAttPrefab));
}

}  // namespace TAVRO::SceneTitle
