#include "engine/video/video_decoder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/ffmpeg.h"
#include "engine/step/background.h"

namespace engine {
namespace {

using namespace ffmpeg;

constexpr size_t kFramesAhead = 6;
constexpr int kTimedTextLengthBytes = 2;

struct Input {
  Owned<AVFormatContext> format;
  int video = -1;
  int audio = -1;
  /// The index of each stream's text track, -1 for a stream of no text.
  std::vector<int> textTrackOf;
};

// FFmpeg asks this while it waits on the network, so that an abandoned stream stops at once.
int IsAbandoned(void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; }

Input OpenInput(const std::string& source, const std::vector<std::string>& headers,
                std::atomic<bool>& abandoned) {
  const Functions& av = Av();
  AVDictionary* options = nullptr;
  std::string joined;
  for (const std::string& header : headers) joined += header + "\r\n";
  if (!joined.empty()) av.av_dict_set(&options, "headers", joined.c_str(), 0);
  AVFormatContext* opened = av.avformat_alloc_context();
  opened->interrupt_callback = {&IsAbandoned, &abandoned};
  const int result = av.avformat_open_input(&opened, source.c_str(), nullptr, &options);
  av.av_dict_free(&options);
  Check(result);
  Input input{Owned<AVFormatContext>(opened)};
  Check(av.avformat_find_stream_info(opened, nullptr));
  input.video = av.av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  input.audio = av.av_find_best_stream(opened, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  int tracks = 0;
  for (unsigned i = 0; i < opened->nb_streams; ++i) {
    const bool text = opened->streams[i]->codecpar->codec_id == AV_CODEC_ID_MOV_TEXT;
    input.textTrackOf.push_back(text ? tracks++ : -1);
  }
  if (input.video < 0) Check(AVERROR_STREAM_NOT_FOUND);
  return input;
}

double InSeconds(int64_t timestamp, AVRational base) {
  return timestamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(timestamp) * av_q2d(base);
}

/// How far into the movie the packets read so far reach, to tell the end of the file from the end
/// of what the network gave.
class Reach {
 public:
  explicit Reach(const AVFormatContext& format)
      : format_(format),
        start_(format.start_time == AV_NOPTS_VALUE ? 0 : InSeconds(format.start_time, kAvBase)),
        length_(format.duration > 0 ? InSeconds(format.duration, kAvBase) : 0) {}

  void Note(const AVPacket& packet) {
    const int64_t at = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (at == AV_NOPTS_VALUE) return;
    const AVRational base = format_.streams[packet.stream_index]->time_base;
    furthest_ = std::max(furthest_, InSeconds(at + packet.duration, base) - start_);
  }
  /// After a seek, the packets are read again from there.
  void Restart() { furthest_ = 0; }
  /// A movie of no known length ends wherever its file does.
  bool IsWhole() const { return length_ <= 0 || furthest_ >= length_ - kEndsApartSeconds; }

 private:
  /// How far apart the streams of a whole file may end.
  static constexpr double kEndsApartSeconds = 0.5;
  static constexpr AVRational kAvBase = {1, AV_TIME_BASE};

  const AVFormatContext& format_;
  const double start_;
  const double length_;
  double furthest_ = 0;
};

// Only the end of the file ends a movie: a stream the network drops part way is an error, or the
// movie would end early, or play its sound without its picture, as though it had been watched.
// FFmpeg reads some failures as the end of the file, such as a short page that is not the file
// where a part of it was asked for, so an end short of the movie's length is an error too.
bool ReadPacket(AVFormatContext& format, AVPacket& packet, Reach& reach) {
  const int read = Av().av_read_frame(&format, &packet);
  if (read == AVERROR_EOF) {
    if (!reach.IsWhole()) throw std::runtime_error("the movie's file ends before the movie");
    return false;
  }
  Check(read);
  reach.Note(packet);
  return true;
}

}  // namespace

// The pending work is made here, before the thread runs, so that no frame slips past the opening.
VideoDecoder::VideoDecoder(std::string source, std::vector<std::string> headers)
    : source_(std::move(source)),
      headers_(std::move(headers)),
      thread_([this, opening = std::make_shared<PendingWork>(PendingWork::Kind::Worker)]() mutable {
        Run(std::move(opening));
      }) {}

VideoDecoder::~VideoDecoder() {
  abandoned_ = true;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

VideoDecoder::State VideoDecoder::state() const {
  const std::lock_guard lock(mutex_);
  return state_;
}

std::string VideoDecoder::error() const {
  const std::lock_guard lock(mutex_);
  return error_;
}

std::optional<Bitmap> VideoDecoder::TakeFrame(double seconds, bool orNext) {
  std::optional<Bitmap> due;
  {
    const std::lock_guard lock(mutex_);
    if (seekTo_) return std::nullopt;
    if (orNext && !frames_.empty() && frames_.front().time > seconds) {
      seconds = frames_.front().time;
    }
    while (!frames_.empty() && frames_.front().time <= seconds) {
      due = std::move(frames_.front().picture);
      frames_.pop_front();
    }
    if (due && !ended_) WantPictures();
  }
  if (due) wake_.notify_all();
  return due;
}

double VideoDecoder::DecodedUntil() const {
  const std::lock_guard lock(mutex_);
  if (ended_ && !seekTo_) return info_.duration;
  return frames_.empty() ? 0 : frames_.back().time;
}

bool VideoDecoder::IsFinished() const {
  const std::lock_guard lock(mutex_);
  return ended_ && frames_.empty() && !seekTo_;
}

void VideoDecoder::Seek(double seconds) {
  {
    const std::lock_guard lock(mutex_);
    seekTo_ = seconds;
    frames_.clear();
    ended_ = false;
    WantPictures();
  }
  wake_.notify_all();
}

// A stepped clock waits while the movie opens, so that tests see the same frames every time.
void VideoDecoder::Run(std::shared_ptr<PendingWork> opening) {
  try {
    Open();
    DecodeVideo(std::move(opening));
  } catch (const std::exception& failure) {
    const std::lock_guard lock(mutex_);
    state_ = State::Failed;
    error_ = failure.what();
    wanted_.reset();
  }
}

void VideoDecoder::WantPictures() {
  if (!wanted_) wanted_ = std::make_unique<PendingWork>(PendingWork::Kind::Worker);
}

// Reads the sound and the subtitles whole: movies here are short.
void VideoDecoder::Open() {
  const Functions& av = Av();
  SilenceLog();
  Input input = OpenInput(source_, headers_, abandoned_);
  const AVStream& video = *input.format->streams[input.video];
  info_.width = video.codecpar->width;
  info_.height = video.codecpar->height;
  if (input.format->duration > 0)
    info_.duration = static_cast<double>(input.format->duration) / AV_TIME_BASE;
  Owned<AVCodecContext> sound;
  auto samples = std::make_shared<Samples>();
  Resampler resampler;
  if (input.audio >= 0) sound = OpenDecoder(*input.format->streams[input.audio]);
  for (unsigned i = 0; i < input.format->nb_streams; ++i) {
    if (input.textTrackOf[i] < 0) continue;
    const AVDictionaryEntry* language =
        av.av_dict_get(input.format->streams[i]->metadata, "language", nullptr, 0);
    // FFmpeg names an unnamed track "und", for undetermined.
    const bool named = language && std::string_view(language->value) != "und";
    info_.textTracks.push_back({named ? language->value : "", {}});
  }
  const auto append = [&](AVFrame& frame) { resampler.Append(frame, samples->data); };
  const Owned<AVPacket> packet(av.av_packet_alloc());
  Reach reach(*input.format);
  for (; ReadPacket(*input.format, *packet, reach); av.av_packet_unref(packet.get())) {
    if (packet->stream_index == input.audio && sound) ffmpeg::Decode(*sound, packet.get(), append);
    const int track = input.textTrackOf[static_cast<size_t>(packet->stream_index)];
    if (track < 0 || packet->size < kTimedTextLengthBytes) continue;
    const size_t length = size_t(packet->data[0]) << 8 | packet->data[1];
    const size_t size = std::min(length, size_t(packet->size - kTimedTextLengthBytes));
    // A file may fill the gaps between lines with empty ones.
    if (size == 0) continue;
    const AVRational base = input.format->streams[packet->stream_index]->time_base;
    const double start = InSeconds(packet->pts, base);
    info_.textTracks[static_cast<size_t>(track)].cues.push_back(
        {start, start + InSeconds(packet->duration, base),
         std::string(reinterpret_cast<char*>(packet->data + 2), size)});
  }
  if (sound) {
    ffmpeg::Decode(*sound, nullptr, append);
    resampler.Drain(samples->data);
    info_.sound = samples;
  }
  const std::lock_guard lock(mutex_);
  state_ = State::Ready;
}

void VideoDecoder::DecodeVideo(std::shared_ptr<PendingWork> opening) {
  {
    const std::lock_guard lock(mutex_);
    WantPictures();
  }
  opening.reset();
  const Functions& av = Av();
  Input input = OpenInput(source_, headers_, abandoned_);
  AVStream& stream = *input.format->streams[input.video];
  Owned<AVCodecContext> decoder = OpenDecoder(stream);
  const Owned<AVPacket> packet(av.av_packet_alloc());
  // Owned, so that a stream that fails part way does not leak it.
  Owned<SwsContext> scaler;
  Reach reach(*input.format);
  double skipUntil = 0;
  const auto keep = [&](AVFrame& frame) {
    const double time = InSeconds(frame.best_effort_timestamp, stream.time_base);
    if (time + 1e-6 < skipUntil) return;
    Bitmap picture(frame.width, frame.height);
    scaler.reset(av.sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                         AVPixelFormat(frame.format), frame.width, frame.height,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    uint8_t* planes[] = {picture.pixels.data()};
    const int strides[] = {frame.width * 4};
    av.sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    std::unique_lock lock(mutex_);
    if (frames_.size() >= kFramesAhead) wanted_.reset();
    wake_.wait(lock, [&] { return stopping_ || seekTo_ || frames_.size() < kFramesAhead; });
    if (!stopping_ && !seekTo_) frames_.push_back({time, std::move(picture)});
  };
  while (true) {
    std::optional<double> seek;
    {
      std::unique_lock lock(mutex_);
      if (ended_) {
        wanted_.reset();
        wake_.wait(lock, [&] { return stopping_ || seekTo_; });
      }
      if (stopping_) break;
      seek = std::exchange(seekTo_, std::nullopt);
      // The end may have been reached after the seek was asked for.
      if (seek) ended_ = false;
    }
    if (seek) {
      const auto target = static_cast<int64_t>(*seek / av_q2d(stream.time_base));
      Check(av.av_seek_frame(input.format.get(), input.video, target, AVSEEK_FLAG_BACKWARD));
      av.avcodec_flush_buffers(decoder.get());
      reach.Restart();
      skipUntil = *seek;
    }
    if (!ReadPacket(*input.format, *packet, reach)) {
      ffmpeg::Decode(*decoder, nullptr, keep);
      av.avcodec_flush_buffers(decoder.get());
      const std::lock_guard lock(mutex_);
      ended_ = true;
      continue;
    }
    if (packet->stream_index == input.video) ffmpeg::Decode(*decoder, packet.get(), keep);
    av.av_packet_unref(packet.get());
  }
}

}  // namespace engine
