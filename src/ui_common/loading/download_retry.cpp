#include "ui_common/loading/download_retry.h"

#include "content/bundles/manager.h"
#include "content/bundles/operation.h"
#include "content/localize/localize_manager.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Common::Loading {
namespace {

using AssetBundles::AssetBundleError;

// Above the loading screen that a download often happens under.
constexpr std::string_view kOverTheProgressLayer = "Loading";
constexpr int kOverTheProgressOrder = 1000;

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
  const Ref<Modal::ModalCommon> dialog = Modal::ModalManager::Open1ButtonM(
      LocalizeManager::Get("NETWORK_00001"),
      LocalizeManager::Get(error == AssetBundleError::FileSaveFailed ? "NETWORK_00002"
                                                                     : "NETWORK_00003"),
      LocalizeManager::Get("NETWORK_00004"), {});
  if (const auto canvas = dialog ? dialog->Canvas() : nullptr) {
    canvas->sortingLayerName = kOverTheProgressLayer;
    canvas->sortingOrder = kOverTheProgressOrder;
  }
  co_await While([&] { return static_cast<bool>(dialog); });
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
