#include "engine/base/registry.h"

// The linker defines these around the section; they are absent when nothing is registered.
extern "C" {
[[gnu::weak]] extern const engine::detail::RegistryLink __start_engine_registry[];
[[gnu::weak]] extern const engine::detail::RegistryLink __stop_engine_registry[];
}

namespace engine {

std::span<const detail::RegistryLink> detail::RegistryLinks() {
  return {+__start_engine_registry, +__stop_engine_registry};
}

}  // namespace engine
