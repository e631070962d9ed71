// Aids for developers. What is marked "debug builds" is called through DEBUG_CALL, which compiles
// the call only in a build without NDEBUG or with TAVRO_DEBUG_LOG: a release build holds neither
// the call nor the work of its arguments.
#pragma once

#include <exception>
#include <string_view>

#include "core/prelude.h"

/// `DEBUG_CALL(Debug::Log(Describe(thing)))`: the statement runs in a debug build; a release build
/// compiles it out, arguments and all.
#define DEBUG_CALL(...)                           \
  do {                                            \
    if constexpr (Debug::kIsEnabled) __VA_ARGS__; \
  } while (false)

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
  /// Lines and pauses show in an editor's view of the running scene; the game has no such view,
  /// so they leave no mark.
  static void Break() {}
  static void DrawLine(Vec3 /*start*/, Vec3 /*end*/) {}
  static void DrawLine(Vec3 /*start*/, Vec3 /*end*/, Color /*color*/) {}
  static void DrawLine(Vec3 /*start*/, Vec3 /*end*/, Color /*color*/, float /*duration*/) {}
  static void DrawLine(Vec3 /*start*/, Vec3 /*end*/, Color /*color*/, float /*duration*/,
                       bool /*depthTest*/) {}
  template <class... Arguments>
  static void LogWarningFormat(std::string_view format, const Arguments&... arguments) {
    if (kIsEnabled) Write("", Format(format, arguments...));
  }

  // These write nothing in any build; callers keep them as notes of what they check.
  template <class... Arguments>
  static void LogFormat(std::string_view /*format*/, const Arguments&... /*arguments*/) {}
  template <class... Arguments>
  static void LogFormat(const Ref<Component>& /*context*/, std::string_view /*format*/,
                        const Arguments&... /*arguments*/) {}
  template <class... Arguments>
  static void LogErrorFormat(std::string_view /*format*/, const Arguments&... /*arguments*/) {}
  static void Assert(bool /*f*/, std::string_view /*text*/ = {}, bool /*bAddLog*/ = false) {}
  static void AddLog(std::string_view /*text*/) {}

  /// Every build: an exception is an error of the game, which the crash log also receives.
  static void LogException(const std::exception& exception) { ReportError(exception.what()); }
  /// The report names the object that it concerns.
  static void LogException(const std::exception& exception, const Ref<Component>& context);

 private:
  static void Write(std::string_view prefix, std::string_view message,
                    const Ref<Component>& context = nullptr);
};
