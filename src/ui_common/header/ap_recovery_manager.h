#pragma once

#include "net/request/api_response_base.h"

namespace TAVRO::Common {

// Stands in until the AP clock is built.
class APRecoveryManager {
 public:
  static void SetServerTimeParameter(const Network::Api::ApiResponseBase::ServerTime&) {}
};

}  // namespace TAVRO::Common
