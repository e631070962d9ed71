#pragma once

#include <string>
#include <string_view>

#include "engine/base/settings.h"

namespace TAVRO::App {

/// Version numbers, and the identifiers and secrets of a deployment (see config/settings.ini).
class Settings {
 public:
  static constexpr std::string_view BundleVersion = "1.0.0";
  /// Sent as `version_id` with every request.
  static constexpr int ApiVersion = 107;
  /// Sent as `app_version` with every request.
  static constexpr int VersionCode = 2;

  static std::string BundleId() { return engine::Settings::Get("bundle_id"); }
  static std::string FacebookAppId() { return engine::Settings::Get("social_app_id"); }
  static std::string TapjoySDKKey() { return engine::Settings::Get("offer_wall_key"); }
  static std::string TapjoyGcmSenderId() { return engine::Settings::Get("offer_wall_sender_id"); }
  static std::string UmbracastWatermarkKey() {
    return engine::Settings::Get("watermark_passphrase");
  }
};

}  // namespace TAVRO::App
