/*
 * Writes to a partial file beside the target and renames it over the target, so a failed write
 * leaves the old file as it was.
 */
#include "tools/pack/disk.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace pack {

void Store(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  const std::string partial = fmt::format("{}.{}.partial", path.native(), gettid());
  std::ofstream file(partial, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the stream, so a full disk is noticed before the rename.
  file.close();
  if (!file) {
    std::filesystem::remove(partial);
    throw std::runtime_error(fmt::format("cannot write {}", path.native()));
  }
  std::filesystem::rename(partial, path);
}

}  // namespace pack
