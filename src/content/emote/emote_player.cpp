#include "content/emote/emote_player.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/step/frame_demand.h"
#include "engine/ui/graphics/canvas_group.h"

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
/// The rig view's object that holds the parts.
constexpr std::string_view kStageName = "Stage";
constexpr std::string_view kTextureName = "RenderTexture";
/// Only the texture's camera sees the stage's layer.
constexpr int kTextureLayer = 30;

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
  // A voice's loudness changes every frame, so its shapes are held for the interval. The rhythm of
  // a voiceless line keeps its own beat, and silence shuts the mouth at once; the next voice takes
  // its first shape at once.
  if (!speaks) {
    shape_ = shaped;
    shapeAge_ = std::numeric_limits<float>::infinity();
  } else if ((shapeAge_ += Time::deltaTime()) >= transitionInterval) {
    shape_ = shaped;
    shapeAge_ = 0;
  }
  const float step = 1 - std::pow(1 - smoothingRate, Time::deltaTime() * kFrameRate);
  openness_ += (shape_ - openness_) * step;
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

void BillboardControl::LateUpdate() {
  if (camera) transform()->SetRotation(camera->transform()->rotation());
}

void EmotePlayer::SetRenderTextureSize(int width, int height) {
  textureWidth_ = std::max(1, width);
  textureHeight_ = std::max(1, height);
  if (textureCamera_) textureCamera_->targetTexture = NewTexture();
}

void EmotePlayer::KeepRenderTexture() {
  keepTexture_ = true;
  drawRenderTexture = true;
  textureOnlyWhileFaded = false;
  if (textureCamera_) textureCamera_->targetTexture = NewTexture();
  DrawIntoTexture();
}

// Finer than the screen shows nothing more, and would only cost memory and drawing, unless the
// texture is kept at the size asked.
Ref<engine::RenderTexture> EmotePlayer::NewTexture() const {
  const float finest = std::max(engine::Screen::width(), engine::Screen::height());
  const float scale =
      keepTexture_ ? 1.0f : std::min(1.0f, finest / std::max(textureWidth_, textureHeight_));
  return New<engine::RenderTexture>(std::max(1, static_cast<int>(textureWidth_ * scale)),
                                    std::max(1, static_cast<int>(textureHeight_ * scale)));
}

Ref<engine::RenderTexture> EmotePlayer::renderTexture() const {
  return textureCamera_ ? textureCamera_->targetTexture : nullptr;
}

void EmotePlayer::DrawIntoTexture() {
  const Ref<Transform> stage = data() ? transform()->Find(kStageName) : nullptr;
  if (!drawRenderTexture || !stage || (textureOnlyWhileFaded && !IsFaded())) {
    StopDrawingIntoTexture();
    return;
  }
  if (!textureCamera_) StartDrawingIntoTexture();
  // A new rig brings a new stage.
  if (!stageCanvas_ || stageCanvas_->transform() != stage) {
    stage->gameObject()->layer = kTextureLayer;
    stageCanvas_ = stage->gameObject()->AddComponent<engine::Canvas>();
    stageCanvas_->worldCamera = textureCamera_;
  }
  FrameTexture();
}

bool EmotePlayer::IsFaded() const {
  float alpha = 1;
  for (Ref<Transform> node = transform(); node; node = node->parent()) {
    const Ref<engine::CanvasGroup> group = node->GetComponent<engine::CanvasGroup>();
    if (!group || !group->enabled()) continue;
    alpha *= group->alpha;
    if (group->ignoreParentGroups) break;
  }
  return alpha < 1;
}

void EmotePlayer::StartDrawingIntoTexture() {
  const Ref<GameObject> holder = GameObject::Create(std::string(kTextureName), transform());
  holder->transform()->anchorMin = Vec2(0);
  holder->transform()->anchorMax = Vec2(1);
  holder->transform()->sizeDelta = Vec2(0);
  textureCamera_ = holder->AddComponent<engine::Camera>();
  textureCamera_->cullingMask = 1 << kTextureLayer;
  textureCamera_->targetTexture = NewTexture();
  picture_ = holder->AddComponent<engine::RawImage>();
  picture_->raycastTarget = false;
}

void EmotePlayer::StopDrawingIntoTexture() {
  if (stageCanvas_) {
    stageCanvas_->gameObject()->layer = gameObject()->layer;
    Destroy(stageCanvas_);
  }
  if (textureCamera_) Destroy(textureCamera_->gameObject());
  stageCanvas_ = nullptr;
  textureCamera_ = nullptr;
  picture_ = nullptr;
}

// Frames the puppet's rectangle in the camera and shows just that part of the texture, so that the
// puppet covers the same pixels as when drawn directly.
void EmotePlayer::FrameTexture() {
  const Vec2 area = transform()->rect().size() * Vec2(transform()->lossyScale());
  picture_->texture = textureCamera_->targetTexture;
  if (area.x <= 0 || area.y <= 0) return;
  const float aspect = textureCamera_->aspect();
  const float halfHeight = std::max(area.y, area.x / aspect) / 2;
  textureCamera_->orthographicSize = halfHeight;
  const Vec2 shown = area / Vec2(2 * halfHeight * aspect, 2 * halfHeight);
  picture_->uvRect = Rect{(1 - shown.x) / 2, (1 - shown.y) / 2, shown.x, shown.y};
}

void EmotePlayer::Update() {
  DrawIntoTexture();
  if (!data()) return;
  // It breathes and blinks on its own.
  engine::FrameDemand::Continue();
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
