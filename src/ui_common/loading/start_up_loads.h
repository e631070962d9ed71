#pragma once

#include <chrono>
#include <string_view>

#include "core/prelude.h"

namespace TAVRO::Common::Loading {

/// What every way into the game loads before its first screen.

/// Downloads the list of bundles. After each failure a dialog says why, and once it is closed the
/// download starts again, for as long as it takes: the game cannot go on without the list.
Step DownloadAssetbundleManifest();
/// Loads the localised texts; when they cannot be downloaded, the built-in ones stand.
Step LoadLocalize();

/// Times one phase of the loading for the network log.
class PhaseClock {
 public:
  void Restart() { begun_ = std::chrono::steady_clock::now(); }
  void Log(std::string_view phase) const;

 private:
  std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now();
};

}  // namespace TAVRO::Common::Loading
