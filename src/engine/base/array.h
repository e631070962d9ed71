#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/base/errors.h"

namespace engine {

/// A list of data rows. Copies share their elements, so sorting one sorts all (see Clone).
///
/// A default one is null, which differs from empty where a reply may leave a list out. A null list
/// reads as an empty one and becomes a real one on the first Add. Indices are checked, and a loop
/// keeps the list it began with alive and survives elements being added or removed.
template <class T>
class Array {
 public:
  using value_type = T;

  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(std::shared_ptr<std::vector<T>> items, size_t index)
        : items_(std::move(items)), index_(index) {}

    T& operator*() const { return items_->at(index_); }
    T* operator->() const { return &**this; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) { return {items_, index_++}; }
    bool operator==(const Iterator& other) const {
      return AtEnd() || other.AtEnd() ? AtEnd() == other.AtEnd() : index_ == other.index_;
    }

   private:
    bool AtEnd() const { return !items_ || index_ >= items_->size(); }

    std::shared_ptr<std::vector<T>> items_;
    size_t index_ = 0;
  };

  Array() = default;
  Array(std::nullptr_t) {}
  Array(std::vector<T> items) : items_(std::make_shared<std::vector<T>>(std::move(items))) {}
  Array(std::initializer_list<T> items) : Array(std::vector<T>(items)) {}
  static Array Empty() { return Array(std::vector<T>()); }

  bool IsNull() const { return !items_; }
  bool empty() const { return size() == 0; }
  int size() const { return items_ ? static_cast<int>(items_->size()) : 0; }
  Iterator begin() const { return {items_, 0}; }
  Iterator end() const { return {}; }
  T& front() const { return (*this)[0]; }
  T& back() const { return (*this)[size() - 1]; }
  T& operator[](std::ptrdiff_t index) const {
    if (index < 0 || index >= size()) ThrowIndexOutOfRange(index, size());
    return (*items_)[index];
  }

  /// The storage, for standard algorithms. Makes a null list empty.
  std::vector<T>& items() {
    if (!items_) items_ = std::make_shared<std::vector<T>>();
    return *items_;
  }
  std::vector<T> ToVector() const { return items_ ? *items_ : std::vector<T>(); }
  /// A list of its own with the same elements.
  Array Clone() const { return items_ ? Array(*items_) : Array(); }
  bool IsSameList(const Array& other) const { return items_ == other.items_; }

  void Add(T item) { items().push_back(std::move(item)); }
  void AddRange(const Array& others) {
    for (const T& item : others.ToVector()) Add(item);
  }
  void RemoveAt(int index) {
    if (index < 0 || index >= size()) ThrowIndexOutOfRange(index, size());
    items_->erase(items_->begin() + index);
  }
  template <class Predicate>
  int RemoveAll(Predicate matches) {
    return items_ ? static_cast<int>(std::erase_if(*items_, matches)) : 0;
  }
  void Clear() {
    if (items_) items_->clear();
  }
  /// Stable, in place.
  template <class Less>
  void Sort(Less less) const {
    if (items_) std::stable_sort(items_->begin(), items_->end(), less);
  }

  /// -1 when nothing matches.
  template <class Predicate>
  int FindIndex(Predicate matches) const {
    for (int i = 0; i < size(); ++i) {
      if (matches((*items_)[i])) return i;
    }
    return -1;
  }
  /// The first match, or a default (empty) value.
  template <class Predicate>
  T Find(Predicate matches) const {
    const int index = FindIndex(matches);
    return index < 0 ? T() : (*items_)[index];
  }
  /// Never null.
  template <class Predicate>
  Array FindAll(Predicate matches) const {
    Array found = Empty();
    for (const T& item : *this) {
      if (matches(item)) found.Add(item);
    }
    return found;
  }
  template <class Predicate>
  bool Any(Predicate matches) const {
    return FindIndex(matches) >= 0;
  }
  int IndexOf(const T& wanted) const {
    return FindIndex([&](const T& item) { return item == wanted; });
  }
  bool Contains(const T& wanted) const { return IndexOf(wanted) >= 0; }

 private:
  std::shared_ptr<std::vector<T>> items_;
};

}  // namespace engine
