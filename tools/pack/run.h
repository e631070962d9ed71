#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

// The user's cache folder for packing; "pack-cache" in the working folder when there is no home.
std::filesystem::path DefaultCacheFolder();

struct Options {
  std::filesystem::path source;  // The folder that holds assets/ and sample/.
  std::filesystem::path output;
  std::filesystem::path cache = DefaultCacheFolder();
};

struct Report {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  int written = 0;  // Files; 0 when nothing changed.
};

// Brings the output folder up to date with the sources.
Report Run(const Options& options);

}  // namespace pack
