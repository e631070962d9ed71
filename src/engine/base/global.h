#pragma once

#include <atomic>

namespace engine {
namespace detail {

using GlobalSlot = std::atomic<void*>;
void* CreateGlobal(GlobalSlot& slot, void* (*create)(), void (*destroy)(void*));

}  // namespace detail

/// The one process-wide `State`, made on first use and dropped by TearDownGlobals.
template <class State>
State& Global() {
  static constinit detail::GlobalSlot slot{nullptr};
  void* state = slot.load(std::memory_order_acquire);
  if (!state) {
    state = detail::CreateGlobal(
        slot, []() -> void* { return new State(); },
        [](void* made) { delete static_cast<State*>(made); });
  }
  return *static_cast<State*>(state);
}

/// Drops every Global, newest first. ShutDown (engine/step/frame.h) calls it.
void TearDownGlobals();

}  // namespace engine
