#include "ui_common/modal/modal_web_view.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"

namespace TAVRO::Modal {

COMPONENT(ModalWebView)

void ModalWebView::Awake() {
  ModalBase::Awake();
  if (canvas) OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  if (buttonClose) buttonClose->Init(Localize::LocalizeManager::Get("WEBVIEW_MODAL_CLOSE"), {});
  backAction = {this, &ModalWebView::SetClose};
}

void ModalWebView::OnEnable() { BackButtonManager::SetBackAction(backAction); }

void ModalWebView::OnDisable() { BackButtonManager::DelBackAction(backAction); }

// The page is drawn by the game itself as a part of the template that fills transWebviewArea, not
// laid over the window by the system, so it is found rather than added and needs no margins.
// Without one the dialog still opens and closes.
void ModalWebView::Init(std::string address, bool bgClose) {
  url = std::move(address);
  bBgClose = bgClose;
  if (!WebView) WebView = GetComponentInChildren<Modal::WebView>(true);
}

Step ModalWebView::Run() {
  co_await Open();
  if (WebView) {
    WebView->SetVisibility(true);
    WebView->LoadURL(url);
  }
  bFinished = false;
  if (buttonClose) buttonClose->SetButtonListener({this, &ModalWebView::SetClose}, true);
  if (bBgClose && buttonBg) buttonBg->SetButtonListener({this, &ModalWebView::SetClose}, true);
  co_await Until([this] { return bFinished; });

  OnClose();
  if (WebView) WebView->SetVisibility(false);
  co_await Close();
  Destroy(gameObject());
}

}  // namespace TAVRO::Modal
