#include "engine/base/global.h"

#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct MadeGlobal {
  detail::GlobalSlot* slot;
  void (*destroy)(void*);
};

struct MadeGlobals {
  std::recursive_mutex mutex;
  std::vector<MadeGlobal> inOrder;

  static MadeGlobals& Get() {
    static auto* made = new MadeGlobals;
    return *made;
  }

  std::optional<MadeGlobal> TakeNewest() {
    const std::lock_guard lock(mutex);
    if (inOrder.empty()) return std::nullopt;
    const MadeGlobal newest = inOrder.back();
    inOrder.pop_back();
    return newest;
  }
};

}  // namespace

void* detail::CreateGlobal(GlobalSlot& slot, void* (*create)(), void (*destroy)(void*)) {
  MadeGlobals& made = MadeGlobals::Get();
  const std::lock_guard lock(made.mutex);
  if (!slot) {
    slot = create();
    made.inOrder.push_back({&slot, destroy});
  }
  return slot;
}

void TearDownGlobals() {
  // A destructor may touch a state that is already gone; that makes a new one, dropped in turn.
  while (const std::optional<MadeGlobal> newest = MadeGlobals::Get().TakeNewest()) {
    newest->destroy(newest->slot->exchange(nullptr));
  }
}

}  // namespace engine
