#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace engine {

// The file format of bundles: named entries in an uncompressed ZIP. Safe on any thread.
class Archive {
 public:
  // The same entries always give the same bytes.
  static std::string Build(const std::map<std::string, std::string>& entries);

  // Checks every entry against its checksum, which takes a while. Null for a file that is missing
  // or damaged. The file may be deleted or replaced while it is open.
  static std::shared_ptr<Archive> Open(const std::filesystem::path& path);

  explicit Archive(zip* handle) : handle_(handle) {}
  ~Archive();

  const std::vector<std::string>& names() const { return names_; }
  bool Contains(const std::string& name) const;
  // Throws when there is no such entry.
  std::string Read(const std::string& name) const;

 private:
  zip* handle_;
  mutable std::mutex mutex_;
  std::vector<std::string> names_;
};

}  // namespace engine
