/*
 * Moves the sounding objects along one clock counted in frames and sums their output. Advance
 * drives it from one of two sides: the SDL device thread through Mix, or, with no device, the
 * frame system through PassTime with a null mix. Each object passes what it plays to Hear, which
 * feeds the tap, the counters and the mix. The list is guarded by the mixer's mutex, which is held
 * while the objects run.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/global.h"
#include "engine/host/application.h"
#include "engine/step/frame.h"
#include "engine/step/time.h"

namespace engine {
namespace {

constexpr int kDeviceBufferFrames = 512;

void PassMixerTime() {
  Mixer& mixer = Mixer::Instance();
  // Decoding comes first, so what PassTime moves through has been made ready.
  mixer.DecodeAhead();
  mixer.PassTime(Time::unscaledDeltaTime());
}

}  // namespace

FRAME_SYSTEM(Phase::Begin, PassMixerTime)

void Sounding::Hear(float*& mix, std::span<const int16_t> samples) {
  // The tap needs the position of the first of these frames, so it is fed before the position
  // moves on.
  if (const std::shared_ptr<SampleTap> tap = tap_.load()) tap->Add(heardAt_, samples);
  const size_t frames = samples.size() / Samples::kChannels;
  heardAt_ += frames;
  framesHeard_ += frames;
  if (!mix) return;
  const float scale = gain / Samples::kFullScale;
  const int16_t* source = samples.data();
  for (size_t i = 0, count = samples.size(); i < count; ++i) mix[i] += source[i] * scale;
  mix += samples.size();
}

void SoundStream::Advance(size_t frames, float* mix) {
  const std::lock_guard lock(mutex_);
  // A dry queue gives fewer frames than asked; the rest of the mix stays as it was, and the stream
  // is not ended by it.
  const size_t count = std::min(frames * Samples::kChannels, queue_.size());
  Hear(mix, std::span(queue_).first(count));
  queue_.erase(queue_.begin(), queue_.begin() + count);
}

void SoundStream::Feed(std::span<const int16_t> samples) {
  const std::lock_guard lock(mutex_);
  queue_.insert(queue_.end(), samples.begin(), samples.end());
}

void SoundStream::Clear() {
  const std::lock_guard lock(mutex_);
  queue_.clear();
}

double SoundStream::queuedSeconds() const {
  const std::lock_guard lock(mutex_);
  return static_cast<double>(queue_.size()) / Samples::kChannels / Samples::kRate;
}

Mixer& Mixer::Instance() { return Global<Mixer>(); }

Mixer::Mixer() {
  if (!Application::isHeadless()) OpenDevice();
}

Mixer::~Mixer() {
  if (!device_) return;
  // Closing waits for a running callback, which uses this object, so it must come before the
  // members are destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  const auto fill = [](void* self, Uint8* bytes, int size) {
    static_cast<Mixer*>(self)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  const SDL_AudioSpec format{.freq = Samples::kRate,
                             .format = AUDIO_F32SYS,
                             .channels = Samples::kChannels,
                             .samples = kDeviceBufferFrames,
                             .callback = fill,
                             .userdata = this};
  // With no obtained format asked for, SDL converts to the hardware's own, so the callback can
  // count on stereo floats at kRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_) {
    SDL_PauseAudioDevice(device_, 0);
  } else {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void Mixer::Add(std::shared_ptr<Sounding> sounding) {
  const std::lock_guard lock(mutex_);
  sounding_.push_back(std::move(sounding));
}

void Mixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  Advance(output.size() / Samples::kChannels, output.data());
  // Several loud sounds can sum past full scale.
  for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::PassTime(double seconds) {
  if (device_) return;
  owedFrames_ += seconds * Samples::kRate;
  const auto frames = static_cast<size_t>(owedFrames_);
  // The fraction of a frame is carried over: 0.0125 s is 551.25 frames, so 551 pass now and 0.25
  // waits for the next call.
  owedFrames_ -= frames;
  Advance(frames, nullptr);
}

void Mixer::DecodeAhead() {
  {
    const std::lock_guard lock(mutex_);
    // The copied pointers keep a sound alive if the device thread drops it meanwhile.
    decoding_.assign(sounding_.begin(), sounding_.end());
  }
  // Without the lock, so that the device is not kept waiting meanwhile.
  for (const auto& each : decoding_) each->DecodeAhead();
  decoding_.clear();
}

void Mixer::Advance(size_t frames, float* mix) {
  const std::lock_guard lock(mutex_);
  const uint64_t at = mixedFrames_;
  for (const auto& sounding : sounding_) {
    if (!sounding->paused && !sounding->held && !sounding->ended) {
      sounding->Run(at, frames, mix);
    }
  }
  // After the sounds, so that a reader of a tap finds all of them up to the clock.
  mixedFrames_ += frames;
  std::erase_if(sounding_, [](const auto& sounding) { return sounding->ended.load(); });
}

}  // namespace engine
