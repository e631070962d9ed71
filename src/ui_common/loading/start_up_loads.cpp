/*
 * Holds the start-up coroutines for the bundle list and the texts, and a clock that logs elapsed
 * milliseconds.
 */
#include "ui_common/loading/start_up_loads.h"

#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "net/network_manager.h"
#include "ui_common/loading/download_retry.h"

namespace TAVRO::Common::Loading {

Step DownloadAssetbundleManifest() {
  using AssetBundles::AssetBundleError;
  while (true) {
    const auto operation = AssetBundles::Manager::DownloadManifest();
    co_await operation;
    const AssetBundleError error = operation->Error();
    if (error == AssetBundleError::None) co_return;
    co_await AskToRetryDownload(error);
  }
}

Step LoadLocalize() {
  using Localize::LocalizeManager;
  // Shared between coroutine and callback, so the flag stays valid for whichever of them lasts
  // longer.
  const auto done = std::make_shared<bool>(false);
  LocalizeManager::Load({kNoOwner, [done] { *done = true; }});
  co_await Until([done] { return *done; });
  // The callback says only that loading has ended; IsLoaded tells whether it worked.
  if (!LocalizeManager::IsLoaded()) LocalizeManager::LoadFromResources();
}

void PhaseClock::Log(std::string_view phase) const {
  // Logging does not restart the clock, so a second Log without Restart counts from the same
  // beginning.
  const auto elapsed = std::chrono::steady_clock::now() - begun_;
  Network::NetworkManager::AddNetworkLog(
      phase, std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace TAVRO::Common::Loading
