#pragma once

#include <string>

#include "core/prelude.h"
#include "net/enums/account.h"

namespace TAVRO::Data {

/// Makes the master data current in ResponseCache: from the file cache when that holds the wanted
/// language and version, else from the content server, else from the game server.
class MetaDataManager {
 public:
  /// Loads `overwriteVersion`, or when that is empty the version last announced by the server.
  static Step Load(bool bForceRequest, std::string overwriteVersion);
  static bool IsLoadNow();
  /// The version in use or being downloaded; empty before the first load.
  static std::string CdnVersion();

  static bool IsNeedRequest(Network::LanguageId languageId, const std::string& version);
  static void Reset();
  static void DeleteCache();

 private:
  static Step Request(Network::LanguageId languageId, std::string version);
  static Step RequestMeta(Network::LanguageId languageId, std::string version);
  static Step LoadFile(Network::LanguageId languageId);
  /// Returns at once; the files are written in the background.
  static void SaveFile(std::string rawData, Network::LanguageId languageId, std::string version);
};

}  // namespace TAVRO::Data
