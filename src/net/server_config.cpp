/*
 * Holds the client's server addresses, content version and client key in one global record that
 * getters copy out and setters change. Addresses pass through one filter that leaves the old value
 * standing when the new one is unusable. Version comparison stands apart from this state and works
 * on its arguments alone.
 */
#include "net/server_config.h"

#include "core/prelude.h"
#include "engine/base/settings.h"
#include "engine/http/url.h"

namespace TAVRO::Network {
namespace {

std::string DefaultUrl(ServerConfig::ServerKind kind) {
  return Settings::Get("url_" + EnumName(kind));
}

// Members initialise in this order: `kind` selects the setting for `api`, which `asset` and
// `cdnApi` then copy.
struct Addresses {
  ServerConfig::ServerKind kind = ServerConfig::ServerKind::VaskProduction;
  std::string api = DefaultUrl(kind);
  std::string asset = api;
  std::string cdnApi = api;
  std::string version = "0";
  std::string clientKey;
};

void SetAddress(std::string& address, std::string_view text) {
  const std::string url = Trim(text);
  if (!UrlHost(url).empty()) address = url.ends_with('/') ? url : url + '/';
}

bool IsNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Orders numbers of any length.
std::pair<size_t, std::string_view> NumericKey(std::string_view digits) {
  // Without leading zeros the longer number is the larger, and equal lengths compare as text:
  // "099" gives {2, "99"}, below {3, "100"}. For "000" the search finds nothing, and the minimum
  // with the size removes all three digits.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  return {digits.size(), digits};
}

}  // namespace

ServerConfig::ServerKind ServerConfig::Kind() { return Global<Addresses>().kind; }
std::string ServerConfig::ApiUrl() { return Global<Addresses>().api; }
std::string ServerConfig::AssetUrl() { return Global<Addresses>().asset; }
std::string ServerConfig::CdnApiUrl() { return Global<Addresses>().cdnApi; }
std::string ServerConfig::Version() { return Global<Addresses>().version; }

void ServerConfig::SetApiUrl(std::string_view url) { SetAddress(Global<Addresses>().api, url); }
void ServerConfig::SetAssetUrl(std::string_view url) { SetAddress(Global<Addresses>().asset, url); }
void ServerConfig::SetCdnApiUrl(std::string_view url) {
  SetAddress(Global<Addresses>().cdnApi, url);
}

// Moves only the API address; the asset and content addresses keep theirs.
void ServerConfig::SetDefaultApiUrl(ServerKind kind) {
  Global<Addresses>().kind = kind;
  SetApiUrl(DefaultUrl(kind));
}

std::string ServerConfig::ClientKey() { return Global<Addresses>().clientKey; }
void ServerConfig::SetClientKey(std::string key) { Global<Addresses>().clientKey = std::move(key); }

void ServerConfig::SetVersion(std::string_view version) {
  if (!version.empty()) Global<Addresses>().version = version;
}

bool ServerConfig::IsOlderVersion(std::string_view version, std::string_view than) {
  if (IsNumber(version) && IsNumber(than)) return NumericKey(version) < NumericKey(than);
  return version < than;
}

}  // namespace TAVRO::Network
