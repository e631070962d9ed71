#include "engine/audio/sound_decoder.h"

#include <array>

#include "engine/audio/samples.h"

namespace engine {
namespace {

constexpr int kReadBufferSize = 1 << 14;
constexpr int kProbeBytes = 1 << 12;
/// Enough to tell the container.
constexpr size_t kMagicBytes = 4;
const int kUnreadable = AVERROR(EIO);

/// The container as the first bytes tell it, which spares FFmpeg trying every format that it knows
/// on the file; null leaves the guess to FFmpeg.
const AVInputFormat* ContainerOf(std::string_view start) {
  constexpr std::array<std::pair<std::string_view, const char*>, 4> kMagic = {
      {{"RIFF", "wav"}, {"OggS", "ogg"}, {"fLaC", "flac"}, {"ID3", "mp3"}}};
  for (const auto& [magic, name] : kMagic) {
    if (start.starts_with(magic)) return av_find_input_format(name);
  }
  return nullptr;
}

}  // namespace

SoundDecoder::SoundDecoder(std::unique_ptr<SoundBytes> bytes)
    : bytes_(std::move(bytes)), head_(kMagicBytes, '\0') {
  using namespace ffmpeg;
  SilenceLog();
  head_.resize(bytes_->Read(head_));
  io_.reset(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kReadBufferSize)), kReadBufferSize,
                               0, this, ReadBytes, nullptr, nullptr));
  AVFormatContext* opened = avformat_alloc_context();
  opened->pb = io_.get();
  opened->format_whitelist = av_strdup("flac,ogg,wav,mp3");
  // Otherwise the first megabytes of plain PCM are tried against every format once more, in case
  // they hide a compressed stream.
  opened->probesize = kProbeBytes;
  Check(avformat_open_input(&opened, nullptr, ContainerOf(head_), nullptr));
  input_.reset(opened);
  if (input_->nb_streams == 0) Check(AVERROR_STREAM_NOT_FOUND);
  decoder_ = OpenDecoder(*input_->streams[0]);
  packet_.reset(av_packet_alloc());
}

int SoundDecoder::ReadBytes(void* self, uint8_t* target, int size) {
  auto& decoder = *static_cast<SoundDecoder*>(self);
  const std::span<char> into(reinterpret_cast<char*>(target), size_t(size));
  size_t count = 0;
  if (decoder.headRead_ < decoder.head_.size()) {
    count =
        std::string_view(decoder.head_).substr(decoder.headRead_).copy(into.data(), into.size());
    decoder.headRead_ += count;
  } else {
    // An exception must not cross FFmpeg.
    try {
      count = decoder.bytes_->Read(into);
    } catch (const std::exception&) {
      return kUnreadable;
    }
  }
  return count == 0 ? AVERROR_EOF : static_cast<int>(count);
}

bool SoundDecoder::DecodeMore(std::vector<int16_t>& samples) {
  if (drained_) return false;
  const auto append = [&](AVFrame& frame) { resampler_.Append(frame, samples); };
  int read = 0;
  while ((read = av_read_frame(input_.get(), packet_.get())) == 0) {
    const bool ours = packet_->stream_index == 0;
    if (ours) ffmpeg::Decode(*decoder_, packet_.get(), append);
    av_packet_unref(packet_.get());
    if (ours) return true;
  }
  // A file that ends early is played as far as it goes, but one that cannot be read is an error.
  if (read == kUnreadable || io_->error == kUnreadable) ffmpeg::Check(kUnreadable);
  ffmpeg::Decode(*decoder_, nullptr, append);
  resampler_.Drain(samples);
  drained_ = true;
  return false;
}

double SoundDecoder::length() const {
  const AVStream& stream = *input_->streams[0];
  if (stream.duration > 0) return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
  // Plain samples, as in WAV, tell their length by their bytes, which FFmpeg leaves to a reader
  // that can seek.
  const int64_t bitRate = stream.codecpar->bit_rate;
  const int64_t sampleBytes = static_cast<int64_t>(bytes_->size()) - avio_tell(io_.get());
  return bitRate > 0 && sampleBytes > 0 ? static_cast<double>(sampleBytes) * 8 / bitRate : 0;
}

}  // namespace engine
