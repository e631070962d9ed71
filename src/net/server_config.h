#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

/// The request header that shows the local server a request to be the game's own.
inline constexpr char kClientKeyHeader[] = "Client-Key";

/// The addresses the client talks to, each ending in "/", and the content version it asks for. A
/// restart keeps them.
class ServerConfig {
 public:
  /// Each kind's address is a setting: "url_VaskProduction" and so on.
  NESTED_ENUM(ServerKind, TarnDev = 0, TarnTAVRO = 1, VaskDevelop = 2, VaskStaging = 3,
              VaskProduction = 4)

  static ServerKind Kind();
  static std::string ApiUrl();
  /// Bundles, pictures and movies.
  static std::string AssetUrl();
  /// The content API, which serves the master data.
  static std::string CdnApiUrl();
  static std::string Version();
  /// What the local server was told to know the game's requests by; empty for any other server,
  /// which is never sent it.
  static std::string ClientKey();

  // These ignore anything but an http or https address. The addresses come from a server reply
  // and reach the movie decoder as they stand, which would open any source it knows, a file of
  // this machine among them.
  static void SetApiUrl(std::string_view url);
  static void SetAssetUrl(std::string_view url);
  static void SetCdnApiUrl(std::string_view url);
  static void SetDefaultApiUrl(ServerKind kind);
  static void SetClientKey(std::string key);
  /// Ignores an empty version.
  static void SetVersion(std::string_view version);

  /// Two numbers compare by value, anything else as text: as text, "99" would pass for newer than
  /// "100", and a client would never load the master data again once the digits grew.
  static bool IsOlderVersion(std::string_view version, std::string_view than);
};

}  // namespace TAVRO::Network
