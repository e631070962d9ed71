// The two lists by which the content server says what is current. The pack tool writes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/bundles/utility.h"
#include "engine/reflect/fields.h"

namespace AssetBundles {

// The manifest's name in the server's folder of bundles.
inline std::string ManifestName() { return std::string(Utility::GetPlatformName()) + "_manifest"; }
inline constexpr char kManifestPassphrase[] = "manifest_passphrase";  // Names a setting.

struct ManifestRecord {
  struct Data {
    std::string assetbundleName;
    std::string hash;  // 32 hexadecimal digits.
    int fileSize = 0;
    std::vector<std::string> dependencies;
    FIELDS(Data, assetbundleName, hash, fileSize, dependencies)
  };

  std::vector<std::string> keys;
  std::vector<Data> values;  // In the order of `keys`.
  FIELDS(ManifestRecord, keys, values)
};

}  // namespace AssetBundles

namespace OrbisUtil {

inline constexpr std::string_view kAssetListName = "assetlist.dat";
inline constexpr char kAssetListPassphrase[] = "asset_list_passphrase";  // Names a setting.

struct AssetListRecord {
  struct Data {
    std::string path;  // Below the content base URL.
    std::string hash;
    FIELDS(Data, path, hash)
  };

  std::vector<Data> datas;
  FIELDS(AssetListRecord, datas)
};

}  // namespace OrbisUtil
