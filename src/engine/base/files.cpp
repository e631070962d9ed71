#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <utility>

#include "engine/base/global.h"
#include "engine/base/log_append.h"

namespace engine {
namespace {

struct FileSystemState {
  std::mutex mutex;
  Path dataDir;
  std::function<bool(const Path&)> writeFault;
  std::function<bool(const Path&)> readFault;
};

/// Asked outside the lock, since a fault may itself ask where the data folder is.
bool IsFaultDue(std::function<bool(const Path&)> FileSystemState::*fault, const Path& file) {
  auto& state = Global<FileSystemState>();
  std::function<bool(const Path&)> shouldFail;
  {
    const std::lock_guard lock(state.mutex);
    shouldFail = state.*fault;
  }
  return shouldFail && shouldFail(file);
}

bool IsWriteFaultDue(const Path& file) { return IsFaultDue(&FileSystemState::writeFault, file); }
bool IsReadFaultDue(const Path& file) { return IsFaultDue(&FileSystemState::readFault, file); }

Path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Path(xdg) / "tavro";
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / ".local/share/tavro";
}

}  // namespace

std::optional<std::string> ReadFile(const Path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadFile(const Path& file, int& error) {
  error = IsReadFaultDue(file) ? EACCES : 0;
  const int descriptor = error != 0 ? -1 : open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    if (error == 0) error = errno;
    return std::nullopt;
  }
  std::string bytes;
  char buffer[1 << 14];
  ssize_t count = 0;
  while ((count = TEMP_FAILURE_RETRY(read(descriptor, buffer, sizeof buffer))) > 0) {
    bytes.append(buffer, count);
  }
  error = count < 0 ? errno : 0;
  close(descriptor);
  if (error != 0) return std::nullopt;
  return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
  FileWriter writer(file);
  writer.Append(bytes);
  writer.Commit();
}

namespace {

[[noreturn]] void FailToWrite(const Path& file, int code) {
  throw FileError(
      fmt::format("cannot write {}: {}", file.string(), std::generic_category().message(code)),
      code);
}

}  // namespace

namespace {

/// An append's file, opened and locked against other appenders, with what it held before.
class AppendTarget {
 public:
  explicit AppendTarget(const Path& file) : file_(file) {
    constexpr mode_t kPrivateFile = 0600;
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CLOEXEC;
    // Made here only when no one else makes it meanwhile, so that a failure removes only this
    // append's own file.
    for (int attempt = 0; descriptor_ < 0 && attempt < 2; ++attempt) {
      descriptor_ = open(file.c_str(), kFlags);
      if (descriptor_ >= 0 || errno != ENOENT) break;
      descriptor_ = open(file.c_str(), kFlags | O_CREAT | O_EXCL, kPrivateFile);
      created_ = descriptor_ >= 0;
      if (descriptor_ < 0 && errno != EEXIST) break;
    }
    if (descriptor_ < 0) FailToWrite(file, errno);
    // Unlocked when the descriptor closes. Appenders that do not lock are not held back, and a
    // failure to lock only loses that guard.
    flock(descriptor_, LOCK_EX);
    oldLength_ = lseek(descriptor_, 0, SEEK_END);
    if (oldLength_ < 0) Undo(errno);
  }
  AppendTarget(const AppendTarget&) = delete;
  ~AppendTarget() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  void Write(std::string_view bytes, bool faulty) {
    // An injected fault stops part-way, as a disk that fills up during the record does.
    if (faulty) bytes = bytes.substr(0, bytes.size() / 2);
    while (!bytes.empty()) {
      const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
      if (written < 0) Undo(errno);
      bytes.remove_prefix(written);
    }
    if (faulty) Undo(ENOSPC);
  }

  void Close() {
    // A network or quota file system may report a failed write only here.
    const int closed = close(std::exchange(descriptor_, -1));
    if (closed != 0) Undo(errno);
  }

 private:
  /// Cuts the file back to what it held, or removes the one this append made, so that a failed
  /// append leaves no part of its record for the next one to run on from; then throws.
  [[noreturn]] void Undo(int code) {
    // Nothing more can be done when the cut fails too: the caller learns of the first failure.
    if (created_) {
      unlink(file_.c_str());
    } else if (oldLength_ >= 0 && descriptor_ >= 0) {
      [[maybe_unused]] const int cut = ftruncate(descriptor_, oldLength_);
    } else if (oldLength_ >= 0) {
      [[maybe_unused]] const int cut = truncate(file_.c_str(), oldLength_);
    }
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
    FailToWrite(file_, code);
  }

  const Path& file_;
  int descriptor_ = -1;
  off_t oldLength_ = -1;
  bool created_ = false;
};

void Append(const Path& file, std::string_view bytes, bool faulty) {
  AppendTarget target(file);
  target.Write(bytes, faulty);
  target.Close();
}

}  // namespace

void AppendFile(const Path& file, std::string_view bytes) {
  Append(file, bytes, IsWriteFaultDue(file));
}

void AppendLog(const Path& file, std::string_view bytes) { Append(file, bytes, false); }

namespace {

/// What a writer adds to its file's name until it commits.
constexpr std::string_view kTemporaryMark = ".part-";

}  // namespace

FileWriter::FileWriter(Path file)
    : file_(std::move(file)), temporary_(file_.string() + std::string(kTemporaryMark) + "XXXXXX") {
  try {
    CreatePrivateFolders(file_.parent_path());
  } catch (const FileError&) {
    // A folder that cannot be made shows in the next call, which names the file.
  }
  // Made 0600, whatever the umask.
  descriptor_ = mkostemp(temporary_.data(), O_CLOEXEC);
  if (descriptor_ < 0) Fail();
}

int RemoveLeftoverTemporaries(const Path& folder, std::chrono::seconds age) {
  const auto before = std::filesystem::file_time_type::clock::now() - age;
  int removed = 0;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // One file that cannot be looked at ends nothing but its own turn.
    std::error_code skip;
    if (name.find(kTemporaryMark) == std::string::npos || !entry->is_regular_file(skip)) continue;
    const auto touched = entry->last_write_time(skip);
    if (!skip && touched < before && std::filesystem::remove(entry->path(), skip)) ++removed;
  }
  return removed;
}

FileWriter::~FileWriter() {
  close(descriptor_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void FileWriter::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail();
    if (written > 0) bytes.remove_prefix(written);
  }
}

void FileWriter::Commit() {
  if (IsWriteFaultDue(file_)) {
    errno = ENOSPC;
    Fail();
  }
  if (fsync(descriptor_) != 0 || rename(temporary_.c_str(), file_.c_str()) != 0) Fail();
  temporary_.clear();
}

void FileWriter::Fail() const { FailToWrite(file_, errno); }

void SetWriteFault(std::function<bool(const Path&)> shouldFail) {
  auto& state = Global<FileSystemState>();
  const std::lock_guard lock(state.mutex);
  state.writeFault = std::move(shouldFail);
}

void SetReadFault(std::function<bool(const Path&)> shouldFail) {
  auto& state = Global<FileSystemState>();
  const std::lock_guard lock(state.mutex);
  state.readFault = std::move(shouldFail);
}

bool IsSafeRelativePath(std::string_view name) {
  const Path path(name);
  return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
         std::none_of(path.begin(), path.end(), [](const Path& part) { return part == ".."; });
}

void CreatePrivateFolders(const Path& folder) {
  constexpr mode_t kPrivateFolder = 0700;
  if (folder.empty()) return;
  std::error_code ignored;
  if (std::filesystem::is_directory(folder, ignored)) return;
  if (folder.has_parent_path() && folder.parent_path() != folder) {
    CreatePrivateFolders(folder.parent_path());
  }
  if (mkdir(folder.c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
    const int code = errno;
    throw FileError(fmt::format("cannot make the folder {}: {}", folder.string(),
                                std::generic_category().message(code)),
                    code);
  }
}

void MakeFilesPrivate(const Path& folder) {
  constexpr mode_t kOthersShut = 077;
  umask(kOthersShut);
  std::error_code ignored;  // A folder that cannot be made or changed shows at its first write.
  try {
    CreatePrivateFolders(folder);
  } catch (const FileError&) {
  }
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, ignored);
}

Path DataDir() {
  auto& state = Global<FileSystemState>();
  const std::lock_guard lock(state.mutex);
  return state.dataDir.empty() ? DefaultDataDir() : state.dataDir;
}

void SetDataDir(const Path& folder) {
  auto& state = Global<FileSystemState>();
  const std::lock_guard lock(state.mutex);
  state.dataDir = std::filesystem::absolute(folder);
}

Path ProgramDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Path ProjectDir() {
  for (Path folder = ProgramDir(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (exists(folder / "config/settings.ini")) return folder;
  }
  throw FileError("config/settings.ini was not found above the program; start the game with ./run");
}

Path PackedDir() { return ProgramDir() / "packed"; }

}  // namespace engine
