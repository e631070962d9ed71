/*
 * Builds log lines and exception reports, adding the hierarchy path of the context component's
 * object when one is given, so that a message can be traced to its place in the scene.
 */
#include "core/extensions/extensions.h"
#include "debug/entry.h"

void Debug::LogException(const std::exception& exception, const Ref<Component>& context) {
  if (!context) return LogException(exception);
  ReportError(fmt::format("{} (at {})", exception.what(),
                          Extensions::GetHierarchyPath(context->transform())));
}

void Debug::Write(std::string_view prefix, std::string_view message,
                  const Ref<Component>& context) {
  // The inline loggers call this unchecked, so this test keeps a release build silent.
  if (!kIsEnabled) return;
  if (context) {
    fmt::print(stderr, "{}{} (at {})\n", prefix, message,
               Extensions::GetHierarchyPath(context->transform()));
  } else {
    fmt::print(stderr, "{}{}\n", prefix, message);
  }
}

#include "debug/debug_info.h"

COMPONENT(TAVRO::SceneRoot::DebugInfo)
