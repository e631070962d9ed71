/*
 * Brings a folder up to date by comparing planned outputs with the record of the last run. The
 * constructor loads that record, Write keeps the files that still match and makes the others on
 * several threads, and Commit removes leftovers and saves the new record. The files gathered in
 * files_ add up over calls of Write, so Commit has to follow the last of them or it would delete
 * files still to be planned.
 */
#include "tools/pack/output_folder.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "core/crypt/md5.h"
#include "engine/base/files.h"
#include "engine/reflect/json.h"
#include "tools/pack/disk.h"

namespace pack {
namespace {

constexpr std::string_view kRecordFile = "last_run.json";

// 0 for a missing file.
int64_t ModifiedTime(const std::filesystem::path& path) {
  // The overload with an error code does not throw, so a deleted file simply looks changed.
  std::error_code error;
  const auto time = std::filesystem::last_write_time(path, error);
  return error ? 0 : time.time_since_epoch().count();
}

// Threads take the next free index from a shared counter, so a slow item holds up one thread only.
// The vector is destroyed before the counter, and that joins the threads before the function
// returns.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // The library may report 0 when it cannot tell the number of cores.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> threads(std::min(count, cores));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace

OutputFolder::OutputFolder(std::filesystem::path root) : root_(std::move(root)) {
  try {
    engine::FromJsonOverwrite(engine::ReadFile(root_ / kRecordFile).value_or("{}"), last_);
  } catch (const std::exception&) {
    last_ = {};  // Without the record everything is written again.
  }
  for (const WrittenFile& file : last_.files) lastFiles_[file.path] = file;
}

bool OutputFolder::IsUntouched(const WrittenFile& file) const {
  return ModifiedTime(root_ / file.path) == file.modified;
}

bool OutputFolder::IsCurrent(const std::string& fingerprint) const {
  return last_.fingerprint == fingerprint &&
         std::ranges::all_of(last_.files, [this](const auto& file) { return IsUntouched(file); });
}

WrittenFile OutputFolder::Make(const std::string& path, const Artifact& artifact) const {
  const std::string bytes = artifact.Make();
  Store(root_ / path, bytes);
  // The time is read after the file is in place, as IsUntouched compares it for equality later.
  return {path, artifact.key(), Crypt::MD5::Hash(bytes), std::ssize(bytes),
          ModifiedTime(root_ / path)};
}

void OutputFolder::Write(const std::map<std::string, Output>& outputs, Diagnostics& diagnostics) {
  std::vector<const std::pair<const std::string, Output>*> outdated;
  for (const auto& entry : outputs) {
    const auto last = lastFiles_.find(entry.first);
    // A file is kept only if it was recorded, its artifact has the same key and nobody has changed
    // it on disk since.
    if (last != lastFiles_.end() && last->second.key == entry.second.artifact.key() &&
        IsUntouched(last->second)) {
      files_.insert(*last);
    } else {
      outdated.push_back(&entry);
    }
  }

  std::mutex mutex;
  InParallel(outdated.size(), [&](size_t index) {
    const auto& [path, output] = *outdated[index];
    diagnostics.Catching(output.source, [&] {
      WrittenFile file = Make(path, output.artifact);
      // Making and storing run unlocked; just the shared map and the count need the lock.
      const std::scoped_lock lock(mutex);
      files_[path] = std::move(file);
      ++madeCount_;
    });
  });
}

void OutputFolder::Commit(const std::string& fingerprint, const Diagnostics& diagnostics) {
  for (const WrittenFile& file : last_.files) {
    // An output that failed this time is not in files_ either, so its old file goes too.
    if (!files_.contains(file.path)) std::filesystem::remove(root_ / file.path);
  }
  // After errors the fingerprint is left empty, so the next run does not take the folder for
  // current. The files that were made are still recorded and can be kept.
  Record record{diagnostics.errors().empty() ? fingerprint : "", {}, diagnostics.warnings()};
  for (const auto& [path, file] : files_) record.files.push_back(file);
  Store(root_ / kRecordFile, engine::ToJson(record));
  last_ = std::move(record);
  lastFiles_ = files_;
}

std::vector<std::filesystem::path> OutputFolder::Kept() const {
  std::vector<std::filesystem::path> kept{root_ / kRecordFile};
  for (const WrittenFile& file : last_.files) kept.push_back(root_ / file.path);
  return kept;
}

}  // namespace pack
