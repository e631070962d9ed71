/*
 * Adds up the experience steps of the level tables to tell where a level starts and how far a
 * total reaches into it. Card and player levels share the same two helpers, while bond levels have
 * a sum of their own.
 */
#include "net/master/master_level.h"

#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

namespace {

int ExpBeforeLevel(const Array<Shared<LevelStep>>& steps, int level) {
  if (level <= 1) return 0;
  SortRows(steps, &LevelStep::lv);
  if (level - 1 > steps.size()) return 0;
  int total = 0;
  // Counts rows by position after the sort, so the table must run from level 1 without gaps or
  // duplicates. With steps 10, 20 and 30, level 3 starts at 30, and level 4, one past the last
  // row, still gets 60.
  for (int i = 0; i < level - 1; ++i) {
    if (!steps[i]) return 0;
    total += steps[i]->need_exp;
  }
  return total;
}

bool TryGetExpIntoLevel(const Array<Shared<LevelStep>>& steps, int level, int total, int& result) {
  const int start = ExpBeforeLevel(steps, level);
  result = total < start ? 0 : total - start;
  // With level 3 starting at 30, a total of 45 gives 15 and true; 25 gives 0 and false.
  return total >= start;
}

}  // namespace

int MasterCardLv::GetTotalNeedExpToPrevRank(int rank) const { return ExpBeforeLevel(list, rank); }

bool MasterCardLv::TryGetRankDifferenceRp(int rank, int totalRp, int& result) const {
  return TryGetExpIntoLevel(list, rank, totalRp, result);
}

int MasterPlayerLv::GetTotalNeedExpToPrevRank(int rank) const { return ExpBeforeLevel(list, rank); }

bool MasterPlayerLv::TryGetRankDifferenceRp(int rank, int totalRp, int& result) const {
  return TryGetExpIntoLevel(list, rank, totalRp, result);
}

int MasterLl::GetTotalLp(int ll) const {
  int total = 0;
  for (const List& step : EachRow(list)) {
    // Compares the level itself, so neither sorting nor a gapless table is needed.
    if (step.ll < ll && step.need_exp > 0) total += step.need_exp;
  }
  return total;
}

}  // namespace TAVRO::Network::Response
