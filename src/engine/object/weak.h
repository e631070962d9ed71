#pragma once

#include "engine/object/object.h"

namespace engine {

/// The part of Weak that does not depend on the type.
class WeakBase {
 public:
  WeakBase() = default;
  explicit WeakBase(const Object* object);
  WeakBase(const WeakBase& other) : WeakBase(other.object()) {}
  WeakBase& operator=(WeakBase other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~WeakBase();

  /// False when empty, destroyed or freed.
  explicit operator bool() const { return object() && !object()->IsDestroyed(); }
  /// The object even when it is destroyed; null when empty or freed.
  Object* object() const { return cell_ ? cell_->target : nullptr; }

 private:
  detail::WeakCell* cell_ = nullptr;
};

/// Points at an Object without keeping it, for pointers to an owner or a sibling that would
/// otherwise form a cycle. `->` throws once the object is freed.
template <class T>
class Weak : public WeakBase {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : WeakBase(object) {}
  template <class Derived>
    requires(std::is_same_v<Derived, T> || std::is_convertible_v<Derived*, T*>)
  Weak(const Ref<Derived>& object) : WeakBase(object.object()) {}

  Ref<T> Lock() const { return static_cast<T*>(object()); }
  operator Ref<T>() const { return Lock(); }
  /// The returned Ref keeps the object for the rest of the expression.
  Ref<T> operator->() const { return Lock(); }
};

}  // namespace engine
