#pragma once

#include <string>
#include <vector>

#include "content/bundles/catalogue_records.h"
#include "core/prelude.h"

namespace OrbisUtil {

/// The content server's loose files, pictures and movies, with their hashes. A cached file whose
/// sidecar holds another hash, or a file the list lacks, is fetched again.
class AssetList {
 public:
  using Data = AssetListRecord::Data;
  static constexpr std::string_view fileName = kAssetListName;

  static AssetList& Instance();
  /// Fetches and installs the list. A failure is reported and keeps the entries there were.
  static Step Load();
  /// Paths compare exactly; empty for a path the list lacks.
  static std::string GetHash(std::string_view path);
  static bool IsNeedDownload(std::string_view path, std::string_view hash) {
    return GetHash(path) != hash;
  }

  std::vector<Data> datas;
};

}  // namespace OrbisUtil
