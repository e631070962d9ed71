#include "options/download/download_progress.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"

namespace TAVRO::Option {

using Localize::LocalizeManager;

COMPONENT(Option::DownloadProgress)

void DownloadProgress::Awake() {
  LoadingProgressBarUI::Awake();
  SetText(textLoading, LocalizeManager::Get("OPTION_DOWNLOADING_TEXT"));
  if (buttonClose) {
    buttonClose->Init(LocalizeManager::Get("OPTION_DOWNLOADING_CLOSE"),
                      {this, &DownloadProgress::Close});
  }
}

// A retried run binds the back key again: the earlier binding goes first, or it would outlive the
// bar and take a later back key for nothing.
void DownloadProgress::setbackAction() {
  BackButtonManager::DelItemBackAction({this, &DownloadProgress::Close});
  BackButtonManager::SetBackAction({this, &DownloadProgress::Close});
}

void DownloadProgress::OnDisable() {
  BackButtonManager::DelBackAction({this, &DownloadProgress::Close});
}

void DownloadProgress::Close() {
  if (OnClose) OnClose();
}

}  // namespace TAVRO::Option
