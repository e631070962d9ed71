// Owning wrappers over FFmpeg, for the sources of audio/ and video/ and the pack tool only. They
// call through Av(), which loads the libraries on first use; the pack tool, which links them for
// its encoders, finds the same ones loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/ffmpeg_library.h"

namespace engine::ffmpeg {

struct Release {
  void operator()(AVFormatContext* input) const { Av().avformat_close_input(&input); }
  void operator()(AVCodecContext* codec) const { Av().avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
  void operator()(SwrContext* resampler) const { Av().swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { Av().sws_freeContext(scaler); }
  void operator()(AVIOContext* io) const {
    Av().av_freep(&io->buffer);
    Av().avio_context_free(&io);
  }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Throws FFmpeg's message for a negative result; otherwise returns it.
int Check(int result);
/// Faults are reported through Check, so FFmpeg's own log is only noise.
void SilenceLog();

Owned<AVCodecContext> OpenDecoder(const AVStream& stream);

/// Calls `onFrame` for each frame that `packet` completes; a null packet drains the decoder.
template <class OnFrame>
void Decode(AVCodecContext& decoder, const AVPacket* packet, OnFrame onFrame) {
  const Functions& av = Av();
  Check(av.avcodec_send_packet(&decoder, packet));
  const Owned<AVFrame> frame(av.av_frame_alloc());
  while (av.avcodec_receive_frame(&decoder, frame.get()) == 0) onFrame(*frame);
}

/// Turns decoded sound into the mixer's format.
class Resampler {
 public:
  void Append(AVFrame& frame, std::vector<int16_t>& samples);
  /// Appends what a change of rate still holds back once the sound has ended.
  void Drain(std::vector<int16_t>& samples);

 private:
  /// What the conversion was set up for.
  struct Input {
    int rate = 0;
    int format = -1;
    int channels = 0;
    bool operator==(const Input&) const = default;
  };

  void Convert(const uint8_t** input, int frames, std::vector<int16_t>& samples);

  Owned<SwrContext> context_;
  Input input_;
};

}  // namespace engine::ffmpeg
