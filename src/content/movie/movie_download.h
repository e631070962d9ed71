#pragma once

#include <string>

#include "content/bundles/asset_bundle_error.h"
#include "core/prelude.h"
#include "engine/bundle/hash128.h"

namespace OrbisUtil {

/// Fetches a movie into its cache file through the content transfer, which stores the body as it
/// arrives and gives up after five minutes without progress, then marks the copy current by its
/// asset-list hash. A failed transfer leaves no file in its place.
class MovieDownload {
 public:
  /// `hash` goes into the transfer's own ".hash" sidecar; the invalid one writes none.
  static StepOf<AssetBundles::AssetBundleError> Fetch(std::string url, std::string file,
                                                      engine::Hash128 hash = {});
};

}  // namespace OrbisUtil
