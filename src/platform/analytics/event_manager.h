// Stands in until the analytics service is built.
#pragma once

#include "core/prelude.h"

namespace TAVRO::Util::Ad::Event {

class Manager {
 public:
  static Step Init() { return {}; }
  static void SetLowMemoryCallback() {}
  static void CrashlyticsLog(std::string_view) {}
  static void CrashlyticsSetCustomKey(std::string_view, std::string_view) {}
  static void CrashlyticsLogException(const std::exception&) {}
};

}  // namespace TAVRO::Util::Ad::Event
