#include "engine/audio/ffmpeg_sound_source.h"

#include <array>

#include "engine/audio/samples.h"

namespace engine {
namespace {

constexpr int kReadBufferSize = 1 << 14;
constexpr int kProbeBytes = 1 << 12;
const int kUnreadable = AVERROR(EIO);

/// The container as the first bytes tell it, which spares FFmpeg trying every format that it knows
/// on the file; null leaves the guess to FFmpeg.
const AVInputFormat* ContainerOf(std::string_view start) {
  constexpr std::array<std::pair<std::string_view, const char*>, 4> kMagic = {
      {{"RIFF", "wav"}, {"OggS", "ogg"}, {"fLaC", "flac"}, {"ID3", "mp3"}}};
  for (const auto& [magic, name] : kMagic) {
    if (start.starts_with(magic)) return ffmpeg::Av().av_find_input_format(name);
  }
  return nullptr;
}

}  // namespace

FfmpegSoundSource::FfmpegSoundSource(std::unique_ptr<SoundBytes> bytes, std::string start)
    : bytes_(std::move(bytes)), head_(std::move(start)) {
  const ffmpeg::Functions& av = ffmpeg::Av();
  ffmpeg::SilenceLog();
  io_.reset(av.avio_alloc_context(static_cast<uint8_t*>(av.av_malloc(kReadBufferSize)),
                                  kReadBufferSize, 0, this, ReadBytes, nullptr, nullptr));
  AVFormatContext* opened = av.avformat_alloc_context();
  opened->pb = io_.get();
  opened->format_whitelist = av.av_strdup("flac,ogg,wav,mp3");
  // Otherwise the first megabytes of plain PCM are tried against every format once more, in case
  // they hide a compressed stream.
  opened->probesize = kProbeBytes;
  ffmpeg::Check(av.avformat_open_input(&opened, nullptr, ContainerOf(head_), nullptr));
  input_.reset(opened);
  if (input_->nb_streams == 0) ffmpeg::Check(AVERROR_STREAM_NOT_FOUND);
  decoder_ = ffmpeg::OpenDecoder(*input_->streams[0]);
  packet_.reset(av.av_packet_alloc());
}

int FfmpegSoundSource::ReadBytes(void* self, uint8_t* target, int size) {
  auto& source = *static_cast<FfmpegSoundSource*>(self);
  const std::span<char> into(reinterpret_cast<char*>(target), size_t(size));
  size_t count = 0;
  if (source.headRead_ < source.head_.size()) {
    count = std::string_view(source.head_).substr(source.headRead_).copy(into.data(), into.size());
    source.headRead_ += count;
  } else {
    // An exception must not cross FFmpeg.
    try {
      count = source.bytes_->Read(into);
    } catch (const std::exception&) {
      return kUnreadable;
    }
  }
  return count == 0 ? AVERROR_EOF : static_cast<int>(count);
}

bool FfmpegSoundSource::DecodeMore(std::vector<int16_t>& samples) {
  if (drained_) return false;
  const ffmpeg::Functions& av = ffmpeg::Av();
  const auto append = [&](AVFrame& frame) { resampler_.Append(frame, samples); };
  int read = 0;
  while ((read = av.av_read_frame(input_.get(), packet_.get())) == 0) {
    const bool ours = packet_->stream_index == 0;
    if (ours) ffmpeg::Decode(*decoder_, packet_.get(), append);
    av.av_packet_unref(packet_.get());
    if (ours) return true;
  }
  // A file that ends early is played as far as it goes, but one that cannot be read is an error.
  if (read == kUnreadable || io_->error == kUnreadable) ffmpeg::Check(kUnreadable);
  ffmpeg::Decode(*decoder_, nullptr, append);
  resampler_.Drain(samples);
  drained_ = true;
  return false;
}

double FfmpegSoundSource::length() const {
  const AVStream& stream = *input_->streams[0];
  if (stream.duration > 0) return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
  // Plain samples, as in WAV, tell their length by their bytes, which FFmpeg leaves to a reader
  // that can seek.
  const int64_t bitRate = stream.codecpar->bit_rate;
  const int64_t position = ffmpeg::Av().avio_seek(io_.get(), 0, SEEK_CUR);
  const int64_t sampleBytes = static_cast<int64_t>(bytes_->size()) - position;
  return bitRate > 0 && sampleBytes > 0 ? static_cast<double>(sampleBytes) * 8 / bitRate : 0;
}

}  // namespace engine
