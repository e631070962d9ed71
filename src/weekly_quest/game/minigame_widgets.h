// The game's displays: challenges left, the clock, a life mark, the resume countdown and the
// sheep.
#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"

namespace TAVRO::SceneWeekQuest::Game {

class MinigameData;

/// How many of the three orders are still to do.
class SpellCount : public UIBase {
 public:
  static constexpr int kChallenges = 3;

  void SetCount(const MinigameData& data);

 protected:
  void Awake() override;

 private:
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textCurrentNum;
  OptionalRef<Text> textMaxNum;
  FIELDS(SpellCount, textTitle, textCurrentNum, textMaxNum)
};

/// The clock of a challenge: the seconds left, a gauge and a hand that turn once over the ten.
class TimerObj : public UIBase {
 public:
  static constexpr float kChallengeSeconds = 10;

  void Set(float remainingTime);

 private:
  OptionalRef<Image> imageGauge;
  OptionalRef<Transform> transHand;
  OptionalRef<Text> textTime;
  FIELDS(TimerObj, imageGauge, transHand, textTime)
};

/// One life.
class HpObj : public UIBase {
 public:
  void BreakAnimation();
  bool IsBroken() const { return broken; }

 private:
  OptionalRef<Animation> anim;
  FIELDS(HpObj, anim)

  bool broken = false;
};

/// The count before play resumes after a pause.
class CountdownObj : public UIBase {
 public:
  Step PlayAnimation();

 protected:
  void Awake() override;

 private:
  OptionalRef<Animation> anim;
  OptionalRef<Text> text0;
  OptionalRef<Text> text1;
  OptionalRef<Text> text2;
  OptionalRef<Text> text3;
  FIELDS(CountdownObj, anim, text0, text1, text2, text3)
};

/// The sheep that cheers and frets beside the circles.
class SheepObj : public UIBase {
 public:
  NESTED_ENUM(Kind, Sheep_Mix = 0, Sheep_Success = 1, Sheep_Failure = 2)

  void PlayAnimation(Kind kind);
  void PlayWait() { PlayAnimation(Kind::Sheep_Mix); }
  void PlaySuccess() { PlayAnimation(Kind::Sheep_Success); }
  void PlayFailure() { PlayAnimation(Kind::Sheep_Failure); }
  void SetAnimatorEnable(bool flag);

 protected:
  void Awake() override;

 private:
  OptionalRef<Animator> animator;
  FIELDS(SheepObj, animator)
};

}  // namespace TAVRO::SceneWeekQuest::Game
