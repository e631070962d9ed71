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

// A desktop has no system web view to lay over the window: the page is drawn by the game itself,
// as the part of the template that fills transWebviewArea, so nothing is added here and the page
// needs no margins. Without one the dialog still opens and closes.
void ModalWebView::Init(std::string address, bool bgClose) {
  url = std::move(address);
  bBgClose = bgClose;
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
