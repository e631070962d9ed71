#include "engine/audio/samples.h"

#include "engine/audio/ffmpeg.h"

namespace engine {
namespace {

constexpr int kReadBufferSize = 1 << 14;
constexpr int kProbeBytes = 1 << 12;

int ReadFromView(void* view, uint8_t* target, int size) {
  auto& rest = *static_cast<std::string_view*>(view);
  if (rest.empty()) return AVERROR_EOF;
  const size_t count = rest.copy(reinterpret_cast<char*>(target), size);
  rest.remove_prefix(count);
  return static_cast<int>(count);
}

/// The container as the first bytes tell it, which spares FFmpeg trying every format that it knows
/// on the file; null leaves the guess to FFmpeg.
const AVInputFormat* ContainerOf(std::string_view file) {
  constexpr std::array<std::pair<std::string_view, const char*>, 4> kMagic = {
      {{"RIFF", "wav"}, {"OggS", "ogg"}, {"fLaC", "flac"}, {"ID3", "mp3"}}};
  for (const auto& [magic, name] : kMagic) {
    if (file.starts_with(magic)) return av_find_input_format(name);
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const Samples> Samples::Decode(std::string_view file) {
  using namespace ffmpeg;
  SilenceLog();
  const AVInputFormat* container = ContainerOf(file);
  const Owned<AVIOContext> io(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kReadBufferSize)),
                                                 kReadBufferSize, 0, &file, ReadFromView, nullptr,
                                                 nullptr));
  AVFormatContext* opened = avformat_alloc_context();
  opened->pb = io.get();
  opened->format_whitelist = av_strdup("flac,ogg,wav,mp3");
  // Otherwise the first megabytes of plain PCM are tried against every format once more, in case
  // they hide a compressed stream.
  opened->probesize = kProbeBytes;
  Check(avformat_open_input(&opened, nullptr, container, nullptr));
  const Owned<AVFormatContext> input(opened);
  if (input->nb_streams == 0) Check(AVERROR_STREAM_NOT_FOUND);
  const Owned<AVCodecContext> decoder = OpenDecoder(*input->streams[0]);

  auto samples = std::make_shared<Samples>();
  Resampler resampler;
  const auto append = [&](AVFrame& frame) { resampler.Append(frame, samples->data); };
  const Owned<AVPacket> packet(av_packet_alloc());
  for (; av_read_frame(input.get(), packet.get()) == 0; av_packet_unref(packet.get())) {
    if (packet->stream_index == 0) ffmpeg::Decode(*decoder, packet.get(), append);
  }
  ffmpeg::Decode(*decoder, nullptr, append);
  return samples;
}

}  // namespace engine
