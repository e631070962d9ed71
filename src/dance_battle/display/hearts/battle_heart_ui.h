#pragma once

#include <array>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle {

/// One heart: a share of bonus score that the player's touch collects while it shows.
class BattleHeartUI : public UIBase {
 public:
  void Init(float finishTime, int score, Func<float> func, Action<Ref<BattleHeartUI>> endAction);
  /// Collected: its share goes to the player once.
  void Get();
  /// Its rectangle's world corners, worked out once an appearance.
  const std::array<Vec3, 4>& WorldCorners();
  bool isTap() const { return tapped; }
  Ref<Transform> getRect() const { return rect; }
  int getScore() const { return score_; }

  OptionalRef<Text> txt;
  OptionalRef<Image> image;
  OptionalRef<Animation> anim;
  Ref<Transform> rect;
  OptionalRef<GameObject> particle1;
  FIELDS(BattleHeartUI, txt, image, anim, rect, particle1)

 private:
  Step WaitProc();
  Step GettProc();
  bool Playing() const { return anim && anim->isPlaying(); }
  void HandBack();

  Func<float> getTimeFunc;
  float endTime = 0;
  int score_ = 0;
  bool tapped = false;
  Action<Ref<BattleHeartUI>> endAct;
  std::optional<std::array<Vec3, 4>> worldCorners;
};

}  // namespace TAVRO::SceneBattle
