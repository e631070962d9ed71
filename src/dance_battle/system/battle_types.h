#pragma once

#include <array>
#include <functional>

#include "engine/reflect/enum.h"

namespace TAVRO::SceneBattle {

/// How well a side danced a turn.
ENUM(ScoreGrade, NONE = -1, MISS = 0, BAD = 1, NICE = 2, GREAT = 3, EXCELLENT = 4, MAX = 5)
/// The attributes of stages and cards.
ENUM(sinsType, none = 0, pride = 1, greed = 2, envy = 3, wrath = 4, lust = 5, glutony = 6,
     sloth = 7)
/// How one dancer dances a turn.
ENUM(DanceType, Normal = 0, Critical = 1, Paralysis = 2, Bad = 3)
/// The places on a field; the sorted team position of each is its number.
ENUM(CharaPosition, CENTER = 0, LEFT = 1, RIGHT = 2)

/// A side's dance types in the order left, centre, right.
using DanceTypes = std::array<DanceType, 3>;
/// The sorted team positions of the entries of DanceTypes.
inline constexpr std::array<int, 3> kDanceOrderPositions = {1, 0, 2};
inline constexpr int kPositionCount = 3;

/// The battle's random draws, which tests replace. Integer draws leave out the top; float draws
/// include it.
struct BattleDice {
  std::function<int(int, int)> Int;
  std::function<float(float, float)> Float;

  static BattleDice& Current();
  /// Back to the game's own random numbers.
  static void Reset();
};

inline int RandInt(int min, int max) { return BattleDice::Current().Int(min, max); }
inline float RandFloat(float min, float max) { return BattleDice::Current().Float(min, max); }

}  // namespace TAVRO::SceneBattle
