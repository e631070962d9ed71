/*
 * Wraps std::shared_ptr in a pointer whose dereferences are checked. The test for null sits in
 * operator-> alone, and operator* goes through it, while get() hands out the raw pointer untested.
 * Converting to a base and casting back with As both share the one reference count.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/base/errors.h"

namespace engine {

/// Shared ownership of plain data. Dereferencing an empty one throws; == compares identity.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  explicit Shared(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
  template <class Derived>
    requires std::is_convertible_v<Derived*, T*>
  Shared(const Shared<Derived>& other) : pointer_(other.pointer_) {}

  T* get() const { return pointer_.get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!pointer_) ThrowNullReference(typeid(T*));
    return pointer_.get();
  }
  explicit operator bool() const { return pointer_ != nullptr; }
  bool operator==(const Shared& other) const { return pointer_ == other.pointer_; }

  /// Empty when the value is not a `Derived`.
  template <class Derived>
  Shared<Derived> As() const {
    return Shared<Derived>(std::dynamic_pointer_cast<Derived>(pointer_));
  }

 private:
  // Shared<Base> and Shared<Derived> are unrelated classes, so without this the converting
  // constructor could not read the other's pointer_.
  template <class>
  friend class Shared;
  std::shared_ptr<T> pointer_;
};

template <class T, class... Arguments>
Shared<T> MakeShared(Arguments&&... arguments) {
  return Shared<T>(std::make_shared<T>(std::forward<Arguments>(arguments)...));
}

/// Allows `MakeShared<Row>({.id = 1})`.
template <class T>
Shared<T> MakeShared(std::type_identity_t<T>&& value) {
  // type_identity keeps T from being deduced, so the caller must name it, and a braced list can
  // then initialise it.
  return Shared<T>(std::make_shared<T>(std::move(value)));
}

}  // namespace engine
