/*
 * Writes and removes a stamp together with a make rule that lists what the stamp depends on.
 * WriteStamp builds the whole rule in memory and stores it before touching the stamp, so a rule
 * that fails to store does not leave a fresh stamp behind.
 */
#include "tools/pack/stamp.h"

#include "tools/pack/disk.h"

namespace pack {
namespace {

// In a make rule a space, '#' and '$' have meanings of their own.
void AppendEscaped(std::string& rule, const std::string& path) {
  for (const char c : path) {
    if (c == ' ' || c == '#') rule += '\\';
    if (c == '$') rule += '$';
    rule += c;
  }
}

void AppendDependency(std::string& rule, const std::filesystem::path& path) {
  rule += " \\\n  ";
  AppendEscaped(rule, path.native());
}

}  // namespace

std::filesystem::path DependencyListOf(const std::filesystem::path& stamp) {
  return std::filesystem::path(stamp).concat(".d");
}

void WriteStamp(const std::filesystem::path& stamp, const SourceTree& tree,
                const std::vector<std::filesystem::path>& kept) {
  std::string rule;
  AppendEscaped(rule, stamp.native());
  rule += ':';
  for (const std::filesystem::path& folder : tree.folders) AppendDependency(rule, folder);
  for (const SourceFile& file : tree.files) AppendDependency(rule, file.absolute);
  for (const std::filesystem::path& file : kept) AppendDependency(rule, file);
  rule += '\n';
  Store(DependencyListOf(stamp), rule);
  Store(stamp, "");
}

void RemoveStamp(const std::filesystem::path& stamp) {
  // The stamp goes first, so that a failure on the list still leaves the build without a stamp. A
  // file that is already gone is no error.
  std::filesystem::remove(stamp);
  std::filesystem::remove(DependencyListOf(stamp));
}

}  // namespace pack
