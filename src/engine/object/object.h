#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/errors.h"

namespace engine {

class Object;

namespace detail {

/// Outlives its object for as long as a Weak points at it.
struct WeakCell {
  Object* target;
  int holders;
};

}  // namespace detail

/// Base of everything that has steps or callbacks. Made by New or AddComponent, held by Ref, and
/// used on the main thread only.
///
/// Being destroyed and being freed are separate: a destroyed object reads as absent through every
/// Ref, Weak and Action, while its memory stays until the last Ref lets go.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return destroyed_; }

  /// The type names of all objects not yet freed. Empty after a clean ShutDown.
  static std::vector<std::string> LiveObjects();
  static size_t LiveCount();

 protected:
  /// Scene objects wait for the end of the frame; anything else goes at once.
  virtual void RequestDestroy() { DestroyNow(); }
  /// An override releases what the object holds and then calls this.
  virtual void DestroyNow() { destroyed_ = true; }

 private:
  friend class RefBase;
  friend class WeakBase;
  friend void Destroy(const class RefBase& object);
  friend void DestroyImmediate(const class RefBase& object);

  // Starts at one, which New adopts, so that a constructor may hand out `this`.
  int references_ = 1;
  bool destroyed_ = false;
  detail::WeakCell* weakCell_ = nullptr;
  Object* previousLive_ = nullptr;
  Object* nextLive_ = nullptr;
};

/// The part of Ref that does not depend on the type.
class RefBase {
 public:
  RefBase() = default;
  RefBase(const Object* object) : object_(const_cast<Object*>(object)) {
    if (object_) ++object_->references_;
  }
  RefBase(const RefBase& other) : RefBase(other.object_) {}
  RefBase(RefBase&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  RefBase& operator=(RefBase other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~RefBase() {
    if (object_ && --object_->references_ == 0) Free(object_);
  }

  /// False when empty or destroyed.
  explicit operator bool() const { return object_ && !object_->destroyed_; }
  /// The object even when it is destroyed; null when empty.
  Object* object() const { return object_; }

  friend bool operator==(const RefBase& a, const RefBase& b) { return a.object_ == b.object_; }
  friend bool operator==(const RefBase& a, const Object* b) { return a.object_ == b; }
  friend bool operator==(const RefBase& a, std::nullptr_t) { return !a; }
  friend bool operator<(const RefBase& a, const RefBase& b) { return a.object_ < b.object_; }

 protected:
  void Adopt(Object* fresh) { object_ = fresh; }

 private:
  static void Free(Object* object);

  Object* object_ = nullptr;
};

/// Points at an Object and keeps its memory. Tests false once the object is destroyed, yet `->`
/// still reads its plain fields; `->` on an empty one throws. `T` may be incomplete.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : RefBase(object) {}
  template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
  Ref(const Ref<Derived>& other) : RefBase(other) {}

  /// Null when empty or destroyed.
  T* get() const { return *this ? static_cast<T*>(object()) : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!object()) ThrowNullReference(typeid(T*));
    return static_cast<T*>(object());
  }

  /// Empty when the object is not a `Derived`.
  template <class Derived>
  Ref<Derived> As() const {
    return dynamic_cast<Derived*>(object());
  }

 private:
  template <class Made, class... Arguments>
  friend Ref<Made> New(Arguments&&... arguments);
};

/// A reference field that a layout may leave unfilled.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

template <class Made, class... Arguments>
Ref<Made> New(Arguments&&... arguments) {
  Ref<Made> made;
  made.Adopt(new Made(std::forward<Arguments>(arguments)...));
  return made;
}

/// Both do nothing for an empty or destroyed object.
void Destroy(const RefBase& object);
void DestroyImmediate(const RefBase& object);

}  // namespace engine
