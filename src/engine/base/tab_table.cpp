/*
 * Splits text into lines and those at tabs; rows may differ in length, as "a\tb\nc" gives two
 * cells, then one.
 */
#include "engine/base/tab_table.h"

#include "engine/base/strings.h"

namespace engine {

std::vector<std::vector<std::string>> ReadTabTable(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : SplitLines(text)) rows.push_back(Split(line, '\t'));
  return rows;
}

}  // namespace engine
