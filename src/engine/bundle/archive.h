#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

struct zip;
struct zip_file;

namespace engine {

// The file format of bundles: named entries in an uncompressed ZIP. Safe on any thread.
class Archive : public std::enable_shared_from_this<Archive> {
 public:
  // One entry read piece by piece, for what is too large to hold whole. It keeps the archive open.
  class EntryReader {
   public:
    EntryReader(std::shared_ptr<const Archive> archive, zip_file* file, size_t size);
    ~EntryReader();
    EntryReader(const EntryReader&) = delete;
    EntryReader& operator=(const EntryReader&) = delete;

    // Fills `into` but at the end, where it returns 0. Throws when the entry cannot be read.
    size_t Read(std::span<char> into);
    size_t size() const { return size_; }

   private:
    std::shared_ptr<const Archive> archive_;
    zip_file* file_;
    size_t size_;
  };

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
  std::unique_ptr<EntryReader> OpenEntry(const std::string& name) const;

 private:
  zip* handle_;
  mutable std::mutex mutex_;
  std::vector<std::string> names_;
};

}  // namespace engine
