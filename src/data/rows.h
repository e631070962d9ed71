#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

#include "engine/base/array.h"
#include "engine/base/date_time.h"
#include "engine/base/shared.h"

namespace TAVRO::Network::Response {}

/// The stores: what the server has said about the player, held for the whole game to read.
///
/// A store is a class of static functions, used on the main thread only. It is fed by the cache
/// step of a server record and shares that record's rows, so a local echo (an item spent, a part
/// played) shows everywhere until the next record replaces the row. Queries hand out the stored
/// entries themselves; a lookup that finds nothing gives null, a list query an empty list.
namespace TAVRO::Data {

namespace Response = Network::Response;
using engine::Array;
using engine::DateTime;
using engine::MakeShared;
using engine::Shared;

template <class T>
using Rows = std::vector<Shared<T>>;

/// The first entry that passes `test`, or null. Null entries are passed over.
template <class Range, class Test>
std::ranges::range_value_t<Range> FindFirst(const Range& rows, Test test) {
  for (const auto& row : rows) {
    if (row && std::invoke(test, *row)) return row;
  }
  return nullptr;
}

/// The first entry whose `field` (a member or a getter) equals `value`, or null.
template <class Range, class Field, class Value>
std::ranges::range_value_t<Range> FindFirst(const Range& rows, Field field, const Value& value) {
  return FindFirst(rows, [&](auto& row) { return std::invoke(field, row) == value; });
}

/// The entries that pass `test`, in order. Null entries are passed over.
template <class Range, class Test>
std::vector<std::ranges::range_value_t<Range>> FilterRows(const Range& rows, Test test) {
  std::vector<std::ranges::range_value_t<Range>> passed;
  for (const auto& row : rows) {
    if (row && std::invoke(test, *row)) passed.push_back(row);
  }
  return passed;
}

/// The rows of a record without its null ones.
template <class Range>
auto NonNullRows(const Range& rows) {
  return FilterRows(rows, [](const auto&) { return true; });
}

/// A new `Entry` around each row.
template <class Entry, class Range>
Rows<Entry> WrapRows(const Range& rows) {
  Rows<Entry> entries;
  for (const auto& row : NonNullRows(rows)) entries.push_back(MakeShared<Entry>(row));
  return entries;
}

/// Sorts ascending; entries with equal keys keep their order.
template <class T, class Key>
void SortBy(Rows<T>& rows, Key key) {
  std::ranges::stable_sort(rows, {}, [&](const Shared<T>& row) { return std::invoke(key, *row); });
}

/// A field of a row that may be missing.
template <class Row, class Owner, class T>
T FieldOf(const Shared<Row>& row, T Owner::* field, std::type_identity_t<T> fallback = {}) {
  return row ? (*row).*field : fallback;
}

/// A date of a row that may be missing, in which case it is the earliest date.
template <class Row>
DateTime DateOf(const Shared<Row>& row, DateTime (Row::*date)() const) {
  return row ? ((*row).*date)() : DateTime::MinValue();
}

/// A master row that is looked up on first use and then kept, even across a master-data reload.
template <class Row>
class CachedRow {
 public:
  template <class Lookup>
  const Shared<Row>& Get(Lookup lookup) const {
    if (!row_) row_ = lookup();
    return row_;
  }
  void Forget() { row_ = nullptr; }

 private:
  mutable Shared<Row> row_;
};

/// The base of an entry that wraps one server row. Without a row its getters give neutral values.
template <class R>
struct RowView {
  using Row = R;
  explicit RowView(Shared<Row> row = nullptr) : Data(std::move(row)) {}
  Shared<Row> Data;
};

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

}  // namespace TAVRO::Data
