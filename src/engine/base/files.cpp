#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <mutex>

#include "engine/base/global.h"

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

void AppendFile(const Path& file, std::string_view bytes) {
  if (IsWriteFaultDue(file)) FailToWrite(file, ENOSPC);
  constexpr mode_t kPrivateFile = 0600;
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kPrivateFile);
  if (descriptor < 0) FailToWrite(file, errno);
  while (!bytes.empty()) {
    const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
    if (written < 0) {
      const int code = errno;
      close(descriptor);
      FailToWrite(file, code);
    }
    bytes.remove_prefix(written);
  }
  // A network or quota file system may report a failed write only here.
  if (close(descriptor) != 0) FailToWrite(file, errno);
}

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
