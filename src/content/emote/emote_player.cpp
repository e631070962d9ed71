#include "content/emote/emote_player.h"

#include <cmath>

namespace OrbisUtil::Emote {
namespace {

using TAVRO::Rig::Pose;
using TAVRO::Rig::RigRecord;

constexpr std::string_view kEyes = "eyes";
constexpr std::string_view kMouth = "mouth";
constexpr float kBlinkSeconds = 0.14f;
constexpr float kFrameRate = 60;
/// The rhythm of a voiceless line.
constexpr float kSyllablesPerSecond = 7;
constexpr float kAccentRatio = 0.37f;
constexpr float kOpenShare = 0.6f;
constexpr float kOpenWide = 0.85f;
constexpr float kOpenHalf = 0.45f;

// The parts of a group, in the rig's order.
std::vector<std::string> PartsOf(const RigRecord& rig, std::string_view group) {
  std::vector<std::string> parts;
  for (const RigRecord::Part& part : rig.parts) {
    if (part.group == group) parts.push_back(part.name);
  }
  return parts;
}

}  // namespace

COMPONENT(LipSyncControl)
COMPONENT(BillboardControl)
COMPONENT(EmotePlayer)

void LipSyncControl::Update() {
  const bool speaks = audioSource && audioSource->isPlaying();
  const float level = speaks ? Clamp01(audioSource->Level() * variableRange) : 0;
  float shaped =
      level <= sampleDynamicRange
          ? 0
          : std::pow((level - sampleDynamicRange) / (1 - sampleDynamicRange), 1 / sampleGamma);
  if (autoLipSync && !speaks) {
    // Syllables of uneven length: open for most of each, shut briefly between them.
    talkTime_ += Time::deltaTime();
    const float syllable = std::fmod(talkTime_ * kSyllablesPerSecond, 1.0f);
    const float accent = std::fmod(talkTime_ * kSyllablesPerSecond * kAccentRatio, 1.0f);
    shaped = syllable < kOpenShare ? (accent < 0.5f ? kOpenWide : kOpenHalf) : 0;
  } else {
    talkTime_ = 0;
  }
  const float step = 1 - std::pow(1 - smoothingRate, Time::deltaTime() * kFrameRate);
  openness_ += (shaped - openness_) * step;
}

bool EmotePlayer::LoadData(const Ref<TAVRO::Rig::RigData>& rig) {
  SetData(rig);
  main_ = {};
  diff_ = {};
  return initialized();
}

void EmotePlayer::UnloadData() { SetData(nullptr); }

std::vector<std::string> EmotePlayer::mainTimelineLabels() const {
  std::vector<std::string> labels;
  if (!data()) return labels;
  for (const auto& animation : data()->record().animations) {
    if (!animation.difference) labels.push_back(animation.name);
  }
  return labels;
}

std::vector<std::string> EmotePlayer::diffTimelineLabels() const {
  std::vector<std::string> labels;
  if (!data()) return labels;
  for (const auto& animation : data()->record().animations) {
    if (animation.difference) labels.push_back(animation.name);
  }
  return labels;
}

void EmotePlayer::Set(Slot& slot, const std::string& label) {
  if (slot.label == label) return;
  slot = {label, Time::time()};
}

void EmotePlayer::SetMainTimeline(int index, const std::string& label) {
  Set(main_.at(index), label);
}

void EmotePlayer::SetDiffTimeline(int index, const std::string& label) {
  Set(diff_.at(index), label);
}

void EmotePlayer::StopTimeline(const std::string& label) {
  for (Slot& slot : diff_) {
    if (slot.label == label) slot = {};
  }
}

void EmotePlayer::SetRenderTextureSize(int width, int height) {
  transform()->SetSize(Vec2(width, height));
}

void EmotePlayer::Update() {
  if (!data()) return;
  const RigRecord& rig = data()->record();
  Pose pose(rig);
  const float now = Time::time();
  for (const Slot& slot : main_) {
    if (const auto* animation = data()->FindAnimation(slot.label)) {
      pose.Apply(rig, *animation, now - slot.startedAt, false);
    }
  }
  for (const Slot& slot : diff_) {
    if (const auto* animation = data()->FindAnimation(slot.label)) {
      pose.Apply(rig, *animation, now - slot.startedAt, true);
    }
  }
  Blink(pose);
  MoveMouth(pose);
  Show(pose);
}

void EmotePlayer::Blink(Pose& pose) const {
  const std::vector<std::string> eyes = PartsOf(data()->record(), kEyes);
  if (eyes.size() < 2 || blinkEvery <= 0) return;
  // Every other blink comes a little sooner, so that it does not look like a clock.
  const float cycle = std::fmod(Time::time(), 2 * blinkEvery);
  const bool closed =
      cycle < kBlinkSeconds || std::abs(cycle - blinkEvery * 0.8f) < kBlinkSeconds / 2;
  if (closed) pose.shown[std::string(kEyes)] = eyes[1];
}

void EmotePlayer::MoveMouth(Pose& pose) const {
  const Ref<LipSyncControl> lips = GetComponent<LipSyncControl>();
  const std::vector<std::string> mouths = PartsOf(data()->record(), kMouth);
  if (!lips || mouths.size() < 2) return;
  const float openness = lips->Openness();
  if (openness < 0.05f) return;
  const size_t index =
      1 + std::min(mouths.size() - 2, static_cast<size_t>(openness * (mouths.size() - 1)));
  pose.shown[std::string(kMouth)] = mouths[index];
}

}  // namespace OrbisUtil::Emote
