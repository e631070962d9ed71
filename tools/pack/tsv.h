#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/source_tree.h"

namespace pack {

// A source table: a line of column names, then rows. Throws SourceError when malformed.
class Tsv {
 public:
  struct Row {
    Location where;
    std::vector<std::string> cells;  // One for each column, with escapes resolved.
  };

  explicit Tsv(const SourceFile& file);

  const std::vector<std::string>& columns() const { return columns_; }
  const std::vector<Row>& rows() const { return rows_; }
  const Location& header() const { return header_; }

  // Empty when the table has no such column.
  std::string Cell(const Row& row, std::string_view column) const;
  // Throws when the cell is empty.
  std::string Required(const Row& row, std::string_view column) const;

 private:
  Location header_;
  std::vector<std::string> columns_;
  std::vector<Row> rows_;
};

// Whether `file` is named "<kind>.tsv" or "<topic>.<kind>.tsv".
bool IsTableOf(const SourceFile& file, std::string_view kind);

}  // namespace pack
