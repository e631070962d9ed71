#pragma once

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/anim/motion_steps.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Small sprites that are born anywhere in the object's rectangle, fly and fade. They move with the
/// object and are drawn in its place in the UI. A pair of numbers is a range to draw from.
///
/// Each particle keeps its place in the mesh for its life, and one born later takes a place left
/// free, so that the mesh keeps its size and a redraw covers only where particles moved.
class ParticleSystem : public Graphic {
 public:
  ParticleSystem() { raycastTarget = false; }

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  /// No more are born; those alive fly on.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  /// Emitting, or with particles left.
  bool IsAlive(bool withChildren = true) const;
  bool isPlaying() const { return !paused_ && IsAlive(false); }
  bool isPaused() const { return paused_; }

  void FillMesh(Mesh& mesh, const MeshContext& context) override;

  /// The material of this object alone: a copy of `material`, or a plain one, made on first use
  /// and put in its place, so that a texture set on it reaches no other copy of the same template.
  /// It goes with the object.
  Ref<Material> OwnMaterial();

  /// Without one, particles take the texture of the material, and without that are soft dots.
  OptionalRef<Sprite> sprite;
  bool additive = false;
  bool playOnAwake = true;
  bool loop = true;
  /// Starts as if it had been running for one lifetime.
  bool prewarm = false;
  /// Seconds of emission in one pass, which begins with `burst` particles at once.
  float duration = 1;
  int burst = 0;
  /// Particles per second.
  float rate = 10;
  /// Slow drifts may move only this often, which keeps them smooth and spares most redraws; 0
  /// moves them every frame.
  float stepsPerSecond = 0;
  int maxParticles = 200;
  Vec2 lifetime{1};
  Vec2 startSize{16};
  Vec2 speed{100};
  /// Degrees, counter-clockwise from the right.
  Vec2 direction{0, 360};
  /// Degrees per second.
  Vec2 spin{0};
  Vec2 gravity{0};
  /// The share of its speed that a particle loses each second.
  float drag = 0;
  /// Each particle takes a colour between white and this, times the graphic's colour.
  Color variation = Color::White();
  /// Factors over a particle's life, 0..1.
  AnimationCurve alphaOverLife = *AnimationCurve::Parse("0: 0; 0.15: 1; 1: 0");
  AnimationCurve sizeOverLife = *AnimationCurve::Parse("0: 1");

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float spin;
    float lifetime;
    float age = 0;

    bool IsAlive() const { return age < lifetime; }
  };

  std::vector<Ref<ParticleSystem>> Systems(bool withChildren) const;
  void Simulate(float seconds);
  void Emit(int count);

  /// The places in the mesh, of which those no longer alive wait to be taken again.
  std::vector<Particle> particles_;
  Ref<Material> ownMaterial_;
  int aliveCount_ = 0;
  float passTime_ = 0;
  float owed_ = 0;
  MotionSteps steps_;
  /// The frame last drawn, so that particles covered by a screen leave it still.
  int64_t drawnFrame_ = -1;
  bool emitting_ = false;
  bool paused_ = false;

  FIELDS(ParticleSystem, sprite, additive, playOnAwake, loop, prewarm, duration, burst, rate,
         stepsPerSecond, maxParticles, lifetime, startSize, speed, direction, spin, gravity, drag,
         variation, alphaOverLife, sizeOverLife)
};

}  // namespace engine
