// The effects that move the stage or change how the cameras' pictures look: the shakes, the
// background blur, and the grey, sepia and grain looks.
#pragma once

#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/render/post_effect.h"
#include "scenario/direction/direction_manager.h"

class KawaseBlur;
class MotionBlurURP;
class SepiaURP;

namespace TAVRO::Adv {
class BgManager;
}

namespace TAVRO::Adv::Direction::Object {

/// Shakes the front background layer for the row's time (1 s unless given), with the back layer
/// shown behind it; the beat and the hand shake also smear it with the template's motion blur.
/// Ended, the layer stands where it stood.
class ShakeBg : public Base {
 public:
  NESTED_ENUM(ShakeType, Vertical = 0, Horizontal = 1, Beat = 2, HandShake = 3)

  /// Also puts the front layer back below its own parent, and the back layer away.
  Step Finish(Action<> callback) override;

 protected:
  Step Run() override;

 private:
  Step ShakeLoop();
  Step Sway(Ref<Transform> front);
  Step Beat(Ref<Transform> front);
  Step HandShake(Ref<Transform> front);

  ShakeType shakeType = ShakeType::Horizontal;
  OptionalRef<Volume> volume;
  Vec3 initialPos{0};
  Ref<GameObject> goBeatRoot;
  Weak<BgManager> bgManager;
  Coroutine coShake;
  Ref<MotionBlurURP> motionBlurUrp;
  FIELDS(ShakeBg, shakeType, volume)
};

/// Shakes the shown characters standing at the row's position, or all of them, for the row's
/// time; ended, each stands where it stood.
class ShakeCharacter : public Base {
 public:
  NESTED_ENUM(ShakeType, Vertical = 0, Horizontal = 1)

  Step Finish(Action<> callback) override;

 protected:
  Step Run() override;

 private:
  Step ShakeLoop();

  ShakeType shakeType = ShakeType::Horizontal;
  /// In the order they were found, each with where it stood.
  std::vector<std::pair<Weak<GameObject>, Vec3>> charas;
  Coroutine coShake;
  FIELDS(ShakeCharacter, shakeType)
};

/// Blurs the background, rising to the row's blur size over its time, until it is ended.
class BlurBg : public Base {
 public:
  void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
            CharaDisplayPos pos, Ref<Main> runner) override;
  Step Finish(Action<> callback) override;

 protected:
  Step Run() override;

 private:
  void ShowBlur(float factor);

  OptionalRef<Volume> volume;
  Ref<TweenValue> tween;
  Ref<KawaseBlur> blur;
  Ref<Camera> camBg;
  FIELDS(BlurBg, volume)
};

/// A look of the template's volume over the background and, unless the row keeps it to the
/// background, the characters, until it is ended.
class PostProcessingBase : public Base {
 public:
  Step Finish(Action<> callback) override;

 protected:
  Step Run() override;
  virtual void AtStart();

  Ref<Camera> camBg;
  Ref<Camera> camChara;
};

class Grayscale : public PostProcessingBase {
  FIELDS(Grayscale)
};

class Noise : public PostProcessingBase {
  FIELDS(Noise)
};

class Sepia : public PostProcessingBase {
 public:
  Step Finish(Action<> callback) override;

 protected:
  void AtStart() override;

 private:
  OptionalRef<Volume> volume;
  Ref<SepiaURP> sepia;
  FIELDS(Sepia, volume)
};

}  // namespace TAVRO::Adv::Direction::Object

namespace TAVRO::Adv::Direction {

/// The grey look of a volume.
class GrayscaleVolume : public VolumeComponent {
 public:
  void AddRenderPasses(PostChain& chain) override;

 private:
  Ref<RenderTexture> kept;
  FIELDS(GrayscaleVolume)
};

/// Film grain of `strength` that changes every frame.
class NoiseVolume : public VolumeComponent {
 public:
  void AddRenderPasses(PostChain& chain) override;

  float strength = 0.12f;

 private:
  Ref<RenderTexture> kept;
  FIELDS(NoiseVolume, strength)
};

}  // namespace TAVRO::Adv::Direction
