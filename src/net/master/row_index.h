#pragma once

#include <algorithm>
#include <any>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// Finds the first row with a given key, in a time that does not grow with the table.
///
/// An index is built on the first search of each array by each field, and again when the array has
/// been replaced, resized or reordered. A row's key must not change. For one thread only.
class RowIndex {
 public:
  template <class Row, class Key, class Owner>
  Shared<Row> Find(const Array<Shared<Row>>& rows, Key Owner::* key,
                   const std::type_identity_t<Key>& value) const {
    return Search(
        rows, key, value, [&](const Row& row, auto add) { add(row.*key); },
        [&](const Row& row) { return row.*key == value; });
  }

  /// The first row that has such a row among its `children`.
  template <class Row, class Child, class Key>
  Shared<Row> FindParent(const Array<Shared<Row>>& rows, Array<Shared<Child>> Row::* children,
                         Key Child::* key, const std::type_identity_t<Key>& value) const {
    const auto keysOf = [&](const Row& row, auto add) {
      for (const Shared<Child>& child : row.*children) {
        if (child) add((*child).*key);
      }
    };
    const auto matches = [&](const Row& row) {
      return static_cast<bool>(Find(row.*children, key, value));
    };
    return Search(rows, key, value, keysOf, matches);
  }

  /// The first such row among the `children` of all rows.
  template <class Row, class Child, class Key>
  Shared<Child> FindChild(const Array<Shared<Row>>& rows, Array<Shared<Child>> Row::* children,
                          Key Child::* key, const std::type_identity_t<Key>& value) const {
    const Shared<Row> parent = FindParent(rows, children, key, value);
    return parent ? Find((*parent).*children, key, value) : Shared<Child>();
  }

 private:
  template <class Row, class Key, class Owner>
  struct Index {
    Key Owner::* field;
    Array<Shared<Row>> rows;  ///< Held, so that no later array can be mistaken for this one.
    int size = 0;
    std::unordered_map<Key, std::vector<int>> positions;
  };

  template <class Row, class Key, class Owner>
  Index<Row, Key, Owner>& IndexOf(const Array<Shared<Row>>& rows, Key Owner::* field) const {
    using Wanted = Index<Row, Key, Owner>;
    std::vector<std::any>& indexes = indexes_[&rows];
    for (std::any& held : indexes) {
      Wanted* index = std::any_cast<Wanted>(&held);
      if (index && index->field == field) return *index;
    }
    return indexes.emplace_back().emplace<Wanted>(Wanted{field, {}, 0, {}});
  }

  template <class Row, class Key, class Owner, class KeysOf, class Matches>
  Shared<Row> Search(const Array<Shared<Row>>& rows, Key Owner::* field, const Key& value,
                     KeysOf keysOf, Matches matches) const {
    if (rows.empty()) return nullptr;
    const int size = rows.size();
    auto& index = IndexOf(rows, field);
    const auto rebuild = [&] {
      index = {field, rows, size, {}};
      for (int i = 0; i < size; ++i) {
        if (rows[i]) keysOf(*rows[i], [&](const Key& key) { index.positions[key].push_back(i); });
      }
    };
    if (index.size != size || !index.rows.IsSameList(rows)) rebuild();

    auto found = index.positions.find(value);
    if (found == index.positions.end()) return nullptr;
    // Sorting adds no rows with this key, so if they are all still in place the first is the first.
    const auto inPlace = [&](int i) { return rows[i] && matches(*rows[i]); };
    if (!std::ranges::all_of(found->second, inPlace)) {
      rebuild();
      found = index.positions.find(value);
      if (found == index.positions.end()) return nullptr;
    }
    return rows[found->second.front()];
  }

  /// By the address of the array field.
  mutable std::unordered_map<const void*, std::vector<std::any>> indexes_;
};

}  // namespace TAVRO::Network::Response
