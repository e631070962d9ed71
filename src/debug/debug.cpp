#include "core/extensions/extensions.h"
#include "debug/entry.h"

void Debug::Write(std::string_view prefix, std::string_view message,
                  const Ref<Component>& context) {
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
