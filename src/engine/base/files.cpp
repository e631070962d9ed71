#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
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
};

bool IsWriteFaultDue(const Path& file) {
  auto& state = Global<FileSystemState>();
  const std::lock_guard lock(state.mutex);
  return state.writeFault && state.writeFault(file);
}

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

void WriteFile(const Path& file, std::string_view bytes) {
  FileWriter writer(file);
  writer.Append(bytes);
  writer.Commit();
}

FileWriter::FileWriter(Path file)
    : file_(std::move(file)), temporary_(file_.string() + ".part-XXXXXX") {
  std::error_code ignored;  // A folder that cannot be made shows in the next call.
  std::filesystem::create_directories(file_.parent_path(), ignored);
  descriptor_ = mkostemp(temporary_.data(), O_CLOEXEC);
  if (descriptor_ < 0) Fail();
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

void FileWriter::Fail() const {
  throw FileError(
      fmt::format("cannot write {}: {}", file_.string(), std::generic_category().message(errno)));
}

void SetWriteFault(std::function<bool(const Path&)> shouldFail) {
  auto& state = Global<FileSystemState>();
  const std::lock_guard lock(state.mutex);
  state.writeFault = std::move(shouldFail);
}

bool IsSafeRelativePath(std::string_view name) {
  const Path path(name);
  return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
         std::none_of(path.begin(), path.end(), [](const Path& part) { return part == ".."; });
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
