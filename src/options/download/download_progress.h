#pragma once

#include "ui_common/loading/loading_ui.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Option {

/// The download bar of the download view, with a close button that ends the run.
class DownloadProgress : public Common::Loading::LoadingProgressBarUI {
 public:
  /// Binds the close button and the back key to `OnClose`.
  void setbackAction();

  Action<> OnClose;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Close();

  OptionalRef<TAVRO::Modal::Button> buttonClose;
  FIELDS(DownloadProgress, buttonClose)
};

}  // namespace TAVRO::Option
