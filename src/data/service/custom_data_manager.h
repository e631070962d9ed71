#pragma once

#include "net/request/api_response_base.h"

namespace TAVRO::Data {

/// Tells the home when the server's scheduled content has changed, so that it fetches everything.
class CustomDataManager {
 public:
  static void Set(const Network::Api::ApiResponseBase::Custom& custom);
  static bool IsNeedSync();
  /// Call when the home has fetched everything.
  static void UpdateCache();
  /// Forgets only when that last was.
  static void Reset();
};

}  // namespace TAVRO::Data
