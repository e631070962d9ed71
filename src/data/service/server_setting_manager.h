#pragma once

#include <optional>
#include <string>

#include "data/rows.h"
#include "net/enums/account.h"
#include "net/records/system.h"
#include "net/request/api_response_base.h"

namespace TAVRO::Data {

/// The settings of the service as a whole.
class ServerSettingManager {
 public:
  static void Set(const Response::ServerSetting& serverSetting);
  static void Reset();

  static Shared<Response::ServerSetting::List> Get(Network::ServerSettingType serverSettingType);
  static std::string GetTextValue(Network::ServerSettingType serverSettingType);
  static std::optional<DateTime> GetDateTime(Network::ServerSettingType serverSettingType);
  /// The address of the terms of service or the privacy policy in the player's language; "" for
  /// every other type.
  static std::string GetUrl(Network::ServerSettingType serverSettingType);

  /// The game's page in the app store, as replies name it.
  static std::string StoreUrl();
  static void SetStoreUrl(const Network::Api::ApiResponseBase::StoreUrl& response);
};

}  // namespace TAVRO::Data
