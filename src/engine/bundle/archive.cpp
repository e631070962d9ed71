/*
 * Writes and reads bundles through libzip. Build assembles an archive in memory and returns its
 * bytes; Open reads through every entry once before handing the archive out. After that, Read and
 * OpenEntry share one zip handle, and they and the EntryReader take the archive's mutex around
 * their libzip calls. A reader owns a share of its archive, so the handle outlives the files
 * opened from it.
 */
#include "engine/bundle/archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr size_t kReadChunkSize = 64 * 1024;
constexpr zip_uint16_t kFixedDosDate = 1 << 5 | 1;  // The format's earliest day.

// Passes the entry on in chunks. False when it is missing or fails its checksum.
template <class Sink>
bool StreamEntry(zip* archive, const std::string& name, Sink sink) {
  zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
  if (!file) return false;
  std::string chunk(kReadChunkSize, '\0');
  zip_int64_t count;
  while ((count = zip_fread(file, chunk.data(), chunk.size())) > 0) {
    sink(std::string_view(chunk.data(), count));
  }
  zip_fclose(file);
  // libzip compares the checksum when the end is reached, so the entry must be read to its end.
  // Zero then means a good end, a negative count an error.
  return count == 0;
}

bool AddStoredEntry(zip* archive, const std::string& name, const std::string& bytes) {
  // The buffer is not copied, so `bytes` must live until zip_close has written it; the map passed
  // to Build does.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // The archive takes over the source only when the entry was added; otherwise it is still ours
    // to free.
    zip_source_free(source);
    return false;
  }
  // With no compression and a fixed date, and the map giving names in order, the output depends on
  // the entries alone.
  return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_dostime(archive, index, 0, kFixedDosDate, 0) == 0;
}

}  // namespace

std::string Archive::Build(const std::map<std::string, std::string>& entries) {
  if (entries.empty()) throw std::invalid_argument("a bundle needs at least one asset");
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_source_keep(memory.get());  // The archive releases one reference when it closes.
  zip* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
  const bool added = std::ranges::all_of(entries, [archive](const auto& entry) {
    return AddStoredEntry(archive, entry.first, entry.second);
  });
  if (!added || zip_close(archive) != 0) {
    // The text belongs to the archive, so it is copied before the discard. A failed zip_close
    // leaves the archive open, hence the discard.
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error(fmt::format("cannot build the bundle: {}", reason));
  }

  // zip_close has written the finished archive into `memory`, which the extra reference kept
  // alive.
  zip_stat_t status;
  zip_source_stat(memory.get(), &status);
  std::string bytes(status.size, '\0');
  zip_source_open(memory.get());
  zip_source_read(memory.get(), bytes.data(), bytes.size());
  zip_source_close(memory.get());
  return bytes;
}

std::shared_ptr<Archive> Archive::Open(const std::filesystem::path& path) {
  zip* handle = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
  if (!handle) return nullptr;
  // From here the destructor discards the handle, so the early return below needs no clean-up.
  const auto archive = std::make_shared<Archive>(handle);
  for (zip_int64_t i = 0; i < zip_get_num_entries(handle, 0); ++i) {
    const char* name = zip_get_name(handle, i, 0);
    // The bytes are dropped; reading them is what makes libzip check them.
    if (!name || !StreamEntry(handle, name, [](std::string_view) {})) return nullptr;
    archive->names_.emplace_back(name);
  }
  return archive->names_.empty() ? nullptr : archive;
}

Archive::~Archive() { zip_discard(handle_); }

bool Archive::Contains(const std::string& name) const {
  // Needs no lock, as names_ does not change once Open has returned.
  return std::ranges::find(names_, name) != names_.end();
}

std::string Archive::Read(const std::string& name) const {
  const std::scoped_lock lock(mutex_);
  std::string bytes;
  zip_stat_t entry;
  // The size only saves reallocations. A missing entry is reported by StreamEntry below.
  if (zip_stat(handle_, name.c_str(), ZIP_STAT_SIZE, &entry) == 0) bytes.reserve(entry.size);
  if (!StreamEntry(handle_, name, [&bytes](std::string_view chunk) { bytes += chunk; })) {
    throw std::runtime_error(fmt::format("cannot read \"{}\" from its bundle", name));
  }
  return bytes;
}

std::unique_ptr<Archive::EntryReader> Archive::OpenEntry(const std::string& name) const {
  const std::scoped_lock lock(mutex_);
  zip_stat_t entry;
  zip_file_t* file = zip_stat(handle_, name.c_str(), ZIP_STAT_SIZE, &entry) == 0
                         ? zip_fopen(handle_, name.c_str(), 0)
                         : nullptr;
  if (!file) throw std::runtime_error(fmt::format("there is no \"{}\" in its bundle", name));
  // shared_from_this needs an archive that a shared_ptr owns, as Open makes it.
  return std::make_unique<EntryReader>(shared_from_this(), file, entry.size);
}

Archive::EntryReader::EntryReader(std::shared_ptr<const Archive> archive, zip_file* file,
                                  size_t size)
    : archive_(std::move(archive)), file_(file), size_(size) {}

Archive::EntryReader::~EntryReader() {
  // The lock ends with this body, before archive_ is released, so the mutex still exists when it
  // is unlocked even if this was the last owner.
  const std::scoped_lock lock(archive_->mutex_);
  zip_fclose(file_);
}

size_t Archive::EntryReader::Read(std::span<char> into) {
  const std::scoped_lock lock(archive_->mutex_);
  const zip_int64_t count = zip_fread(file_, into.data(), into.size());
  if (count < 0)
    throw std::runtime_error("cannot read a bundle entry: " +
                             std::string(zip_file_strerror(file_)));
  return static_cast<size_t>(count);
}

}  // namespace engine
