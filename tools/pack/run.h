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
  // When set, a run with no error writes this file last, and beside it the same name with ".d":
  // a list of every file and folder that the run read or keeps, in the form of a make rule, from
  // which a build tells when to run it again. A run with errors removes both.
  std::filesystem::path stamp;
};

struct Report {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  int written = 0;  // Files; 0 when nothing changed.
};

// Brings the output folder up to date with the sources.
Report Run(const Options& options);

}  // namespace pack
