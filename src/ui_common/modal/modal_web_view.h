#pragma once

#include <string>

#include "ui_common/modal/modal_base.h"
#include "ui_common/web/web_view.h"

namespace TAVRO::Modal {

/// A web page in a dialog, over whatever screen opened it. The close button, the back key and,
/// when asked, a tap beside it close it.
class ModalWebView : public ModalBase {
 public:
  void Init(std::string address, bool bgClose = true);
  void SetClose() { bFinished = true; }

  Ref<Modal::WebView> View() const { return WebView; }

  /// Runs as the dialog starts to close, before the page is hidden.
  Action<> OnClose;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { StartCoroutine(Run()); }

 private:
  Step Run();

  OptionalRef<Modal::WebView> WebView;
  OptionalRef<Transform> transWebviewArea;
  OptionalRef<Button> buttonClose;
  FIELDS(ModalWebView, WebView, transWebviewArea, buttonClose)

  std::string url;
  bool bBgClose = true;
  bool bFinished = false;
  Action<> backAction;
};

}  // namespace TAVRO::Modal
