// Decodes a movie on a thread of its own, so that the frame thread only takes finished pictures.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/samples.h"
#include "engine/render/bitmap.h"

namespace engine {

struct SubtitleCue {
  double start = 0;  // Seconds.
  double end = 0;
  std::string text;
};

/// One track of subtitles of a movie.
struct TextTrack {
  /// A track in Romansh carries no text: it stands for subtitles off.
  bool IsOff() const { return language == "rm" || language == "roh"; }

  /// As the file names it, such as "en" or "jpn"; empty when it does not.
  std::string language;
  std::vector<SubtitleCue> cues;
};

/// What a movie holds, known once it has opened.
struct VideoInfo {
  int width = 0;
  int height = 0;
  double duration = 0;  // Seconds; 0 when the source does not say.
  /// In the file's order.
  std::vector<TextTrack> textTracks;
  std::shared_ptr<const Samples> sound;  // Null for a silent movie.
};

/// Opens a file or an http(s) URL, with request headers such as "Cookie: ...", reads its sound and
/// text tracks whole, and then keeps a few pictures decoded ahead of the position asked for.
class VideoDecoder {
 public:
  enum class State { Opening, Ready, Failed };

  VideoDecoder(std::string source, std::vector<std::string> headers);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  State state() const;
  /// FFmpeg's message once Failed.
  std::string error() const;
  /// Once Ready.
  const VideoInfo& info() const { return info_; }

  /// The latest picture due at `seconds`, once; nothing when none is new. Older ones are dropped.
  /// After a seek the first picture may lie a little past the position; `orNext` takes it.
  std::optional<Bitmap> TakeFrame(double seconds, bool orNext = false);
  /// The time of the latest picture decoded, or the whole length once decoding reached the end.
  double DecodedUntil() const;
  /// Whether every picture up to the end has been taken.
  bool IsFinished() const;
  /// Decoding starts again from the key picture before `seconds`.
  void Seek(double seconds);

 private:
  struct Frame {
    double time;
    Bitmap picture;
  };

  void Run(std::shared_ptr<class PendingWork> opening);
  void Open();
  void DecodeVideo(std::shared_ptr<class PendingWork> opening);
  /// With the mutex held.
  void WantPictures();

  const std::string source_;
  const std::vector<std::string> headers_;
  VideoInfo info_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  State state_ = State::Opening;
  std::string error_;
  std::deque<Frame> frames_;
  std::optional<double> seekTo_;
  bool ended_ = false;
  bool stopping_ = false;
  /// Held while pictures are wanted, so that a stepped clock waits for them. Whoever asks for more,
  /// by taking a picture or seeking, takes it up at once: were it left to the decoder, frames would
  /// run on unheld until the decoder's thread woke.
  std::unique_ptr<PendingWork> wanted_;
  std::atomic<bool> abandoned_ = false;
  std::thread thread_;
};

}  // namespace engine
