// Any thread may use these.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

using Path = std::filesystem::path;

class FileError : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// Nothing when the file is missing or unreadable.
std::optional<std::string> ReadFile(const Path& file);

/// Makes the folders, then writes, syncs and renames: a crash leaves the old or the new file.
/// Throws FileError.
void WriteFile(const Path& file, std::string_view bytes);

/// WriteFile in pieces. Nothing appears at `file` before Commit. Every call throws FileError.
class FileWriter {
 public:
  explicit FileWriter(Path file);
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void Append(std::string_view bytes);
  void Commit();

 private:
  [[noreturn]] void Fail() const;

  Path file_;
  std::string temporary_;
  int descriptor_ = -1;
};

/// Makes each write for which `shouldFail` answers true fail as on a full disk, for tests.
void SetWriteFault(std::function<bool(const Path&)> shouldFail);

/// False for a name that is empty, absolute or climbs with "..". Test every name that comes from
/// outside before it becomes part of a path.
bool IsSafeRelativePath(std::string_view name);

/// Where saves and caches live: $XDG_DATA_HOME/tavro unless SetDataDir chose another folder.
Path DataDir();
void SetDataDir(const Path& folder);
/// The folder of the running program.
Path ProgramDir();
/// The folder that holds assets/ and config/, found above the running program.
Path ProjectDir();
/// The pack tool's output, beside the running program.
Path PackedDir();

}  // namespace engine
