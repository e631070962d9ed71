#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// Copies an object with all below it, through the field tables; references into the copied tree
/// lead into the copy. It is named "<name>(Clone)" and put, with its local placement unchanged,
/// below `parent` or at the top level of the active scene, where it wakes before this returns.
Ref<GameObject> Instantiate(const Ref<GameObject>& original,
                            const Ref<Transform>& parent = nullptr);

/// Copies the component's object and gives the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = nullptr) {
  return Instantiate(original->gameObject(), parent)->template GetComponent<T>();
}

/// A copy that has not woken, in the template scene and under the original's name.
Ref<GameObject> CopyAsTemplate(const Ref<GameObject>& original);
/// Moves such a copy below `parent`, or to the active scene, and so wakes it.
void PlaceCopy(const Ref<GameObject>& copy, const Ref<Transform>& parent);

}  // namespace engine
