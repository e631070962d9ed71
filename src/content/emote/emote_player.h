#pragma once

#include <array>
#include <limits>
#include <string>

#include "content/rig/rig_view.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/raw_image.h"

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
  /// Seconds each mouth shape of a voice is held before the next is taken; 0 takes one every
  /// frame.
  float transitionInterval = 0;
  /// While on and no playing voice is bound, the mouth opens and shuts in the rhythm of speech,
  /// for a line that is read without a voice, or outlasts it.
  bool autoLipSync = false;

 protected:
  void Update() override;

 private:
  float openness_ = 0;
  float talkTime_ = 0;
  /// The shape the mouth moves to, and how long since it was taken; the first is taken at once.
  float shape_ = 0;
  float shapeAge_ = std::numeric_limits<float>::infinity();
  FIELDS(LipSyncControl, audioSource, audioTransform, variableRange, sampleDynamicRange,
         sampleGamma, smoothingRate)
};

/// Keeps the puppet turned to face a camera, whichever way the camera looks.
class BillboardControl : public Component {
 public:
  OptionalRef<Component> camera;
  FIELDS(BillboardControl, camera)

 protected:
  void LateUpdate() override;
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
  static constexpr int kDefaultTextureSide = 1024;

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

  /// While on, the parts are drawn into a texture of their own, which is shown in this object's
  /// rectangle: the puppet fades and moves as one picture.
  void SetDrawRenderTexture(bool on) { drawRenderTexture = on; }
  /// With the texture on, uses it only while a canvas group above fades the puppet. Drawn
  /// directly, an opaque puppet looks the same and costs a software driver far less.
  void SetTextureOnlyWhileFaded(bool on) { textureOnlyWhileFaded = on; }
  /// The pixels of that texture, but no finer than the screen; the puppet keeps its size on the
  /// screen.
  void SetRenderTextureSize(int width, int height);
  /// Makes the texture now, at the size asked even where the screen is coarser, and keeps it for
  /// as long as the puppet stays loaded, shown or hidden, drawing into it whenever it is shown:
  /// for a cast that holds every member's picture between turns.
  void KeepRenderTexture();
  /// The texture while the puppet draws into one.
  Ref<engine::RenderTexture> renderTexture() const;
  bool drawRenderTexture = false;
  bool textureOnlyWhileFaded = false;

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
  void DrawIntoTexture();
  /// Whether the canvas groups at and above it make it less than opaque.
  bool IsFaded() const;
  void StartDrawingIntoTexture();
  void StopDrawingIntoTexture();
  void FrameTexture();
  Ref<engine::RenderTexture> NewTexture() const;

  std::array<Slot, kMainSlots> main_;
  std::array<Slot, kDiffSlots> diff_;
  int textureWidth_ = kDefaultTextureSide;
  int textureHeight_ = kDefaultTextureSide;
  bool keepTexture_ = false;
  OptionalRef<engine::Camera> textureCamera_;  // Draws the stage into the texture.
  OptionalRef<engine::RawImage> picture_;      // Shows the texture on the screen.
  OptionalRef<engine::Canvas> stageCanvas_;    // Hands the stage to that camera.
  FIELDS(EmotePlayer, drawRenderTexture, textureOnlyWhileFaded, blinkEvery)
};

}  // namespace OrbisUtil::Emote
