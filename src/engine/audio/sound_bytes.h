#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace engine {

class Archive;

/// The bytes of a sound file, read from its beginning in pieces.
class SoundBytes {
 public:
  virtual ~SoundBytes() = default;
  /// Fills `into` but at the end, where it returns 0. Throws when the file cannot be read.
  virtual size_t Read(std::span<char> into) = 0;
  /// Of the whole file.
  virtual size_t size() const = 0;
};

/// Opens a sound file from its beginning, on any thread and as often as it is played through.
using SoundFile = std::function<std::unique_ptr<SoundBytes>()>;

/// Bytes that must outlive what is read.
std::unique_ptr<SoundBytes> ReadSoundFrom(std::string_view bytes);
SoundFile SoundFileAt(Path file);
SoundFile SoundFileIn(std::shared_ptr<const Archive> archive, std::string entry);

}  // namespace engine
