/*
 * Draws what one challenge asks for and keeps the counters of a game. One shuffled list of spell
 * numbers gives both the order to trace and the spells on the circles, so each spell in the order
 * has a circle. The source of random keys lives in a global and is shared by all games.
 */
#include "weekly_quest/game/minigame_data.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

#include "engine/base/global.h"

namespace TAVRO::SceneWeekQuest::Game {
namespace {

using Network::DifficultyType;

const std::map<DifficultyType, DifficultyData>& DifficultyTable() {
  static const std::map<DifficultyType, DifficultyData> table = {
      {DifficultyType::Easy, {3, 3}},
      {DifficultyType::Normal, {5, 5}},
      {DifficultyType::Hard, {5, 6}},
  };
  return table;
}

struct Keys {
  MinigameData::KeySource source;
};

uint64_t NextKey() {
  auto& keys = engine::Global<Keys>();
  // An unset source, or one cleared through SetKeySource, is replaced here by a generator that is
  // seeded once and then kept.
  if (!keys.source) {
    // The shared pointer lets the const call advance the generator, and copies of the function
    // continue one sequence.
    keys.source = [engine = std::make_shared<std::mt19937_64>(std::random_device{}())] {
      return (*engine)();
    };
  }
  return keys.source();
}

/// Every element gets a fresh random 128-bit key, and the list is sorted by key.
void Shuffle(std::vector<int>& values) {
  std::vector<std::pair<std::pair<uint64_t, uint64_t>, int>> keyed;
  for (const int value : values) {
    const uint64_t high = NextKey();
    keyed.push_back({{high, NextKey()}, value});
  }
  std::ranges::sort(keyed);
  for (size_t i = 0; i < values.size(); ++i) values[i] = keyed[i].second;
}

}  // namespace

void MinigameData::SetKeySource(KeySource source) {
  engine::Global<Keys>().source = std::move(source);
}

MinigameData::MinigameData(DifficultyType difficultyType, Shared<WeekQuestRow> weekquest)
    : WeekQuest(std::move(weekquest)) {
  const int value = static_cast<int>(difficultyType);
  // Numbers outside 1 to 3 become Easy.
  Difficulty = value >= 1 && value <= 3 ? difficultyType : DifficultyType::Easy;
  MaxLife = WeekQuest ? WeekQuest->max_life : 0;
  CurrentLife = MaxLife;
}

const DifficultyData& MinigameData::GetDifficultyData() const {
  const auto& table = DifficultyTable();
  const auto found = table.find(Difficulty);
  return found != table.end() ? found->second : table.at(DifficultyType::Easy);
}

void MinigameData::SetSpellOrder() {
  const DifficultyData& data = GetDifficultyData();
  std::vector<int> spells(kSpellKinds);
  std::iota(spells.begin(), spells.end(), 0);
  Shuffle(spells);
  // With Hard and a shuffle of 4 0 5 2 1 3, the order is 4 0 5 2 1 and the circles get all six.
  SpellOrders.assign(spells.begin(), spells.begin() + data.tapSpellNum);
  CircleSpells.assign(spells.begin(), spells.begin() + data.maxCircleSpellNum);
  // Without this second shuffle the circles would stand in the very order to trace.
  Shuffle(CircleSpells);
}

void MinigameData::InitChallenge() {
  SetSpellOrder();
  CurrentChallengeRemainingTime = kChallengeSeconds;
  CurrentSpellOrder = 0;
}

}  // namespace TAVRO::SceneWeekQuest::Game
