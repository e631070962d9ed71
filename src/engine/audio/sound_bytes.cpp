/*
 * Gives memory, a file on disk and an archive entry one reading interface. The two `SoundFile`
 * makers return closures that open nothing until they are called, and each call makes a new reader
 * at the beginning. A path that cannot be opened therefore throws at that call, not when the
 * closure is made.
 */
#include "engine/audio/sound_bytes.h"

#include <fstream>

#include "engine/bundle/archive.h"

namespace engine {
namespace {

class ViewBytes final : public SoundBytes {
 public:
  explicit ViewBytes(std::string_view bytes) : rest_(bytes), size_(bytes.size()) {}

  size_t Read(std::span<char> into) override {
    const size_t count = rest_.copy(into.data(), into.size());
    rest_.remove_prefix(count);
    return count;
  }
  size_t size() const override { return size_; }

 private:
  std::string_view rest_;
  size_t size_;
};

class FileBytes final : public SoundBytes {
 public:
  explicit FileBytes(const Path& file) : stream_(file, std::ios::binary) {
    std::error_code error;
    size_ = std::filesystem::file_size(file, error);
    if (!stream_ || error) throw FileError("cannot open " + file.string());
  }

  size_t Read(std::span<char> into) override {
    stream_.read(into.data(), static_cast<std::streamsize>(into.size()));
    // A read that meets the end also sets the stream's fail bit, so only `bad` counts as an error;
    // `gcount` gives the short count, and 0 from then on.
    if (stream_.bad()) throw FileError("cannot read a sound file");
    return static_cast<size_t>(stream_.gcount());
  }
  size_t size() const override { return size_; }

 private:
  std::ifstream stream_;
  size_t size_ = 0;
};

class EntryBytes final : public SoundBytes {
 public:
  explicit EntryBytes(std::unique_ptr<Archive::EntryReader> entry) : entry_(std::move(entry)) {}

  size_t Read(std::span<char> into) override { return entry_->Read(into); }
  size_t size() const override { return entry_->size(); }

 private:
  std::unique_ptr<Archive::EntryReader> entry_;
};

}  // namespace

std::unique_ptr<SoundBytes> ReadSoundFrom(std::string_view bytes) {
  return std::make_unique<ViewBytes>(bytes);
}

SoundFile SoundFileAt(Path file) {
  return [file = std::move(file)] { return std::make_unique<FileBytes>(file); };
}

SoundFile SoundFileIn(std::shared_ptr<const Archive> archive, std::string entry) {
  // Shared ownership keeps the archive alive for as long as the closure may be called.
  return [archive = std::move(archive), entry = std::move(entry)] {
    return std::make_unique<EntryBytes>(archive->OpenEntry(entry));
  };
}

}  // namespace engine
