#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "net/records/response_base.h"

// Searches over the rows of a record. A null array counts as empty and null rows are passed over.
namespace TAVRO::Network::Response {

/// Whether a field that carries an enumeration holds `value`.
template <class Enum>
  requires std::is_enum_v<Enum>
constexpr bool Holds(int field, Enum value) {
  return field == static_cast<int>(value);
}

/// For loops: `for (Row& row : EachRow(list))`.
template <class Row>
std::vector<std::reference_wrapper<Row>> EachRow(const Array<Shared<Row>>& rows) {
  std::vector<std::reference_wrapper<Row>> present;
  present.reserve(rows.size());
  for (const Shared<Row>& row : rows) {
    if (row) present.emplace_back(*row);
  }
  return present;
}

template <class Row, class Test>
Shared<Row> FindRow(const Array<Shared<Row>>& rows, Test test) {
  for (const Shared<Row>& row : rows) {
    if (row && test(*row)) return row;
  }
  return nullptr;
}

/// The first row whose field `key` equals `value`.
template <class Row, class Key, class Owner, class Value>
Shared<Row> FindRow(const Array<Shared<Row>>& rows, Key Owner::* key, const Value& value) {
  return FindRow(rows, [&](const Row& row) { return row.*key == static_cast<Key>(value); });
}

template <class Row, class... Query>
bool HasRow(const Array<Shared<Row>>& rows, const Query&... query) {
  return static_cast<bool>(FindRow(rows, query...));
}

/// The first answer of `search` that is not null, asking each row in turn.
template <class Row, class Search>
auto FindInRows(const Array<Shared<Row>>& rows, Search search) {
  using Found = std::invoke_result_t<Search, const Row&>;
  for (const Shared<Row>& row : rows) {
    if (!row) continue;
    if (Found found = search(*row)) return found;
  }
  return Found();
}

/// A new array, never null, of the rows that pass `test`.
template <class Row, class Test>
Array<Shared<Row>> SelectRows(const Array<Shared<Row>>& rows, Test test) {
  auto selected = Array<Shared<Row>>::Empty();
  for (const Shared<Row>& row : rows) {
    if (row && test(*row)) selected.Add(row);
  }
  return selected;
}

template <class Row, class Key, class Owner, class Value>
Array<Shared<Row>> SelectRows(const Array<Shared<Row>>& rows, Key Owner::* key,
                              const Value& value) {
  return SelectRows(rows, [&](const Row& row) { return row.*key == static_cast<Key>(value); });
}

template <class Row, class Test>
int CountRows(const Array<Shared<Row>>& rows, Test test) {
  int count = 0;
  for (const Shared<Row>& row : rows) {
    if (row && test(*row)) ++count;
  }
  return count;
}

/// Sorts in place by the field `key`. Equal rows keep their order, and null rows go first.
template <class Row, class Key, class Owner>
void SortRows(const Array<Shared<Row>>& rows, Key Owner::* key) {
  rows.Sort([key](const Shared<Row>& a, const Shared<Row>& b) {
    return b && (!a || (*a).*key < (*b).*key);
  });
}

}  // namespace TAVRO::Network::Response
