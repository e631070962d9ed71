#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/object/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/video/video_decoder.h"

namespace engine {

/// Plays a movie into `texture`, with its sound on an AudioSource of the same object and its
/// subtitles in `subtitle()`. Several may play at once; each decodes on a thread of its own.
class VideoPlayer : public Component {
 public:
  /// Opens `url`, a file or an http(s) address; `headers` go with every request for it.
  void Open(std::string url, std::vector<std::string> headers = {});
  void Play();
  void Pause();
  void Stop();
  void Seek(double seconds);

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  /// Waiting for a picture that is late.
  bool isStalled() const { return stalled_; }
  double time() const { return time_; }
  double length() const;
  int width() const;
  int height() const;
  /// Empty between lines.
  std::string subtitle() const;
  /// Shown in place of the movie's own subtitles, also after the next Open.
  void SetSubtitles(std::vector<SubtitleCue> cues) { sideloaded_ = std::move(cues); }
  /// How far the movie has been read ahead, in seconds.
  double bufferedTime() const;
  const OptionalRef<Texture>& texture() const { return texture_; }

  bool isLooping = false;
  /// Shows each picture as it comes, when set.
  OptionalRef<RawImage> targetImage;

  Event<> metadataReady;
  Event<> prepareCompleted;
  Event<> started;
  /// At the end of each round, looping or not.
  Event<> loopPointReached;
  Event<std::string> errorReceived;
  Event<> stalled;
  Event<> unstalled;
  Event<> seekCompleted;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowFrame(Bitmap picture);
  void StartSound();
  void Fail(const std::string& message);

  std::unique_ptr<VideoDecoder> decoder_;
  OptionalRef<Texture> texture_;
  std::optional<std::vector<SubtitleCue>> sideloaded_;
  OptionalRef<AudioClip> sound_;
  bool prepared_ = false;
  bool playing_ = false;
  bool stalled_ = false;
  bool seeking_ = false;
  bool failed_ = false;
  double time_ = 0;
  double lastFrameAt_ = 0;
  FIELDS(VideoPlayer, isLooping, targetImage)
};

}  // namespace engine
