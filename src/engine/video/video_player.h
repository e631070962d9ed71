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
  /// Of the chosen text track; empty between lines.
  std::string subtitle() const;
  /// Shown in place of the movie's own subtitles, also after the next Open.
  void SetSubtitles(std::vector<SubtitleCue> cues) { sideloaded_ = std::move(cues); }
  /// The movie's, in its file's order; none until it is prepared.
  const std::vector<TextTrack>& textTracks() const;
  /// The track whose lines subtitle() gives, or -1 for none. Each Open chooses the first; an
  /// index that names no track chooses none.
  void SelectTextTrack(int index) { textTrack_ = index; }
  int selectedTextTrack() const { return textTrack_; }
  /// Of its sound, 0 to 1; both are kept from movie to movie.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  void SetMute(bool mute);
  bool mute() const { return mute_; }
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
  /// Gives the sound its volume, once it has a source.
  void SteerSound();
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
  int textTrack_ = 0;
  float volume_ = 1;
  bool mute_ = false;
  FIELDS(VideoPlayer, isLooping, targetImage)
};

}  // namespace engine
