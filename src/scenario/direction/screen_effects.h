// The effects that colour the screen filter.
#pragma once

#include <string_view>

#include "core/animation/tween_func.h"
#include "engine/anim/animation.h"
#include "engine/render/material.h"
#include "scenario/direction/direction_manager.h"

namespace TAVRO::Adv::Direction {

/// Uncovers the screen (FadeIn) or covers it (FadeOut) in the row's colour over a second. A
/// finished FadeOut leaves the screen covered, the window closed and the stage empty.
class Fade : public Base {
 public:
  void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
            CharaDisplayPos pos, Ref<Main> runner) override;

 protected:
  Step Run() override;
  virtual void OnUpdate(float factor) = 0;

  Ref<OrbisUtil::Tween::TweenFunc> tween;
};

class FadeIn : public Fade {
 public:
  void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
            CharaDisplayPos pos, Ref<Main> runner) override;
  Step Finish(Action<> callback) override;

 protected:
  void OnUpdate(float factor) override;
  FIELDS(FadeIn)
};

class FadeOut : public Fade {
 public:
  void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
            CharaDisplayPos pos, Ref<Main> runner) override;
  Step Finish(Action<> callback) override;

 protected:
  void OnUpdate(float factor) override;
  FIELDS(FadeOut)
};

/// A flash of `color` for the row's time (0.1 s unless given).
class Flash : public Base {
 public:
  void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
            CharaDisplayPos pos, Ref<Main> runner) override;

 protected:
  Step Run() override;

 private:
  Color color = Color::White();
  FIELDS(Flash, color)
};

/// A flash of `color1` that turns into `color2` (0.5 s in all unless given).
class Flash2 : public Base {
 public:
  void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
            CharaDisplayPos pos, Ref<Main> runner) override;

 protected:
  Step Run() override;

 private:
  void Blend(float factor);

  Color color1 = Color::White();
  Color color2 = Color::White();
  FIELDS(Flash2, color1, color2)
};

/// Slats of the row's colour over the screen, two seconds long: BlindIn opens them to uncover the
/// stage, BlindOut closes them and leaves the screen covered, as a fade-out does. The material's
/// "_Range" is the open share of each slat.
class Transition : public Base {
 public:
  void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
            CharaDisplayPos pos, Ref<Main> runner) override;

 protected:
  Step Run() override;
  /// Hands the slats' state to the filter's material.
  virtual void OnUpdate(float factor);

  float rangeValue = 0;
  float cutOffValue = 1;

 private:
  /// The slats' numbers on the blind material.
  static constexpr std::string_view rangeNameId = "_Range";
  static constexpr std::string_view cutOffNameId = "_Cutoff";

  Ref<Material> material;
  Ref<OrbisUtil::Tween::TweenFunc> tween;
  FIELDS(Transition, material)
};

class BlindIn : public Transition {
 public:
  void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
            CharaDisplayPos pos, Ref<Main> runner) override;
  Step Finish(Action<> callback) override;

 protected:
  void OnUpdate(float factor) override;
  FIELDS(BlindIn)
};

class BlindOut : public Transition {
 public:
  void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
            CharaDisplayPos pos, Ref<Main> runner) override;
  Step Finish(Action<> callback) override;

 protected:
  void OnUpdate(float factor) override;
  FIELDS(BlindOut)
};

/// Plays the template's animation once and reports its end: the slash, the closing eyes.
class OneShotAnimation : public Base {
 protected:
  Step Run() override;

 private:
  OptionalRef<Animation> anm;
  FIELDS(OneShotAnimation, anm)
};

class Slash : public OneShotAnimation {
  FIELDS(Slash)
};

/// Half the row's colour over the stage until it is ended.
class Overlay : public Base {
 public:
  void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
            CharaDisplayPos pos, Ref<Main> runner) override;
  Step Finish(Action<> callback) override;

 protected:
  FIELDS(Overlay)
};

}  // namespace TAVRO::Adv::Direction
