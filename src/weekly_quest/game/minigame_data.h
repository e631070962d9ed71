#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "net/enums/quest.h"
#include "net/records/week_quest.h"

namespace TAVRO::SceneWeekQuest::Game {

/// How long an order is and how many circles show, by difficulty.
struct DifficultyData {
  int tapSpellNum = 0;
  int maxCircleSpellNum = 0;
};

/// The state of one game: lives, orders done, the running order and the circles' spells.
class MinigameData {
 public:
  using WeekQuestRow = Network::Response::WeekQuestMap::Week::Location::WeekQuest;
  /// Draws the random keys of the shuffles; tests give a seeded one.
  using KeySource = std::function<uint64_t()>;

  static constexpr int kSpellKinds = 6;
  static constexpr float kChallengeSeconds = 10;

  MinigameData(Network::DifficultyType difficultyType, Shared<WeekQuestRow> weekquest);

  /// The keys of every later shuffle come from `source`; none restores the default.
  static void SetKeySource(KeySource source);
  /// Easy's entry for a difficulty the table does not hold.
  const DifficultyData& GetDifficultyData() const;
  /// A new order, its circles, the full time and the first spell.
  void InitChallenge();
  void SetSpellOrder();

  Network::DifficultyType Difficulty = Network::DifficultyType::Easy;
  int CurrentLife = 0;
  int CurrentChallengeCount = 0;
  float CurrentChallengeRemainingTime = 0;
  int CurrentSpellOrder = 0;
  int MaxLife = 0;
  bool IsPause = false;
  std::vector<int> SpellOrders;
  std::vector<int> CircleSpells;
  bool IsGiveup = false;
  bool IsStarted = false;
  Shared<WeekQuestRow> WeekQuest;
};

}  // namespace TAVRO::SceneWeekQuest::Game
