// Aids for developers. What is marked "debug builds" runs only in a build without NDEBUG or with
// TAVRO_DEBUG_LOG; a release build skips it (though it still works out the arguments).
#pragma once

#include <exception>
#include <string_view>

#include "core/prelude.h"

/// The developers' log, on standard error.
class Debug {
 public:
#if defined(TAVRO_DEBUG_LOG) || !defined(NDEBUG)
  static constexpr bool kIsEnabled = true;
#else
  static constexpr bool kIsEnabled = false;
#endif

  // Debug builds. `bAddLog` is accepted for the callers' sake and changes nothing.
  static void Log(std::string_view message, bool /*bAddLog*/ = false) { Write("", message); }
  static void LogWarning(std::string_view message, bool /*bAddLog*/ = false) {
    Write("[Warning] ", message);
  }
  static void LogError(std::string_view message, bool /*bAddLog*/ = false) {
    Write("[Error] ", message);
  }
  /// The line names the object that it concerns.
  static void Log(std::string_view message, const Ref<Component>& context) {
    Write("", message, context);
  }
  static void LogWarning(std::string_view message, const Ref<Component>& context) {
    Write("[Warning] ", message, context);
  }
  static void LogError(std::string_view message, const Ref<Component>& context) {
    Write("[Error] ", message, context);
  }
  template <class... Arguments>
  static void LogWarningFormat(std::string_view format, const Arguments&... arguments) {
    if (kIsEnabled) Write("", Format(format, arguments...));
  }

  // These write nothing in any build; callers keep them as notes of what they check.
  template <class... Arguments>
  static void LogFormat(std::string_view /*format*/, const Arguments&... /*arguments*/) {}
  template <class... Arguments>
  static void LogErrorFormat(std::string_view /*format*/, const Arguments&... /*arguments*/) {}
  static void Assert(bool /*f*/, std::string_view /*text*/ = {}, bool /*bAddLog*/ = false) {}
  static void AddLog(std::string_view /*text*/) {}

  /// Every build: an exception is an error of the game, which the crash log also receives.
  static void LogException(const std::exception& exception) { ReportError(exception.what()); }

 private:
  static void Write(std::string_view prefix, std::string_view message,
                    const Ref<Component>& context = nullptr);
};
