#pragma once

#include "data/rows.h"
#include "net/records/system.h"

namespace TAVRO::Data {

/// How many rewarded adverts may still be watched today. It survives a restart.
class AdDataManager {
 public:
  static void Set(const Response::Ad& adData);
  /// Holds nothing.
  static void Set(std::nullptr_t);
  /// Before any reply both counts are 0; null only after Set(nullptr).
  static Shared<Response::Ad> Get();
};

}  // namespace TAVRO::Data
