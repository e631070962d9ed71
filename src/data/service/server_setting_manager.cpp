/*
 * Holds the server's settings by id together with the store page's address, and builds the
 * addresses of the legal documents. Set and SetStoreUrl fill one global store, which most getters
 * read. GetUrl does not use that store: it joins a host, a page and a file name taken from the
 * local settings, the asset server's address and the saved language.
 */
#include "data/service/server_setting_manager.h"

#include <fmt/format.h>

#include "data/save/save_data.h"
#include "data/store_support.h"
#include "engine/base/settings.h"
#include "net/server_config.h"

namespace TAVRO::Data {

namespace {

using Network::ServerSettingType;
using SettingRow = Response::ServerSetting::List;

struct SettingStore {
  KeyedList<SettingRow> serverSettings;
  std::string storeUrl;
};

SettingStore& ServerSettings() { return Global<SettingStore>(); }

constexpr std::string_view kDocumentPage = "banner/store.php";

/// Where the terms and the privacy policy are published: the setting "document_url", or, left
/// empty, the content server the game plays on, so that the local server's documents open.
std::string DocumentHost() {
  // The setting is joined to the page name unchanged, so it has to bring its own closing slash;
  // the host derived below gets one added.
  if (std::string host = Settings::Get("document_url"); !host.empty()) return host;
  const std::string content = Network::ServerConfig::AssetUrl();
  const size_t hostStart = content.find("://");
  if (hostStart == content.npos) return "";
  return content.substr(0, content.find('/', hostStart + 3)) + '/';
}

std::string DocumentUrl(std::string_view name) {
  const bool isJapanese =
      SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
  // The privacy policy asks for "Privacy_Policy_japan.txt" in Japanese and for
  // "Privacy_Policy.txt" in any other language.
  return fmt::format("{}{}?f={}{}.txt&env=prd", DocumentHost(), kDocumentPage, name,
                     isJapanese ? "_japan" : "");
}

}  // namespace

RESET_ON_RESTART(ServerSetting, ServerSettingManager::Reset)

void ServerSettingManager::Set(const Response::ServerSetting& serverSetting) {
  ServerSettings().serverSettings.PutAll(serverSetting.list, &SettingRow::id);
}

// Empties the store page's address as well, since it shares the struct with the settings.
void ServerSettingManager::Reset() { ServerSettings() = {}; }

Shared<SettingRow> ServerSettingManager::Get(ServerSettingType serverSettingType) {
  return ServerSettings().serverSettings.Find(ToInt(serverSettingType));
}

std::string ServerSettingManager::GetTextValue(ServerSettingType serverSettingType) {
  return FieldOf(Get(serverSettingType), &SettingRow::text_value);
}

std::optional<DateTime> ServerSettingManager::GetDateTime(ServerSettingType serverSettingType) {
  const auto setting = Get(serverSettingType);
  // A missing row and an empty date both end here, so DatetimeValue gets a text to parse.
  if (!setting || setting->datetime_value.empty()) return std::nullopt;
  return setting->DatetimeValue();
}

std::string ServerSettingManager::GetUrl(ServerSettingType serverSettingType) {
  switch (serverSettingType) {
    case ServerSettingType::TermsOfServiceURL:
      return DocumentUrl("Terms_of_use_Harkwell");
    case ServerSettingType::PrivacyPolicyURL:
      return DocumentUrl("Privacy_Policy");
    default:
      return "";
  }
}

std::string ServerSettingManager::StoreUrl() { return ServerSettings().storeUrl; }

void ServerSettingManager::SetStoreUrl(const Api::ApiResponseBase::StoreUrl& response) {
  std::string url = response.GetUrl(Network::StorePlatfromId::Google);
  // An empty address does not overwrite the stored one, so a reply that names no page leaves the
  // last one in use.
  if (!url.empty()) ServerSettings().storeUrl = std::move(url);
}

}  // namespace TAVRO::Data
