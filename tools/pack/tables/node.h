#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/pack/languages.h"
#include "tools/pack/source_tree.h"

namespace pack {

// A value of a source table, whether it was written as cells or as JSON.
struct Node {
  enum class Shape { Scalar, List, Record };

  // Makes the member when it is missing. A key of digits is an index, and makes this a list.
  Node& Member(const std::string& key, const Location& at);
  // Stores a value under a key such as "reward.0.name:ja".
  void Put(const std::string& path, Node value);
  // The text of a scalar in one of kLanguages, or else in English.
  const std::string& Text(size_t language) const;

  Location where;
  Shape shape = Shape::Record;
  std::array<std::string, kLanguages.size()> texts;
  bool isQuoted = false;          // A text, even when it reads as a number.
  std::vector<std::string> keys;  // Of a record, beside `children`.
  std::vector<Node> children;
};

bool IsJson(const std::string& text);

// Reads a ".tsv" or ".json" file as a table: a record whose "list" holds the rows.
Node ReadTable(const SourceFile& file);

}  // namespace pack
