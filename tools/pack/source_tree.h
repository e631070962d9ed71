#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/diagnostics.h"

namespace pack {

enum class Origin {
  Assets,  // Built into the game.
  Sample,  // Served to it.
  Code,    // src/, tools/ and config/.
};

struct SourceFile {
  Origin origin;
  std::string path;     // From the project's root: "sample/shop/images/Banner/Sale.svg".
  std::string address;  // From the feature's folder: "images/Banner/Sale.svg".
  std::filesystem::path absolute;
  int64_t size = 0;
  int64_t modified = 0;

  std::string Read() const;
  Location At(int line = 0) const { return {path, line}; }
  // "Sale.svg"
  std::string_view name() const;
  // The address with another ending in place of the last dot and what follows it.
  std::string AddressAs(std::string_view extension) const;
};

struct SourceTree {
  // Every file that a run may depend on, ordered by path. Hidden files are left out.
  std::vector<SourceFile> files;
  // The folders that were looked through, the root's among them: their listings change when a
  // file is added or taken away.
  std::vector<std::filesystem::path> folders;
};

SourceTree ScanSources(const std::filesystem::path& root);

// The line, counted from 1, on which a byte of `text` lies.
int LineAt(std::string_view text, size_t offset);

}  // namespace pack
