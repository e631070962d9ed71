// Any thread may use these.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

using Path = std::filesystem::path;

class FileError : public std::runtime_error {
 public:
  /// `code` is the errno of the failure, 0 when there is none.
  explicit FileError(const std::string& message, int code = 0)
      : runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

/// Nothing when the file is missing or unreadable.
std::optional<std::string> ReadFile(const Path& file);
/// The same, with the errno of a failure in `error` (0 on success).
std::optional<std::string> ReadFile(const Path& file, int& error);

/// Makes the folders, then writes, syncs and renames: a crash leaves the old or the new file.
/// The file is for its user alone (0600), as are the folders it makes (0700). Throws FileError.
void WriteFile(const Path& file, std::string_view bytes);

/// Adds to the end of the file, made for its user alone (0600) when missing, and closes it: for
/// logs that only grow. Throws FileError with the errno of the failure, a full disk included.
void AppendFile(const Path& file, std::string_view bytes);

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

/// Removes below `folder` what writers killed mid-write left: temporaries last touched more than
/// `age` ago, which no writer of this process or another is still filling. Returns how many.
int RemoveLeftoverTemporaries(const Path& folder, std::chrono::seconds age);

/// Makes each write for which `shouldFail` answers true fail as on a full disk, for tests.
void SetWriteFault(std::function<bool(const Path&)> shouldFail);
/// Makes each ReadFile with an errno for which `shouldFail` answers true fail as on a file this
/// user may not read, for tests (which may run as a user whom no permission stops).
void SetReadFault(std::function<bool(const Path&)> shouldFail);

/// False for a name that is empty, absolute or climbs with "..". Test every name that comes from
/// outside before it becomes part of a path.
bool IsSafeRelativePath(std::string_view name);

/// Makes each missing folder of the path for its user alone (0700). Throws FileError.
void CreatePrivateFolders(const Path& folder);

/// From now on, what this process creates is for its user alone, and `folder`, made when missing,
/// is closed to everyone else. For the game's own data folder, which holds the sign-in and the
/// local accounts; never for a folder that others may share.
void MakeFilesPrivate(const Path& folder);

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
