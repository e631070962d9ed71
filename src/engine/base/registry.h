// Lists that any source file can add to, gathered by the linker. They need neither a central table
// nor a constructor that runs before main.
#pragma once

#include <span>
#include <vector>

namespace engine {
namespace detail {

struct RegistryLink {
  const void* list;
  const void* entry;
};

template <class Entry>
inline constinit char kRegistryList = 0;

std::span<const RegistryLink> RegistryLinks();

}  // namespace detail

/// Every REGISTERed `Entry`, in no particular order.
template <class Entry>
const std::vector<const Entry*>& Registered() {
  static const std::vector<const Entry*> entries = [] {
    std::vector<const Entry*> found;
    for (const detail::RegistryLink& link : detail::RegistryLinks()) {
      if (link.list == &detail::kRegistryList<Entry>) {
        found.push_back(static_cast<const Entry*>(link.entry));
      }
    }
    return found;
  }();
  return entries;
}

}  // namespace engine

/// At namespace scope in a .cpp file: adds the constant `Entry{...}` to Registered<Entry>().
#define REGISTER(Entry, ...) REGISTER_NUMBERED_(__COUNTER__, Entry, __VA_ARGS__)
#define REGISTER_NUMBERED_(number, ...) REGISTER_NAMED_(number, __VA_ARGS__)
// AddressSanitizer must not pad the links, which are read as one array.
#define REGISTER_NAMED_(number, Entry, ...)                                                  \
  static constexpr Entry kRegistered##number{__VA_ARGS__};                                   \
  [[gnu::used, gnu::retain, gnu::section("engine_registry"), clang::no_sanitize("address")]] \
  static constinit ::engine::detail::RegistryLink registryLink##number{                      \
      &::engine::detail::kRegistryList<Entry>, &kRegistered##number};
