/*
 * Turns a MovieSpec into the bytes of an MP4 by driving FFmpeg's encoders and muxer over a
 * temporary file. EncodeMp4 declares the streams first, then writes the header, and only after
 * that do packets flow: video, sound and subtitles in turn, with the trailer last. Pictures and
 * sound pass through Drain, which encodes a frame and gives the resulting packets to the muxer;
 * subtitles need no encoder and are packed by hand. The muxer interleaves the streams by time,
 * which is why they can be written one after another.
 */
#include "tools/pack/steps/movie_encoder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "engine/audio/ffmpeg.h"
#include "engine/audio/samples.h"
#include "engine/base/files.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace pack {
namespace {

using namespace engine::ffmpeg;

constexpr int kVideoBitRate = 1'200'000;
constexpr int kAudioBitRate = 128'000;
// Counted in frames: at 24 frames a second a key frame comes every half second, which bounds how
// far a seek has to decode.
constexpr int kKeyFrameEvery = 12;
constexpr double kFadeSeconds = 0.4;
constexpr int kSubtitleTimeBase = 1000;

// The default sample description of timed text: white text on nothing, centred at the bottom.
std::vector<uint8_t> TimedTextDescription() {
  return {
      0, 0,    0, 0,                                                  // display flags
      1, 0xFF,                                                        // centred, at the bottom
      0, 0,    0, 0,                                                  // background
      0, 0,    0, 0,    0,   0,   0,   0,                             // text box
      0, 0,    0, 0,    0,   1,   0,   0x12, 0xFF, 0xFF, 0xFF, 0xFF,  // style: font 1, 18 px, white
      0, 0,    0, 0x12, 'f', 't', 'a', 'b',  0,    1,    0,    1,    5, 'S', 'e', 'r', 'i', 'f'};
}

// The stream belongs to the output context and the codec to this struct, so an Encoder must not be
// used after its output is gone.
struct Encoder {
  AVStream* stream = nullptr;
  Owned<AVCodecContext> codec;
};

// `configure` runs before the encoder is opened, because size, format, rate and time base are
// fixed from then on.
Encoder AddEncoder(AVFormatContext& output, AVCodecID id,
                   const std::function<void(AVCodecContext&)>& configure) {
  const AVCodec* found = avcodec_find_encoder(id);
  if (!found) Check(AVERROR_ENCODER_NOT_FOUND);
  Encoder encoder{avformat_new_stream(&output, nullptr),
                  Owned<AVCodecContext>(avcodec_alloc_context3(found))};
  configure(*encoder.codec);
  // MP4 stores codec headers once, in the file's own header, and the encoder has to know this
  // before it opens.
  if (output.oformat->flags & AVFMT_GLOBALHEADER)
    encoder.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(encoder.codec.get(), found, nullptr));
  // Copied after opening, since opening is what fills in the frame size and the codec's header
  // data.
  Check(avcodec_parameters_from_context(encoder.stream->codecpar, encoder.codec.get()));
  // Only a hint: avformat_write_header may choose another time base, so Drain rescales each
  // packet.
  encoder.stream->time_base = encoder.codec->time_base;
  return encoder;
}

// One frame in may give no packet, one or several, hence the loop. A null frame tells the encoder
// to give up what it still holds; after that it takes no more frames.
void Drain(AVFormatContext& output, Encoder& encoder, const AVFrame* frame) {
  Check(avcodec_send_frame(encoder.codec.get(), frame));
  const Owned<AVPacket> packet(av_packet_alloc());
  while (avcodec_receive_packet(encoder.codec.get(), packet.get()) == 0) {
    av_packet_rescale_ts(packet.get(), encoder.codec->time_base, encoder.stream->time_base);
    packet->stream_index = encoder.stream->index;
    Check(av_interleaved_write_frame(&output, packet.get()));
  }
}

// The picture's part that the camera sees at `t` of the movie, scaled to the frame.
void DrawFrame(const MovieSpec& spec, double t, AVFrame& frame, SwsContext*& scaler,
               std::vector<uint8_t>& crop) {
  // Halfway through 3 seconds, a picture 1280 wide for a 640x360 movie has progress 0.5 and zoom
  // 0.94: the crop is 1203 by 676 and starts at column 38. The view thus narrows by 12% in all
  // while its left edge moves right, and it stays centred vertically.
  const double progress = spec.seconds > 0 ? t / spec.seconds : 0;
  const double zoom = 1.0 - 0.12 * progress;
  const int cropWidth = std::min(spec.picture.width, static_cast<int>(spec.picture.width * zoom));
  const int cropHeight = std::min(spec.picture.height, cropWidth * spec.height / spec.width);
  const int left = static_cast<int>((spec.picture.width - cropWidth) * progress);
  const int top = (spec.picture.height - cropHeight) / 2;
  // The nearer end of the movie decides: 0.1 seconds from either end gives 0.25, and from 0.4
  // seconds inwards it is 1.
  const double fade = std::clamp(std::min(t, spec.seconds - t) / kFadeSeconds, 0.0, 1.0);
  crop.resize(size_t(cropWidth) * cropHeight * 4);
  for (int y = 0; y < cropHeight; ++y) {
    const uint8_t* source = spec.picture.row(top + y) + size_t(left) * 4;
    uint8_t* target = crop.data() + size_t(y) * cropWidth * 4;
    for (int x = 0; x < cropWidth * 4; ++x) {
      // Colours are scaled towards black while alpha, each fourth byte, stays opaque.
      target[x] = (x % 4 == 3) ? 255 : static_cast<uint8_t>(source[x] * fade);
    }
  }
  // The crop changes size as the camera closes in, so the scaler is rebuilt when needed and reused
  // otherwise; the caller keeps the pointer and frees it.
  scaler =
      sws_getCachedContext(scaler, cropWidth, cropHeight, AV_PIX_FMT_RGBA, spec.width, spec.height,
                           AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
  const uint8_t* planes[] = {crop.data()};
  const int strides[] = {cropWidth * 4};
  // The encoder may still hold a reference to the last picture's buffer, which must not be
  // overwritten.
  Check(av_frame_make_writable(&frame));
  sws_scale(scaler, planes, strides, 0, cropHeight, frame.data, frame.linesize);
}

void WriteVideo(AVFormatContext& output, Encoder& video, const MovieSpec& spec) {
  const Owned<AVFrame> frame(av_frame_alloc());
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = spec.width;
  frame->height = spec.height;
  Check(av_frame_get_buffer(frame.get(), 0));
  SwsContext* scaler = nullptr;
  std::vector<uint8_t> crop;
  // 3 seconds at 24 frames a second give 72 frames, with timestamps 0 to 71 in units of 1/fps.
  const int frames = static_cast<int>(spec.seconds * spec.fps);
  for (int i = 0; i < frames; ++i) {
    DrawFrame(spec, static_cast<double>(i) / spec.fps, *frame, scaler, crop);
    frame->pts = i;
    Drain(output, video, frame.get());
  }
  sws_freeContext(scaler);
  Drain(output, video, nullptr);
}

// Splits interleaved 16-bit stereo into the two float planes that the encoder takes, one
// codec-sized frame at a time.
void WriteAudio(AVFormatContext& output, Encoder& audio, const engine::Samples& samples) {
  const Owned<AVFrame> frame(av_frame_alloc());
  frame->format = audio.codec->sample_fmt;
  frame->nb_samples = audio.codec->frame_size;
  frame->sample_rate = audio.codec->sample_rate;
  Check(av_channel_layout_copy(&frame->ch_layout, &audio.codec->ch_layout));
  Check(av_frame_get_buffer(frame.get(), 0));
  const size_t total = samples.frames();
  for (size_t at = 0; at < total; at += frame->nb_samples) {
    Check(av_frame_make_writable(frame.get()));
    for (int channel = 0; channel < 2; ++channel) {
      auto* plane = reinterpret_cast<float*>(frame->data[channel]);
      for (int i = 0; i < frame->nb_samples; ++i) {
        const size_t index = at + i;
        // Past the end the frame is filled with silence: with 1024 to a frame, 2500 samples make
        // three frames, the last holding 452 samples and 572 zeros.
        plane[i] = index < total ? samples.data[index * 2 + channel] / 32768.0f : 0;
      }
    }
    // The codec's time base is one sample, so the sample offset is the timestamp.
    frame->pts = static_cast<int64_t>(at);
    Drain(output, audio, frame.get());
  }
  Drain(output, audio, nullptr);
}

// Has to run before the header is written, as streams cannot be added later.
AVStream& AddTextTrack(AVFormatContext& output, const std::string& language) {
  AVStream* text = avformat_new_stream(&output, nullptr);
  text->codecpar->codec_type = AVMEDIA_TYPE_SUBTITLE;
  text->codecpar->codec_id = AV_CODEC_ID_MOV_TEXT;
  const std::vector<uint8_t> description = TimedTextDescription();
  // Allocated with FFmpeg's allocator because the stream's parameters take ownership and free it.
  // The zeroed padding is required by FFmpeg and is not counted in extradata_size.
  text->codecpar->extradata =
      static_cast<uint8_t*>(av_mallocz(description.size() + AV_INPUT_BUFFER_PADDING_SIZE));
  std::copy(description.begin(), description.end(), text->codecpar->extradata);
  text->codecpar->extradata_size = static_cast<int>(description.size());
  text->time_base = {1, kSubtitleTimeBase};
  if (!language.empty()) av_dict_set(&text->metadata, "language", language.c_str(), 0);
  return *text;
}

// A timed text sample is a two-byte length, high byte first, then the text: "Hello" becomes 0, 5
// and its five letters.
void WriteSubtitles(AVFormatContext& output, AVStream& stream, const MovieSpec::TextTrack& track) {
  for (const MovieSpec::Cue& cue : track.cues) {
    const Owned<AVPacket> packet(av_packet_alloc());
    const uint16_t length = static_cast<uint16_t>(cue.text.size());
    Check(av_new_packet(packet.get(), length + 2));
    packet->data[0] = static_cast<uint8_t>(length >> 8);
    packet->data[1] = static_cast<uint8_t>(length & 0xFF);
    std::copy(cue.text.begin(), cue.text.end(), packet->data + 2);
    // A cue from 1.5 to 3 seconds gets timestamp 1500 and duration 1500. The muxer refuses
    // timestamps that go backwards within a stream, so cues must be in order of their start.
    packet->pts = packet->dts = static_cast<int64_t>(cue.start * kSubtitleTimeBase);
    packet->duration = static_cast<int64_t>((cue.end - cue.start) * kSubtitleTimeBase);
    packet->stream_index = stream.index;
    av_packet_rescale_ts(packet.get(), AVRational{1, kSubtitleTimeBase}, stream.time_base);
    Check(av_interleaved_write_frame(&output, packet.get()));
  }
}

}  // namespace

std::string EncodeMp4(const MovieSpec& spec) {
  SilenceLog();
  // Process and thread ids in the name keep encoders running at the same time off each other's
  // file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     fmt::format("tavro-pack-{}-{}.mp4", getpid(), gettid());
  AVFormatContext* made = nullptr;
  Check(avformat_alloc_output_context2(&made, nullptr, "mp4", file.c_str()));
  const Owned<AVFormatContext> output(made);

  Encoder video = AddEncoder(*output, AV_CODEC_ID_MPEG4, [&](AVCodecContext& codec) {
    codec.width = spec.width;
    codec.height = spec.height;
    codec.time_base = {1, spec.fps};
    codec.framerate = {spec.fps, 1};
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.bit_rate = kVideoBitRate;
    codec.gop_size = kKeyFrameEvery;
  });
  // Stays empty for a silent movie, which then has no sound stream at all.
  std::optional<Encoder> audio;
  std::shared_ptr<const engine::Samples> samples;
  if (!spec.wav.empty()) {
    samples = engine::Samples::Decode(spec.wav);
    audio = AddEncoder(*output, AV_CODEC_ID_AAC, [](AVCodecContext& codec) {
      codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
      codec.sample_rate = engine::Samples::kRate;
      av_channel_layout_default(&codec.ch_layout, engine::Samples::kChannels);
      codec.bit_rate = kAudioBitRate;
      codec.time_base = {1, engine::Samples::kRate};
    });
  }
  std::vector<AVStream*> texts;
  for (const MovieSpec::TextTrack& track : spec.textTracks) {
    texts.push_back(&AddTextTrack(*output, track.language));
  }

  Check(avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE));
  try {
    Check(avformat_write_header(output.get(), nullptr));
    WriteVideo(*output, video, spec);
    if (audio) WriteAudio(*output, *audio, *samples);
    for (size_t i = 0; i < texts.size(); ++i)
      WriteSubtitles(*output, *texts[i], spec.textTracks[i]);
    Check(av_write_trailer(output.get()));
  } catch (...) {
    avio_closep(&output->pb);
    std::filesystem::remove(file);
    throw;
  }
  // Closing flushes the buffered bytes, so it must come before the file is read back.
  avio_closep(&output->pb);
  std::optional<std::string> bytes = engine::ReadFile(file);
  // Removed before the result is checked, so that a failed read leaves no file behind.
  std::filesystem::remove(file);
  if (!bytes) throw std::runtime_error("the movie was not written");
  return std::move(*bytes);
}

}  // namespace pack
