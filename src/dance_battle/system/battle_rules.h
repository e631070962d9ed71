#pragma once

namespace TAVRO::SceneBattle {

inline constexpr int kPercent = 100;
/// Generic dancers are numbered from here by attribute: 908 to 914.
inline constexpr int kGenericCharaBase = 907;
/// One generic dancer for each of the seven sins.
inline constexpr int kGenericCharaCount = 7;

}  // namespace TAVRO::SceneBattle
