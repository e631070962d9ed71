#pragma once

#include <string_view>
#include <utility>

#include "core/prelude.h"
#include "engine/base/type_name.h"

namespace TAVRO::SceneBattle {

/// The name of the battle scene's root object, under which the battle's controllers are made.
inline constexpr std::string_view kSceneRootName = "SceneBattle";

/// The one `T` of the battle scene, made under its root on first use and given to `init`. Null
/// when there is no battle scene or it is going: a tear-down never makes one again. `Slot` tells
/// apart several instances of one type.
template <class T, class Slot = T, class Init>
Ref<T> BattleChild(Init init) {
  struct Held {
    Weak<T> instance;
  };
  Weak<T>& slot = Global<std::pair<Held, Slot*>>().first.instance;
  if (slot) return slot.Lock();
  const Ref<GameObject> root = GameObject::Find(kSceneRootName);
  if (!root || root->IsDestroyed()) return nullptr;
  const Ref<T> made =
      GameObject::Create(TypeName(typeid(T)), root->transform())->template AddComponent<T>();
  slot = made;
  init(*made);
  return made;
}

}  // namespace TAVRO::SceneBattle
