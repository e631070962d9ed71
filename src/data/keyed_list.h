#pragma once

#include <unordered_map>

#include "data/rows.h"

namespace TAVRO::Data {

/// A store's entries: one per id, in order of first arrival, found by id in constant time.
template <class T>
class KeyedList {
 public:
  Shared<T> Find(int id) const {
    const auto found = byId_.find(id);
    return found != byId_.end() ? found->second : nullptr;
  }

  /// Takes the place of the entry with that id, or goes to the end.
  void Put(int id, Shared<T> entry) {
    Shared<T>& held = byId_[id];
    (held ? *std::ranges::find(entries_, held) : entries_.emplace_back()) = entry;
    held = std::move(entry);
  }

  /// Puts each row of a record under its `id` member.
  template <class Range, class Id>
  void PutAll(const Range& rows, Id id) {
    for (const auto& row : NonNullRows(rows)) Put(std::invoke(id, *row), row);
  }

  /// For entries that wrap a row in `Data` and keep their identity: the entry with that id takes
  /// the row, and is made first if need be.
  template <class Row>
  Shared<T> Upsert(int id, const Shared<Row>& row) {
    Shared<T> entry = Find(id);
    if (!entry) Put(id, entry = MakeShared<T>());
    entry->Data = row;
    return entry;
  }

  template <class Range, class Id>
  void UpsertAll(const Range& rows, Id id) {
    for (const auto& row : NonNullRows(rows)) Upsert(std::invoke(id, *row), row);
  }

  template <class Test>
  void RemoveIf(Test test) {
    std::erase_if(entries_, [&](const Shared<T>& entry) { return test(*entry); });
    std::erase_if(byId_, [&](const auto& pair) { return test(*pair.second); });
  }

  /// `entries` must be the held entries in another order.
  void Reorder(Rows<T> entries) { entries_ = std::move(entries); }
  void Clear() { *this = {}; }

  const Rows<T>& All() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  Rows<T> entries_;
  std::unordered_map<int, Shared<T>> byId_;
};

}  // namespace TAVRO::Data
