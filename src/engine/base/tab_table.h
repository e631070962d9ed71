#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Tab-separated text as rows of cells: one row a line, whether lines end in LF, CR or CR LF, and
/// a final line end adds no row; cells split at every tab, with nothing quoted or trimmed. An empty
/// line is a row of one empty cell.
std::vector<std::vector<std::string>> ReadTabTable(std::string_view text);

}  // namespace engine
