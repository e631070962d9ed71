#include "engine/audio/mixer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/global.h"
#include "engine/host/application.h"
#include "engine/step/frame.h"
#include "engine/step/time.h"

namespace engine {
namespace {

constexpr float kFullScale = 32768;
constexpr int kDeviceBufferFrames = 512;
constexpr size_t kLevelWindowFrames = Samples::kRate / 60;

void PassMixerTime() { Mixer::Instance().PassTime(Time::unscaledDeltaTime()); }

}  // namespace

FRAME_SYSTEM(Phase::Begin, PassMixerTime)

void Sounding::AddTo(float* mix, std::span<const int16_t> samples) const {
  const float scale = gain / kFullScale;
  const int16_t* source = samples.data();
  for (size_t i = 0, count = samples.size(); i < count; ++i) mix[i] += source[i] * scale;
}

Playback::Playback(std::shared_ptr<const Samples> samples, double startSeconds)
    : samples_(std::move(samples)),
      position_(std::clamp(startSeconds, 0.0, samples_->seconds()) * Samples::kRate) {}

void Playback::Advance(size_t frames, float* mix) {
  const size_t length = samples_->frames();
  size_t position = position_;
  while (frames > 0 && !ended) {
    const size_t count = std::min(frames, length - position);
    if (mix) {
      AddTo(mix, std::span(samples_->data)
                     .subspan(position * Samples::kChannels, count * Samples::kChannels));
      mix += count * Samples::kChannels;
    }
    frames -= count;
    position += count;
    if (position < length) break;
    if (loop && length > 0) {
      position = 0;
    } else {
      ended = true;
    }
  }
  position_ = position;
}

float Playback::Level() const {
  if (paused || ended) return 0;
  const size_t start = position_;
  const size_t end = std::min(start + kLevelWindowFrames, samples_->frames());
  int peak = 0;
  for (size_t i = start; i < end; ++i) {
    peak = std::max(peak, std::abs(samples_->data[i * Samples::kChannels]));
  }
  return peak / kFullScale;
}

void SoundStream::Advance(size_t frames, float* mix) {
  const std::lock_guard lock(mutex_);
  const size_t count = std::min(frames * Samples::kChannels, queue_.size());
  if (mix) AddTo(mix, std::span(queue_).first(count));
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
  for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::PassTime(double seconds) {
  if (device_) return;
  owedFrames_ += seconds * Samples::kRate;
  const auto frames = static_cast<size_t>(owedFrames_);
  owedFrames_ -= frames;
  Advance(frames, nullptr);
}

void Mixer::Advance(size_t frames, float* mix) {
  const std::lock_guard lock(mutex_);
  for (const auto& sounding : sounding_) {
    if (!sounding->paused && !sounding->ended) sounding->Advance(frames, mix);
  }
  std::erase_if(sounding_, [](const auto& sounding) { return sounding->ended.load(); });
}

}  // namespace engine
