#pragma once

#include <algorithm>
#include <vector>

#include "core/prelude.h"

namespace Dervane::Coffee::Transition {

/// Links the components of one kind into a tree: each belongs to the nearest one above it or, with
/// `ignoreHierarchy`, to the one that the layout names.
template <class T>
class Relatable : public Component {
 public:
  Ref<T> parent() const { return m_RuntimeParent; }
  /// Those still alive: a call on a destroyed one would throw.
  std::vector<Ref<T>> children() const {
    std::vector<Ref<T>> alive;
    for (const Weak<T>& child : m_Children) {
      if (child) alive.push_back(child);
    }
    return alive;
  }

  bool ignoreHierarchy() const { return m_IgnoreHierarchy; }
  void SetIgnoreHierarchy(bool ignore) {
    if (std::exchange(m_IgnoreHierarchy, ignore) != ignore) OnTransformParentChanged();
  }

  void SetParent(const Ref<T>& newParent) {
    if (newParent != this && newParent != parent()) {
      if (m_RuntimeParent) {
        std::erase_if(m_RuntimeParent->m_Children,
                      [this](const Weak<T>& child) { return !child || child.object() == this; });
      }
      m_RuntimeParent = newParent;
    }
    if (m_RuntimeParent &&
        std::ranges::none_of(m_RuntimeParent->m_Children,
                             [this](const Weak<T>& child) { return child.object() == this; }))
      m_RuntimeParent->m_Children.emplace_back(static_cast<T*>(this));
  }

 protected:
  void Awake() override { OnTransformParentChanged(); }
  void OnDestroy() override { SetParent(nullptr); }
  void OnTransformParentChanged() override {
    if (m_IgnoreHierarchy) return SetParent(m_PermanentParent);
    m_PermanentParent = nullptr;
    const Ref<Transform> above = transform()->parent();
    SetParent(above ? above->GetComponentInParent<T>(true) : nullptr);
  }

 private:
  Weak<T> m_RuntimeParent;
  OptionalRef<T> m_PermanentParent;
  std::vector<Weak<T>> m_Children;
  bool m_IgnoreHierarchy = false;
  FIELDS(Relatable, m_PermanentParent, m_IgnoreHierarchy)
};

}  // namespace Dervane::Coffee::Transition
