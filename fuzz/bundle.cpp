// A bundle file as it lies in the cache: opened, checked and read entry by entry.
#include <unistd.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/bundle/archive.h"
#include "fuzz/fuzz_input.h"

namespace {

void Read(std::string_view input) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tavro-fuzz-bundle-" + std::to_string(getpid()));
  // The runs leave nothing behind, however they end.
  struct Removal {
    ~Removal() { std::filesystem::remove(file); }
  } removal;
  engine::WriteFile(file, input);
  const auto archive = engine::Archive::Open(file);
  if (!archive) return;
  for (const std::string& name : archive->names()) archive->Read(name);
}

}  // namespace

FUZZ_TARGET("bundle", Read)
