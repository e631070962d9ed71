/*
 * Keeps one global pair of random functions that RandInt and RandFloat draw through, so assigning
 * to Current() redirects later draws until Reset restores the engine's generator.
 */
#include "dance_battle/system/battle_types.h"

#include "engine/base/global.h"
#include "engine/base/random.h"

namespace TAVRO::SceneBattle {
namespace {

BattleDice GameDice() {
  return {[](int min, int max) { return engine::Random::Range(min, max); },
          [](float min, float max) { return engine::Random::Range(min, max); }};
}

struct DiceSlot {
  BattleDice dice = GameDice();
};

}  // namespace

BattleDice& BattleDice::Current() { return engine::Global<DiceSlot>().dice; }
void BattleDice::Reset() { Current() = GameDice(); }

}  // namespace TAVRO::SceneBattle
