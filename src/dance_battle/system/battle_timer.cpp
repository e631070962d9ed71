/*
 * Counts the battle clock down in Update. Init arms it stopped, StartTimer lets each frame's time
 * be subtracted, and once the count has ended only another Init makes it run again.
 */
#include "dance_battle/system/battle_timer.h"

#include "dance_battle/system/battle_system.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattleTimer)
namespace {

constexpr float kFirstBattleSeconds = 20;

struct FirstTime {
  float seconds = kFirstBattleSeconds;
};

}  // namespace

float& BattleTimer::battleFirstTime() { return Global<FirstTime>().seconds; }

void BattleTimer::Init(float _limitSec, std::vector<Action<float>> update, Action<bool> finish) {
  remaining = oldSec = battleFirstTime() = _limitSec;
  updateEvts = std::move(update);
  finishEvt = std::move(finish);
  hasCount = true;
  countEnded = false;
  isMove = false;
  Notify();
}

void BattleTimer::StartTimer() {
  // Before Init there is no count, so the start made by OnEnable does nothing.
  if (!hasCount || isMove) return;
  isMove = true;
}

void BattleTimer::StopTimer() {
  if (hasCount) isMove = false;
}

void BattleTimer::Notify() {
  for (const auto& listener : updateEvts) listener(remaining);
}

void BattleTimer::Update() {
  if (!isMove || countEnded) return;
  // A battle finished some other way ends the count here without raising finishEvt.
  if (BattleSystem::Flags().IsBattleFinish) {
    countEnded = true;
    return;
  }
  remaining -= Time::deltaTime();
  if (remaining != oldSec) Notify();
  oldSec = remaining;
  if (remaining > 0) return;
  remaining = oldSec = 0;
  countEnded = true;
  finishEvt(true);
}

}  // namespace TAVRO::SceneBattle
