#pragma once

#include "engine/reflect/enum.h"

namespace AssetBundles {

/// How a content transfer or load ended; the bundles, pictures and movies share it.
ENUM(AssetBundleError, None = 0, DownloadFailed = 1, LoadFailed = 2, ManifestNotFound = 3,
     FileSaveFailed = 4, Cancel = 5, UnknownError = 6)

}  // namespace AssetBundles
