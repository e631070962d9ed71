/*
 * Builds the two sign-in requests and writes back the identity that the server returns. Both
 * requests read the auth code, term id and UUID from the platform kit at the moment they are
 * built, so a new identity has to be stored before the request that should carry it is made.
 * Sending is left to the caller.
 */
#include "data/service/device_login.h"

#include <stdexcept>

#include "core/extensions/locale_info.h"
#include "data/save/save_data.h"
#include "platform/analytics/event_manager.h"
#include "platform/identity/kov_plugin.h"
#include "platform/purchasing/purchase_manager.h"

namespace TAVRO::Data::DeviceLogin {
namespace {

using OrbisUtil::Pf::KovPlugin;

// The auth code and term id are what sign the player in: written into a crash report they would
// hand the account to whoever reads it, so the report names the store and the code alone.
int Reported(int result, std::string_view store) {
  // Zero passes through silently. A result of 5 from SetTermIdRetry is logged as "[SetTermIdRetry]
  // save failed. code=5" and is still handed back, so that the caller can react to it.
  if (result != 0) {
    Util::Ad::Event::Manager::CrashlyticsLogException(
        std::runtime_error(fmt::format("[{}] save failed. code={}", store, result)));
  }
  return result;
}

}  // namespace

Ref<Network::Api::UserConnectPf> NewConnectPf(const std::string& androidIdHash) {
  const auto request = New<Network::Api::UserConnectPf>();
  auto& body = request->post_data;
  body.auth_code = KovPlugin::AuthCode();
  body.term_id = KovPlugin::TermId();
  body.platform_id = kPlatformId;
  body.device_uuid = KovPlugin::UUID();
  body.android_id = androidIdHash;
  body.udp_store_name = Util::Purchasing::PurchaseManager::StoreName();
  request->IsSkipMaintenanceAndAppUpdate = true;
  return request;
}

Ref<Network::Api::UserLogin> NewLogin() {
  using OrbisUtil::Locale::LocaleInfo;
  const auto request = New<Network::Api::UserLogin>();
  auto& body = request->post_data;
  body.auth_code = KovPlugin::AuthCode();
  body.term_id = KovPlugin::TermId();
  body.device_uuid = KovPlugin::UUID();
  body.platform_id = kPlatformId;
  body.country_code = LocaleInfo::GetCountryCode();
  body.timezone = LocaleInfo::GetCurrentTimeZoneString();
  // Read from DateTime and not from GameTimer, because the request tells the server the device's
  // own time.
  body.now = DateTime::Now().ToString(DateTime::kZonedPattern);
  // A list of type and value pairs, with the saved language as its one entry.
  body.config = {
      {ToInt(Network::ConfigTypeId::Language), ToInt(SaveData::Instance().userData.LanguageId())}};
  body.udp_store_name = Util::Purchasing::PurchaseManager::StoreName();
  request->IsSkipMaintenanceAndAppUpdate = true;
  return request;
}

int StoreAuthCode(const std::string& authCode) {
  // The label goes into the report as it stands, so it must never contain the value being stored.
  return Reported(KovPlugin::SetAuthCodeRetry(authCode), "SetAuthCodeRetry");
}

int StoreTermId(const std::string& termId) {
  return Reported(KovPlugin::SetTermIdRetry(termId), "SetTermIdRetry");
}

}  // namespace TAVRO::Data::DeviceLogin
