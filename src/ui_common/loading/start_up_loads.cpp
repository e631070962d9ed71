#include "ui_common/loading/start_up_loads.h"

#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "net/network_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Common::Loading {

Step DownloadAssetbundleManifest() {
  using AssetBundles::AssetBundleError;
  using Localize::LocalizeManager;
  while (true) {
    const auto operation = AssetBundles::Manager::DownloadManifest();
    co_await operation;
    const AssetBundleError error = operation->Error();
    if (error == AssetBundleError::None) co_return;
    const Ref<Component> dialog = Modal::ModalManager::Open1ButtonM(
        LocalizeManager::Get("NETWORK_00001"),
        LocalizeManager::Get(error == AssetBundleError::FileSaveFailed ? "NETWORK_00002"
                                                                       : "NETWORK_00003"),
        LocalizeManager::Get("NETWORK_00004"), {});
    co_await While([&] { return static_cast<bool>(dialog); });
  }
}

Step LoadLocalize() {
  using Localize::LocalizeManager;
  const auto done = std::make_shared<bool>(false);
  LocalizeManager::Load({kNoOwner, [done] { *done = true; }});
  co_await Until([done] { return *done; });
  if (!LocalizeManager::IsLoaded()) LocalizeManager::LoadFromResources();
}

void PhaseClock::Log(std::string_view phase) const {
  const auto elapsed = std::chrono::steady_clock::now() - begun_;
  Network::NetworkManager::AddNetworkLog(
      phase, std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace TAVRO::Common::Loading
