#pragma once

#include <functional>

#include "core/prelude.h"

namespace TAVRO::SceneQuest::UI {

/// The key under which a dialog's owner gives the quest header's back button its action: the
/// owner's object, as the quest screen keys its own.
inline int HeaderBackKeyOf(const Ref<GameObject>& owner) {
  constexpr size_t kPositive = 0x7fffffff;
  return static_cast<int>(std::hash<const void*>{}(owner.object()) & kPositive);
}

}  // namespace TAVRO::SceneQuest::UI
