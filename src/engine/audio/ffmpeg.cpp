#include "engine/audio/ffmpeg.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/audio/samples.h"

namespace engine::ffmpeg {
namespace {

/// Past any rate that sound is recorded at. The resampler's filters grow with the ratio of the
/// rates, and for a file that claims some hundred megahertz it would build them for minutes.
constexpr int kHighestSourceRate = 768000;

}  // namespace

int Check(int result) {
  if (result >= 0) return result;
  char message[AV_ERROR_MAX_STRING_SIZE];
  Av().av_strerror(result, message, sizeof message);
  throw std::runtime_error(message);
}

void SilenceLog() {
  static std::once_flag once;
  std::call_once(once, Av().av_log_set_level, AV_LOG_QUIET);
}

Owned<AVCodecContext> OpenDecoder(const AVStream& stream) {
  const AVCodec* codec = Av().avcodec_find_decoder(stream.codecpar->codec_id);
  if (!codec) Check(AVERROR_DECODER_NOT_FOUND);
  Owned<AVCodecContext> decoder(Av().avcodec_alloc_context3(codec));
  Check(Av().avcodec_parameters_to_context(decoder.get(), stream.codecpar));
  decoder->pkt_timebase = stream.time_base;
  Check(Av().avcodec_open2(decoder.get(), codec, nullptr));
  return decoder;
}

void Resampler::Append(AVFrame& frame, std::vector<int16_t>& samples) {
  // A stream may change its rate or its channels midway, as MP3 frames may: what the old setting
  // holds back is let out, and the rest is converted anew.
  const Input input{frame.sample_rate, frame.format, frame.ch_layout.nb_channels};
  if (context_ && input != input_) {
    Drain(samples);
    context_.reset();
  }
  if (!context_) {
    if (frame.sample_rate <= 0 || frame.sample_rate > kHighestSourceRate)
      throw std::runtime_error(
          fmt::format("the sound claims a sample rate of {} Hz", frame.sample_rate));
    AVChannelLayout stereo;
    Av().av_channel_layout_default(&stereo, Samples::kChannels);
    SwrContext* made = nullptr;
    Check(Av().swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, Samples::kRate,
                                   &frame.ch_layout, AVSampleFormat(frame.format),
                                   frame.sample_rate, 0, nullptr));
    context_.reset(made);
    Check(Av().swr_init(made));
    input_ = input;
  }
  Convert(const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples, samples);
}

void Resampler::Drain(std::vector<int16_t>& samples) {
  if (context_) Convert(nullptr, 0, samples);
}

void Resampler::Convert(const uint8_t** input, int frames, std::vector<int16_t>& samples) {
  const int room = Av().swr_get_out_samples(context_.get(), frames);
  if (room <= 0) return;
  const size_t start = samples.size();
  samples.resize(start + room * Samples::kChannels);
  auto* target = reinterpret_cast<uint8_t*>(samples.data() + start);
  const int made = Check(Av().swr_convert(context_.get(), &target, room, input, frames));
  samples.resize(start + made * Samples::kChannels);
}

}  // namespace engine::ffmpeg
