#pragma once

#include <array>
#include <string>

#include "content/rig/rig_view.h"
#include "engine/audio/audio_source.h"

namespace OrbisUtil::Emote {

/// Moves a puppet's mouth with the loudness of a voice. The defaults are EmotePlayerBase's.
class LipSyncControl : public Component {
 public:
  /// How open the mouth is now, from 0 to 1.
  float Openness() const { return openness_; }

  OptionalRef<AudioSource> audioSource;
  OptionalRef<Transform> audioTransform;  // Where the voice comes from; kept for the caller.
  float variableRange = 6;                // Gain on the level.
  float sampleDynamicRange = 0.2f;        // Below this the mouth stays shut.
  float sampleGamma = 3;                  // Opens the mouth early on soft sounds.
  float smoothingRate = 0.15f;  // Of the way to the new openness, each sixtieth of a second.
  /// While on and no playing voice is bound, the mouth opens and shuts in the rhythm of speech,
  /// for a line that is read without a voice, or outlasts it.
  bool autoLipSync = false;

 protected:
  void Update() override;

 private:
  float openness_ = 0;
  float talkTime_ = 0;
  FIELDS(LipSyncControl, audioSource, audioTransform, variableRange, sampleDynamicRange,
         sampleGamma, smoothingRate)
};

/// Turns the puppet towards a camera. The stage is flat, so it only keeps the camera.
class BillboardControl : public Component {
 public:
  OptionalRef<Component> camera;
  FIELDS(BillboardControl, camera)
};

/// A layered puppet: three main timelines set the expression, the posture and the arms, six
/// difference timelines add movement on top (the idle loop, gestures), the eyes blink by
/// themselves and the mouth follows a LipSyncControl on the same object.
///
/// The rig names its groups "eyes" (open first, then closed) and "mouth" (shut first, then ever
/// wider).
class EmotePlayer : public TAVRO::Rig::RigView {
 public:
  static constexpr int kMainSlots = 3;
  static constexpr int kDiffSlots = 6;

  bool LoadData(const Ref<TAVRO::Rig::RigData>& data);
  void UnloadData();
  bool initialized() const { return static_cast<bool>(data()); }

  std::vector<std::string> mainTimelineLabels() const;
  std::vector<std::string> diffTimelineLabels() const;
  /// `index` counts from 0. Setting the label a slot holds does not restart it.
  const std::string& mainTimeline(int index) const { return main_.at(index).label; }
  const std::string& diffTimeline(int index) const { return diff_.at(index).label; }
  void SetMainTimeline(int index, const std::string& label);
  void SetDiffTimeline(int index, const std::string& label);
  void StopTimeline(const std::string& label);

  /// The size of the picture the puppet is drawn into, when it draws into one.
  void SetDrawRenderTexture(bool on) { drawRenderTexture = on; }
  void SetRenderTextureSize(int width, int height);
  bool drawRenderTexture = false;

  /// Seconds between blinks, from the shortest to the longest.
  float blinkEvery = 3.2f;

 protected:
  void Update() override;

 private:
  struct Slot {
    std::string label;
    float startedAt = 0;
  };
  void Set(Slot& slot, const std::string& label);
  void Blink(TAVRO::Rig::Pose& pose) const;
  void MoveMouth(TAVRO::Rig::Pose& pose) const;

  std::array<Slot, kMainSlots> main_;
  std::array<Slot, kDiffSlots> diff_;
  FIELDS(EmotePlayer, drawRenderTexture, blinkEvery)
};

}  // namespace OrbisUtil::Emote
