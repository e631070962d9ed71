/*
 * Turns the text of a source file into a header and rows of equal width. Each line is checked as
 * UTF-8, split at its tabs and only then unescaped, so an escaped tab stays inside its cell. The
 * first line that is neither blank nor a comment names the columns, and later ones become rows.
 * Lookups by column name rely on that equal width.
 */
#include "tools/pack/tsv.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <algorithm>
#include <set>

namespace pack {
namespace {

// The two constants pair up by position. In `a\nb` the slash is at 1 and `n` at 0 in `kEscapes`,
// which adds "a" and a line break and leaves "b". An unknown escape keeps its backslash, as does a
// lone one at the end.
std::string Unescape(std::string_view cell) {
  constexpr std::string_view kEscapes = "nt\\";
  constexpr std::string_view kMeanings = "\n\t\\";
  std::string text;
  for (size_t slash; (slash = cell.find('\\')) != cell.npos && slash + 1 < cell.size();) {
    const size_t escape = kEscapes.find(cell[slash + 1]);
    text += cell.substr(0, slash);
    text += escape == cell.npos ? cell.substr(slash, 2) : kMeanings.substr(escape, 1);
    cell.remove_prefix(slash + 2);
  }
  return text.append(cell);
}

// Tabs at the end of a line add no cells.
std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  // On a line of tabs alone the search gives npos, and adding 1 wraps it to 0, which leaves no
  // cells.
  line = line.substr(0, line.find_last_not_of("\t\r") + 1);
  for (size_t start = 0; start < line.size();) {
    const size_t end = std::min(line.find('\t', start), line.size());
    cells.push_back(Unescape(line.substr(start, end - start)));
    start = end + 1;
  }
  return cells;
}

}  // namespace

Tsv::Tsv(const SourceFile& file) : header_(file.At()) {
  const std::string text = file.Read();
  int number = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = std::string_view(text).substr(start, end - start);
    // Counted before any line is skipped, so blank lines and comments keep the numbers in errors
    // true to the file.
    const Location where = file.At(++number);
    start = end + 1;
    if (!simdjson::validate_utf8(line)) throw SourceError(where, "the line is not UTF-8");
    std::vector<std::string> cells = SplitCells(line);
    if (cells.empty() || line.starts_with('#')) continue;

    if (columns_.empty()) {
      if (std::set(cells.begin(), cells.end()).size() != cells.size()) {
        throw SourceError(where, "two columns have the same name");
      }
      header_ = where;
      columns_ = std::move(cells);
    } else if (cells.size() > columns_.size()) {
      throw SourceError(where,
                        fmt::format("{} cells under {} columns", cells.size(), columns_.size()));
    } else {
      // Fills up the cells lost with the trailing tabs; `Cell` indexes the row by column without a
      // check.
      cells.resize(columns_.size());
      rows_.push_back({where, std::move(cells)});
    }
  }
}

std::string Tsv::Cell(const Row& row, std::string_view column) const {
  const auto found = std::ranges::find(columns_, column);
  return found == columns_.end() ? "" : row.cells[found - columns_.begin()];
}

std::string Tsv::Required(const Row& row, std::string_view column) const {
  std::string cell = Cell(row, column);
  if (cell.empty()) throw SourceError(row.where, fmt::format("the row has no \"{}\"", column));
  return cell;
}

bool IsTableOf(const SourceFile& file, std::string_view kind) {
  if (!file.path.ends_with(".tsv") || file.address.starts_with("master/")) return false;
  // The added dot lets "references.tsv" match as "cards.references.tsv" does, while
  // "myreferences.tsv" does not.
  return fmt::format(".{}", file.name()).ends_with(fmt::format(".{}.tsv", kind));
}

}  // namespace pack
