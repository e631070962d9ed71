#pragma once

#include <exception>
#include <string_view>

#include "core/prelude.h"

/// The developers' log, on standard error. Only a build with -DTAVRO_DEBUG_LOG writes to it, except
/// for exceptions, which every build reports.
class Debug {
 public:
#ifdef TAVRO_DEBUG_LOG
  static constexpr bool kIsEnabled = true;
#else
  static constexpr bool kIsEnabled = false;
#endif

  static void Log(std::string_view message) { Write("", message); }
  static void LogWarning(std::string_view message) { Write("[Warning] ", message); }
  static void LogError(std::string_view message) { Write("[Error] ", message); }
  template <class... Arguments>
  static void LogWarningFormat(std::string_view format, const Arguments&... arguments) {
    if (kIsEnabled) Write("", Format(format, arguments...));
  }
  static void LogException(const std::exception& exception) { ReportError(exception.what()); }

 private:
  static void Write(std::string_view prefix, std::string_view message) {
    if (kIsEnabled) fmt::print(stderr, "{}{}\n", prefix, message);
  }
};
