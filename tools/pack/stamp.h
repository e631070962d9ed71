// What tells a build that the packed folder is up to date, so that it need not run the pack tool
// to find out.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/pack/source_tree.h"

namespace pack {

// Writes `stamp`.d, naming every file and folder of `tree` and every file `kept`, and then
// `stamp`, which is so newer than all of them. Throws.
void WriteStamp(const std::filesystem::path& stamp, const SourceTree& tree,
                const std::vector<std::filesystem::path>& kept);
void RemoveStamp(const std::filesystem::path& stamp);

// `stamp`.d
std::filesystem::path DependencyListOf(const std::filesystem::path& stamp);

}  // namespace pack
