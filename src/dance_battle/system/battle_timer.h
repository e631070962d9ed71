#pragma once

#include <vector>

#include "core/behaviour/behaviour_base.h"

namespace TAVRO::SceneBattle {

/// The battle clock: counts the remaining seconds down in game time, tells its listeners each
/// change and raises its finish event at 0. Skills, fever and stage changes stop and restart it;
/// a restart goes on where it stopped, and a count that has ended never starts again.
class BattleTimer : public BehaviourBase {
 public:
  /// The limit of the current battle; 20 until the first battle sets it.
  static float& battleFirstTime();

  void Init(float _limitSec, std::vector<Action<float>> update, Action<bool> finish);
  void StartTimer();
  void StopTimer();
  float GetTime() const { return remaining; }
  bool IsMove() const { return isMove; }

 protected:
  void Update() override;
  void OnEnable() override { StartTimer(); }
  void OnDisable() override { StopTimer(); }

 private:
  void Notify();

  float remaining = 0;
  float oldSec = 0;
  /// The count has been made by Init; it has run to its end.
  bool hasCount = false;
  bool countEnded = false;
  bool isMove = false;
  std::vector<Action<float>> updateEvts;
  Action<bool> finishEvt;
};

}  // namespace TAVRO::SceneBattle
