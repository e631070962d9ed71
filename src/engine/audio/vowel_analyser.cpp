#include "engine/audio/vowel_analyser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

/// Of sound analysed at once at the highest rate, which a power of two of frames then holds.
constexpr float kWindowSeconds = 0.02f;
/// Analyses a second, about one a frame.
constexpr int kAnalysesPerSecond = 60;
/// Bins on each side that the spectrum is smoothed over, to see the formants and not the harmonics.
constexpr int kSmoothing = 2;

/// Below this mean loudness (RMS, full scale 1) it is silence; from kFullLoudness the mouth opens
/// wide.
constexpr float kSilence = 0.005f;
constexpr float kFullLoudness = 0.06f;

/// Hz: where the first formant is looked for, and the second above it.
constexpr float kFirstLow = 200, kFirstHigh = 1000;
constexpr float kSecondLow = 700, kSecondHigh = 2700;
/// The second formant lies at least this factor above the first.
constexpr float kFormantGap = 1.4f;

struct VowelTemplate {
  float first;
  float second;
};
/// In the order of VowelAmounts: a, i, u, e, o. Formants of a grown voice, in Hz.
constexpr std::array<VowelTemplate, 5> kVowels = {
    {{800, 1250}, {300, 2300}, {350, 1450}, {500, 1900}, {500, 900}}};
/// How far off a formant may lie, as a natural logarithm of the ratio, and still count fully.
constexpr float kFirstSpread = 0.25f;
constexpr float kSecondSpread = 0.2f;

size_t WindowFrames(int maxSamplingRate) {
  if (maxSamplingRate <= 0) throw std::invalid_argument("a sampling rate is positive");
  const auto wanted = static_cast<size_t>(std::ceil(maxSamplingRate * kWindowSeconds));
  return std::clamp(std::bit_ceil(wanted), 2 * Spectrum::kMinBins, 2 * Spectrum::kMaxBins);
}

}  // namespace

/// Lives in the mixer as a sound that makes none, and analyses on the audio thread.
class VowelAnalyser::Listener final : public Sounding {
 public:
  explicit Listener(size_t frames)
      : spectrum_(frames / 2, FFTWindow::Hanning),
        left_(frames),
        right_(frames),
        magnitudes_(frames / 2),
        smoothed_(frames / 2) {}

  void Listen(const std::shared_ptr<SampleTap>& tap) {
    const std::lock_guard lock(mutex_);
    tap_ = tap;
    published_ = {};
  }

  VowelAmounts Published() const {
    const std::lock_guard lock(mutex_);
    return published_;
  }

  bool isListening() const {
    const std::lock_guard lock(mutex_);
    return !tap_.expired();
  }

  void Advance(size_t frames, float* /*mix*/) override {
    owed_ += frames;
    constexpr size_t kEvery = Mixer::kOutputRate / kAnalysesPerSecond;
    if (owed_ < kEvery) return;
    owed_ = 0;
    std::shared_ptr<SampleTap> tap;
    {
      const std::lock_guard lock(mutex_);
      tap = tap_.lock();
    }
    const VowelAmounts amounts = tap ? Analyse(*tap, heardAt()) : VowelAmounts{};
    const std::lock_guard lock(mutex_);
    published_ = amounts;
  }

 private:
  VowelAmounts Analyse(const SampleTap& tap, uint64_t until) {
    tap.Read(until, 0, left_);
    tap.Read(until, 1, right_);
    double sum = 0;
    for (size_t i = 0; i < left_.size(); ++i) {
      left_[i] = (left_[i] + right_[i]) / 2;
      sum += double{left_[i]} * left_[i];
    }
    const auto loudness = static_cast<float>(std::sqrt(sum / left_.size()));
    if (!(loudness > kSilence)) return {};
    spectrum_.Analyse(left_, magnitudes_);
    Smooth();
    const float first = Peak(kFirstLow, kFirstHigh, false);
    // A voice grows quieter as it rises: the first formant's slope would hide the second.
    const float second = Peak(std::max(kSecondLow, first * kFormantGap), kSecondHigh, true);
    return Match(first, second, Clamp01((loudness - kSilence) / (kFullLoudness - kSilence)));
  }

  void Smooth() {
    const int bins = static_cast<int>(magnitudes_.size());
    for (int b = 0; b < bins; ++b) {
      float total = 0;
      for (int k = std::max(0, b - kSmoothing); k <= std::min(bins - 1, b + kSmoothing); ++k)
        total += magnitudes_[k];
      smoothed_[b] = total;
    }
  }

  /// The frequency of the strongest smoothed bin between the bounds, in Hz; `emphasised` weighs
  /// each bin by its frequency.
  float Peak(float low, float high, bool emphasised) const {
    const float binWidth = static_cast<float>(Mixer::kOutputRate) / (2 * smoothed_.size());
    const auto first = static_cast<size_t>(std::ceil(low / binWidth));
    const size_t last = std::min(smoothed_.size() - 1, static_cast<size_t>(high / binWidth));
    size_t best = first;
    const auto strength = [&](size_t b) { return emphasised ? smoothed_[b] * b : smoothed_[b]; };
    for (size_t b = first; b <= last; ++b) {
      if (strength(b) > strength(best)) best = b;
    }
    return std::max(best, size_t{1}) * binWidth;
  }

  static VowelAmounts Match(float first, float second, float openness) {
    std::array<float, 5> weights{};
    for (size_t v = 0; v < kVowels.size(); ++v) {
      const float d1 = std::log(first / kVowels[v].first) / kFirstSpread;
      const float d2 = std::log(second / kVowels[v].second) / kSecondSpread;
      weights[v] = std::exp(-(d1 * d1 + d2 * d2) / 2);
    }
    const float strongest = *std::ranges::max_element(weights);
    if (!(strongest > 0) || !std::isfinite(strongest)) return {};
    // The nearest vowel opens as far as the voice is loud, the others by their share of it.
    for (float& weight : weights) weight = Clamp01(weight / strongest * openness);
    return {weights[0], weights[1], weights[2], weights[3], weights[4]};
  }

  // Only the audio thread touches these.
  Spectrum spectrum_;
  std::vector<float> left_, right_, magnitudes_, smoothed_;
  size_t owed_ = 0;

  mutable std::mutex mutex_;
  std::weak_ptr<SampleTap> tap_;
  VowelAmounts published_;
};

VowelAnalyser::VowelAnalyser(int maxSamplingRate)
    : windowFrames_(static_cast<int>(WindowFrames(maxSamplingRate))) {}

VowelAnalyser::~VowelAnalyser() { Detach(); }

void VowelAnalyser::Attach(SoundEmitter& emitter) {
  if (!listener_) {
    listener_ = std::make_shared<Listener>(windowFrames_);
    Mixer::Instance().Add(listener_);
  }
  listener_->Listen(emitter.Tap());
  emitter_ = &emitter;
}

void VowelAnalyser::Detach() {
  if (!listener_) return;
  listener_->ended = true;
  listener_->Listen(nullptr);
  listener_ = nullptr;
  emitter_ = nullptr;
}

bool VowelAnalyser::isAttached() const {
  return listener_ && listener_->isListening() && emitter_.Lock();
}

VowelAmounts VowelAnalyser::GetInfo() const {
  return isAttached() ? listener_->Published() : VowelAmounts{};
}

}  // namespace engine
