/*
 * Lists the project's source files and the folders that hold them, without reading any contents.
 * ScanSources calls ScanFolder for one top folder after another, each call adding to the same
 * SourceTree, and sorts the files at the end. A SourceFile reads its bytes or works out its names
 * from the stored paths when asked.
 */
#include "tools/pack/source_tree.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/base/files.h"

namespace pack {
namespace {

// Outside code, the first two folders go: "sample/shop/images/A.svg" becomes "images/A.svg". With
// no feature folder only the first goes, so "sample/a.txt" becomes "a.txt".
std::string AddressOf(Origin origin, const std::string& path) {
  if (origin == Origin::Code) return path;
  const size_t feature = path.find('/') + 1;
  const size_t below = path.find('/', feature);
  return path.substr(below == std::string::npos ? feature : below + 1);
}

void ScanFolder(const std::filesystem::path& root, std::string_view folder, Origin origin,
                SourceTree& tree) {
  const std::filesystem::path top = root / folder;
  if (!std::filesystem::is_directory(top)) return;
  tree.folders.push_back(top);
  // Counts the separator after the root too, so "/p/src/a.cpp" under "/p" is cut to "src/a.cpp".
  const size_t rootLength = top.native().size() - folder.size();
  for (auto entry = std::filesystem::recursive_directory_iterator(top);
       entry != std::filesystem::recursive_directory_iterator(); ++entry) {
    if (entry->path().filename().native().starts_with('.')) {
      // Skipping the entry alone would still let the walk go down into a hidden folder.
      entry.disable_recursion_pending();
      continue;
    }
    const std::string path = entry->path().native().substr(rootLength);
    struct stat status;
    if (stat(entry->path().c_str(), &status) != 0) continue;
    if (S_ISDIR(status.st_mode)) tree.folders.push_back(entry->path());
    if (!S_ISREG(status.st_mode)) continue;
    const int64_t modified = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec;
    tree.files.push_back(
        {origin, path, AddressOf(origin, path), entry->path(), status.st_size, modified});
  }
}

}  // namespace

std::string SourceFile::Read() const {
  std::optional<std::string> bytes = engine::ReadFile(absolute);
  if (!bytes) throw SourceError(At(), "cannot be read");
  return std::move(*bytes);
}

std::string_view SourceFile::name() const {
  return std::string_view(path).substr(path.rfind('/') + 1);
}

std::string SourceFile::AddressAs(std::string_view extension) const {
  return address.substr(0, address.rfind('.')).append(extension);
}

SourceTree ScanSources(const std::filesystem::path& root) {
  SourceTree tree{.folders = {root}};
  ScanFolder(root, "assets", Origin::Assets, tree);
  ScanFolder(root, "sample", Origin::Sample, tree);
  for (const char* folder : {"config", "src", "tools"})
    ScanFolder(root, folder, Origin::Code, tree);
  // Directory iteration promises no order, so without the sort it could differ between machines.
  std::ranges::sort(tree.files, {}, &SourceFile::path);
  return tree;
}

int LineAt(std::string_view text, size_t offset) {
  int line = 1;
  // A newline belongs to the line it ends. When none is left, npos is above the offset and ends
  // the loop.
  for (size_t at = text.find('\n'); at < offset; at = text.find('\n', at + 1)) ++line;
  return line;
}

}  // namespace pack
