#include "engine/audio/wave_source.h"

#include <algorithm>
#include <bit>
#include <span>
#include <string_view>

#include "engine/audio/samples.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little,
              "WAV samples are little-endian, and are read as they stand");

/// "RIFF", the size of the rest, "WAVE".
constexpr size_t kRiffHeaderBytes = 12;
/// Its name and the size of its body.
constexpr size_t kChunkHeaderBytes = 8;
/// Past this, a file is left to FFmpeg rather than read further for its samples.
constexpr size_t kMostHeaderBytes = size_t(1) << 16;
constexpr uint16_t kPlainSamples = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr size_t kFrameBytes = Samples::kChannels * sizeof(int16_t);
constexpr size_t kPieceBytes = 4096 * kFrameBytes;
/// What a file claims for its samples when their length was not known as it was written.
constexpr uint32_t kUnknownBytes = 0xFFFFFFFF;

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
  return value;
}

bool IsMixerFormat(std::string_view format) {
  constexpr size_t kFormatBytes = 16;
  return format.size() >= kFormatBytes && LittleEndian(format, 0, 2) == kPlainSamples &&
         LittleEndian(format, 2, 2) == Samples::kChannels &&
         LittleEndian(format, 4, 4) == Samples::kRate &&
         LittleEndian(format, 8, 4) == Samples::kRate * kFrameBytes &&
         LittleEndian(format, 12, 2) == kFrameBytes &&
         LittleEndian(format, 14, 2) == kBitsPerSample;
}

/// Appends `count` bytes of the file to `read`; false when it ends first.
bool ReadOn(SoundBytes& file, std::string& read, size_t count) {
  const size_t before = read.size();
  read.resize(before + count);
  const size_t got = file.Read(std::span(read).subspan(before));
  read.resize(before + got);
  return got == count;
}

}  // namespace

SoundFileStart ReadSoundFileStart(SoundBytes& file) {
  SoundFileStart start;
  std::string& read = start.bytes;
  if (!ReadOn(file, read, kRiffHeaderBytes) || !read.starts_with("RIFF") ||
      read.substr(8, 4) != "WAVE") {
    return start;
  }
  bool mixerFormat = false;
  while (ReadOn(file, read, kChunkHeaderBytes)) {
    const std::string_view header = std::string_view(read).substr(read.size() - kChunkHeaderBytes);
    const uint32_t bodyBytes = LittleEndian(header, 4, 4);
    if (header.starts_with("data")) {
      // One that claims no samples, or an unknown number, is left to FFmpeg to make sense of.
      start.plainWave = mixerFormat && bodyBytes != 0 && bodyBytes != kUnknownBytes;
      start.dataBytes = bodyBytes;
      return start;
    }
    const bool isFormat = header.starts_with("fmt ");
    // A chunk's body is padded to an even length.
    const size_t padded = size_t(bodyBytes) + (bodyBytes & 1);
    if (padded > kMostHeaderBytes - std::min(kMostHeaderBytes, read.size())) break;
    if (!ReadOn(file, read, padded)) break;
    if (isFormat) mixerFormat = IsMixerFormat(std::string_view(read).substr(read.size() - padded));
  }
  return start;
}

WaveSource::WaveSource(std::unique_ptr<SoundBytes> file, const SoundFileStart& start)
    : file_(std::move(file)),
      presentBytes_(
          std::min(start.dataBytes, file_->size() - std::min(file_->size(), start.bytes.size()))),
      unreadBytes_(start.dataBytes) {}

bool WaveSource::DecodeMore(std::vector<int16_t>& samples) {
  // Whole frames alone, though the file may claim a cut one at its end.
  const size_t wanted = std::min(kPieceBytes, unreadBytes_ / kFrameBytes * kFrameBytes);
  if (wanted == 0) return false;
  const size_t before = samples.size();
  samples.resize(before + wanted / sizeof(int16_t));
  const size_t got =
      file_->Read(std::span(reinterpret_cast<char*>(samples.data() + before), wanted));
  samples.resize(before + got / kFrameBytes * Samples::kChannels);
  unreadBytes_ = got < wanted ? 0 : unreadBytes_ - got;
  return unreadBytes_ > 0;
}

double WaveSource::length() const {
  return static_cast<double>(presentBytes_ / kFrameBytes) / Samples::kRate;
}

}  // namespace engine
