#include "ui_common/loading/download_retry.h"

#include "content/bundles/manager.h"
#include "content/bundles/operation.h"
#include "content/localize/localize_manager.h"
#include "net/network_manager.h"

namespace TAVRO::Common::Loading {
namespace {

using AssetBundles::AssetBundleError;

// Whether asking again may bring what a download did not: the transfer failed, or the device
// could not keep it.
bool IsRetryableDownloadError(AssetBundleError error) {
  return error == AssetBundleError::DownloadFailed || error == AssetBundleError::FileSaveFailed;
}

// Asking again cannot bring what the server does not have.
bool IsListed(const std::string& bundle) {
  const auto manifest = AssetBundles::Manager::Manifest();
  return manifest && manifest->Find(bundle);
}

}  // namespace

Step AskToRetryDownload(AssetBundleError error) {
  using Localize::LocalizeManager;
  // The network's own dialog: it can be answered whatever else holds the input, as a screen that
  // is still loading does. After the title's tap input is off and the loading overlay blocks taps;
  // a common dialog there could never be closed, and the loading would wait on it for good.
  co_await Network::NetworkManager::OpenModal(
      LocalizeManager::Get("NETWORK_00001"),
      LocalizeManager::Get(error == AssetBundleError::FileSaveFailed ? "NETWORK_00002"
                                                                     : "NETWORK_00003"),
      LocalizeManager::Get("NETWORK_00004"));
}

StepOf<Ref<AssetBundles::Operation>> LoadAskingAgain(
    std::string bundle, std::function<Ref<AssetBundles::Operation>()> start) {
  for (;;) {
    const Ref<AssetBundles::Operation> operation = start();
    co_await operation;
    if (!IsRetryableDownloadError(operation->Error()) || !IsListed(bundle)) co_return operation;
    co_await AskToRetryDownload(operation->Error());
  }
}

}  // namespace TAVRO::Common::Loading
