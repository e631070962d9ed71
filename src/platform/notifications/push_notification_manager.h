#pragma once

#include "net/request/api_response_base.h"

namespace TAVRO::Util::PushNofitication {

// Stands in until notifications are built.
class PushNotificationManager {
 public:
  static void SetServetTime(const Network::Api::ApiResponseBase::ServerTime&) {}
  static void Reserve(const Network::Api::ApiResponseBase::LocalPush&) {}
};

}  // namespace TAVRO::Util::PushNofitication
