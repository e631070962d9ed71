#include "data/service/server_setting_manager.h"

#include <fmt/format.h>

#include "data/save/save_data.h"
#include "data/store_support.h"
#include "engine/base/settings.h"

namespace TAVRO::Data {

namespace {

using Network::ServerSettingType;
using SettingRow = Response::ServerSetting::List;

struct SettingStore {
  KeyedList<SettingRow> serverSettings;
  std::string storeUrl;
};

SettingStore& ServerSettings() { return Global<SettingStore>(); }

std::string DocumentUrl(std::string_view name) {
  const bool isJapanese =
      SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
  return fmt::format("{}banner/store.php?f={}{}.txt&env=prd", Settings::Get("document_url"), name,
                     isJapanese ? "_japan" : "");
}

}  // namespace

RESET_ON_RESTART(ServerSetting, ServerSettingManager::Reset)

void ServerSettingManager::Set(const Response::ServerSetting& serverSetting) {
  ServerSettings().serverSettings.PutAll(serverSetting.list, &SettingRow::id);
}

void ServerSettingManager::Reset() { ServerSettings() = {}; }

Shared<SettingRow> ServerSettingManager::Get(ServerSettingType serverSettingType) {
  return ServerSettings().serverSettings.Find(ToInt(serverSettingType));
}

std::string ServerSettingManager::GetTextValue(ServerSettingType serverSettingType) {
  return FieldOf(Get(serverSettingType), &SettingRow::text_value);
}

std::optional<DateTime> ServerSettingManager::GetDateTime(ServerSettingType serverSettingType) {
  const auto setting = Get(serverSettingType);
  if (!setting || setting->datetime_value.empty()) return std::nullopt;
  return setting->DatetimeValue();
}

std::string ServerSettingManager::GetUrl(ServerSettingType serverSettingType) {
  // A server that publishes its own pages names them in its settings.
  if (std::string published = GetTextValue(serverSettingType); !published.empty()) {
    return published;
  }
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
  if (!url.empty()) ServerSettings().storeUrl = std::move(url);
}

}  // namespace TAVRO::Data
