/*
 * Ties a movie's decoder to a component's clock, texture and sound. Open starts a decoder; Update
 * polls it until it is ready, then moves time_ forward and takes the picture due at that time.
 * Sound takes its own path: Play and Seek cut a clip that begins at time_ and start it on the
 * object's AudioSource. playing_ is set only after prepared_, so code that runs while playing may
 * read the decoder's info().
 */
#include "engine/video/video_player.h"

#include "engine/scene/game_object.h"
#include "engine/step/frame_demand.h"
#include "engine/step/time.h"

namespace engine {
namespace {

// A picture this late counts as a stall.
constexpr double kStallSeconds = 0.25;

}  // namespace

COMPONENT(VideoPlayer)

void VideoPlayer::Open(std::string url, std::vector<std::string> headers) {
  // Runs before sound_ is destroyed, so that the source is no longer playing that clip.
  Stop();
  Destroy(texture_);
  Destroy(sound_);
  texture_ = nullptr;
  sound_ = nullptr;
  prepared_ = failed_ = stalled_ = seeking_ = false;
  time_ = 0;
  textTrack_ = 0;
  decoder_ = std::make_unique<VideoDecoder>(std::move(url), std::move(headers));
}

void VideoPlayer::Play() {
  // Resuming after Pause also comes through here: StartSound cuts a new clip at time_, which
  // brings sound and picture together again.
  if (!prepared_ || playing_) return;
  playing_ = true;
  StartSound();
  started.Invoke();
}

void VideoPlayer::Pause() {
  playing_ = false;
  if (const Ref<AudioSource> source = GetComponent<AudioSource>()) source->Pause();
}

void VideoPlayer::Stop() {
  playing_ = false;
  if (const Ref<AudioSource> source = GetComponent<AudioSource>()) source->Stop();
  if (decoder_ && prepared_) Seek(0);
}

void VideoPlayer::Seek(double seconds) {
  if (!decoder_) return;
  // In a movie of 90 seconds, 120 becomes 90 and -5 becomes 0. Before the movie is prepared
  // length() is 0, so the position is 0 as well.
  time_ = std::clamp(seconds, 0.0, std::max(0.0, length()));
  decoder_->Seek(time_);
  // Holds the clock in Update until a picture from the new position arrives.
  seeking_ = true;
  if (playing_) StartSound();
}

double VideoPlayer::length() const { return decoder_ && prepared_ ? decoder_->info().duration : 0; }

int VideoPlayer::width() const { return decoder_ && prepared_ ? decoder_->info().width : 0; }

int VideoPlayer::height() const { return decoder_ && prepared_ ? decoder_->info().height : 0; }

double VideoPlayer::bufferedTime() const {
  return decoder_ && prepared_ ? std::max(time_, decoder_->DecodedUntil()) : 0;
}

const std::vector<TextTrack>& VideoPlayer::textTracks() const {
  static const std::vector<TextTrack> kNone;
  return decoder_ && prepared_ ? decoder_->info().textTracks : kNone;
}

std::string VideoPlayer::subtitle() const {
  const std::vector<TextTrack>& tracks = textTracks();
  if (!prepared_) return "";
  const bool chosen = textTrack_ >= 0 && textTrack_ < std::ssize(tracks);
  // Sideloaded lines win even when no track is chosen.
  if (!sideloaded_ && !chosen) return "";
  for (const SubtitleCue& cue :
       sideloaded_ ? *sideloaded_ : tracks[static_cast<size_t>(textTrack_)].cues) {
    // The end is exclusive: with cues from 1 to 3 and 3 to 5, time 3.0 gives the second. Where
    // cues overlap, the first in the list wins.
    if (time_ >= cue.start && time_ < cue.end) return cue.text;
  }
  return "";
}

void VideoPlayer::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  SteerSound();
}

void VideoPlayer::SetMute(bool mute) {
  mute_ = mute;
  SteerSound();
}

void VideoPlayer::SteerSound() {
  if (const Ref<AudioSource> source = GetComponent<AudioSource>()) {
    source->volume = volume_;
    source->mute = mute_;
  }
}

// The sound restarts from the position, from a copy of its samples that begins there.
void VideoPlayer::StartSound() {
  if (!decoder_ || !decoder_->info().sound) return;
  const auto& samples = decoder_->info().sound;
  const Ref<AudioSource> source = gameObject()->GetOrAddComponent<AudioSource>();
  source->Stop();
  Destroy(sound_);
  auto rest = std::make_shared<Samples>();
  // Truncates to whole sample frames before multiplying by the channels, so the copy begins on the
  // first channel. With a rate of 48000 and 2 channels, 1.5 seconds would give 72000 * 2 = 144000.
  // The minimum keeps a position past the sound's end within the data and leaves an empty clip.
  const size_t from = std::min(samples->data.size(),
                               static_cast<size_t>(time_ * Samples::kRate) * Samples::kChannels);
  rest->data.assign(samples->data.begin() + static_cast<std::ptrdiff_t>(from), samples->data.end());
  sound_ = New<AudioClip>(std::move(rest));
  source->clip = sound_;
  SteerSound();
  source->Play();
}

void VideoPlayer::Fail(const std::string& message) {
  // Update returns early from now on, so errorReceived fires once at most until the next Open.
  failed_ = true;
  playing_ = false;
  errorReceived.Invoke(message);
}

void VideoPlayer::ShowFrame(Bitmap picture) {
  if (!texture_) {
    texture_ = New<Texture>(std::move(picture));
  } else {
    texture_->Edit() = std::move(picture);
  }
  if (targetImage) targetImage->texture = texture_;
}

void VideoPlayer::Update() {
  if (!decoder_ || failed_) return;
  if (!prepared_) {
    const VideoDecoder::State state = decoder_->state();
    if (state == VideoDecoder::State::Failed) return Fail(decoder_->error());
    if (state != VideoDecoder::State::Ready) return;
    prepared_ = true;
    metadataReady.Invoke();
    prepareCompleted.Invoke();
  }
  if (decoder_->state() == VideoDecoder::State::Failed) return Fail(decoder_->error());
  if (playing_ && !seeking_) time_ += Time::deltaTime();
  if (playing_ || seeking_) FrameDemand::Continue();
  // While seeking, or before any picture has been shown, a picture slightly past time_ will do;
  // the held clock might otherwise never reach it.
  if (std::optional<Bitmap> frame = decoder_->TakeFrame(time_, seeking_ || !texture_)) {
    ShowFrame(std::move(*frame));
    // The flag is cleared before the event, so a handler that seeks again keeps its own seeking_.
    if (std::exchange(seeking_, false)) seekCompleted.Invoke();
    if (std::exchange(stalled_, false)) unstalled.Invoke();
    lastFrameAt_ = time_;
  } else if (playing_ && !stalled_ && !decoder_->IsFinished() &&
             time_ - lastFrameAt_ > kStallSeconds && length() - time_ > kStallSeconds) {
    // With the last picture at 10.0, a stall begins once time_ passes 10.25, unless the movie ends
    // within the next quarter second. An unknown length of 0 never reports one.
    stalled_ = true;
    stalled.Invoke();
  }
  if (playing_ && decoder_->IsFinished()) {
    loopPointReached.Invoke();
    if (isLooping) {
      // playing_ is still set here unless a handler paused, so Seek restarts the sound too.
      Seek(0);
    } else {
      playing_ = false;
    }
  }
}

void VideoPlayer::OnDestroy() {
  decoder_.reset();
  Destroy(texture_);
  Destroy(sound_);
}

}  // namespace engine
