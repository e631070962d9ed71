/*
 * Updates play counts against a mode's limit, and derives star totals, chapter counts and the
 * place of the last part. Limits and part codes come from MasterQuestDataManager by part id.
 * Totals are stored in the shared rows, so even const methods on the outer levels change what
 * other holders see. They go stale until the calculation runs again.
 */
#include "net/records/quest.h"

#include <algorithm>

#include "data/quests/part_code.h"
#include "net/enums/quest.h"
#include "net/master/master_quest_data_manager.h"
#include "net/records/battle.h"
#include "net/records/part_save.h"

namespace TAVRO::Network::Response {

using Data::MasterQuestDataManager;
using TAVRO::Quest::PartCode;

// Gives the stored counts unchanged when no mode is found for the part. Plays past the limit are
// taken from the extra ones, down to 0: with limit 3, counts 2 and 2, and 2 more plays, 4 is 1
// over, so the results are 3 and 1. A limit of 0 or less sets no cap.
void Quest::List::Chapter::Mode::Part::CalcPlayCount(int addCount, int& playCount,
                                                     int& addPlayCount) const {
  playCount = play_count;
  addPlayCount = add_play_count;
  const auto master = MasterQuestDataManager::GetMode(id);
  if (!master) return;

  playCount += addCount;
  const int limit = master->limit_count;
  if (limit > 0 && playCount > limit) {
    addPlayCount = std::max(0, addPlayCount - (playCount - limit));
    playCount = limit;
  }
}

void Quest::List::Chapter::Mode::Part::AddPlayCount(int count) {
  // The part's own fields are the outputs here, so CalcPlayCount must not rely on their old values
  // once it has begun to change them.
  CalcPlayCount(count, play_count, add_play_count);
}

void Quest::List::Chapter::Mode::Part::ResetPlayCount() {
  if (const auto master = MasterQuestDataManager::GetMode(id)) {
    // Has to come before play_count is cleared, as it reads it. With 3 plays used of a limit of 3,
    // 5 extra plays become 2.
    add_play_count = std::max(0, add_play_count - std::min(play_count, master->limit_count));
  }
  play_count = 0;
}

void Quest::List::Chapter::Mode::CalcAllGetStar() {
  if (IsNullOrEmpty()) return;
  // Starting from 0 lets this run again without counting stars twice. A map with no parts has
  // already returned and keeps its earlier total.
  allGetStar = 0;
  for (const Part& row : EachRow(part)) allGetStar += row.star;
}

void Quest::List::Chapter::AllModeCalcAllGetStar() const {
  for (Mode& row : EachRow(mode)) row.CalcAllGetStar();
}

void Quest::List::AllChapterCalcAllGetStar() const {
  for (const Chapter& row : EachRow(chapter)) row.AllModeCalcAllGetStar();
}

void Quest::List::SetChapterMaxNum() {
  if (IsNullOrEmpty()) return;
  const auto chaptersWith = [this](MapType map) {
    return CountRows(chapter, [&](const Chapter& row) {
      // A chapter counts once per kind, however many such modes it has.
      return HasRow(row.mode, &Chapter::Mode::mode_type, map);
    });
  };
  chapterMaxNum_Normal = chaptersWith(MapType::Normal);
  chapterMaxNum_Secret = chaptersWith(MapType::Secret);
}

Shared<Quest::List::Chapter> Quest::GetChapterByChapterNo(int chapterNo) const {
  return FindInRows(list, [&](const List& row) { return row.GetChapterByChapterNo(chapterNo); });
}

int Quest::GetQuestIdFromChapterNo(int chapterNo) const {
  const auto quest =
      FindRow(list, [&](const List& row) { return row.GetChapterByChapterNo(chapterNo); });
  return quest ? quest->id : 0;
}

void Quest::SetAllQuestMaxNum() const {
  for (List& row : EachRow(list)) row.SetChapterMaxNum();
}

void Quest::AllQuestCalcAllGetStar() const {
  for (const List& row : EachRow(list)) row.AllChapterCalcAllGetStar();
}

void Quest::CalcLastPlayInfo() {
  const std::string partCode = MasterQuestDataManager::GetPartCode(last_normal_part_id);
  lastPlayChapterNum_Main = PartCode::Chapter(partCode);
  lastPlayModeType_Main = PartCode::ModeType(partCode);
}

void PartSave::CalcLastPlayInfo() {
  const std::string partCode = MasterQuestDataManager::GetPartCode(id);
  lastPlayQuestCode = PartCode::QuestCode(partCode);
  lastPlayChapterNum = PartCode::Chapter(partCode);
  lastPlayModeType = PartCode::ModeType(partCode);
}

bool CamplaginExtension::IsOpenCampaign(const BattleResult::Campaign& campaign) {
  // Period takes an empty text as an open side, so both dates are required first.
  return !campaign.release.empty() && !campaign.end.empty() &&
         Period{campaign.release, campaign.end}.ContainsInclusive(ServerNow());
}

}  // namespace TAVRO::Network::Response
