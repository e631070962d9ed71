/*
 * Joins the master's quest tree with the parts the player has touched to fill the quest record,
 * and seeds the parts that a sample account has already cleared. The order of QuestProgress::parts
 * is itself data: Play moves a part to the end, and LastPlayed relies on that to tell which was
 * played most recently. No time of play is kept, so other code that reorders the list would change
 * the answers.
 */
#include "devserver/player/quest_progress.h"

#include "devserver/api/operation.h"

namespace devserver {
namespace {

using QuestRow = Response::Quest::List;
using MasterMode = Response::MasterQuest::List::Chapter::Mode;

constexpr std::string_view kMainQuestCode = "001";
// Chapter 3 of quest 2 gets the id 2003. Ids stay distinct as long as chapter numbers are below
// 1000.
constexpr int kChapterIdsPerQuest = 1000;
/// The step of the first-run tutorial by which each of the first six parts has been cleared.
constexpr int kStepThatClears[] = {2, 5, 9, 15, 19, 19};

/// A row of sample/quest/server/quest_campaigns.tsv: a boost that one map's battles give.
struct QuestCampaign : Response::CampaignRow {
  std::string quest_code;
  int chapter_no = 0;
  int mode_type = 0;
  FIELDS(QuestCampaign, quest_code, chapter_no, mode_type)
};

void AddCampaigns(Call& call, const std::string& questCode, int chapterNo,
                  QuestRow::Chapter::Mode& mode) {
  mode.campaign.Clear();
  // Only the CampaignRow base of a matching row is copied into the reply; the three columns that
  // select the map stay behind.
  for (const QuestCampaign& row : call.Table<QuestCampaign>("quest_campaigns")) {
    if (row.quest_code == questCode && row.chapter_no == chapterNo &&
        row.mode_type == mode.mode_type)
      mode.campaign.Add(MakeShared<Response::CampaignRow>(row));
  }
}

/// The last played of the parts that `includes` accepts, or 0.
int LastPlayed(const QuestProgress& progress, const auto& includes) {
  // Later matches overwrite earlier ones, so the match nearest the end of the list wins.
  int last = 0;
  for (const auto& part : progress.parts) {
    if (part->is_play && includes(part->id)) last = part->id;
  }
  return last;
}

Shared<QuestRow::Chapter::Mode> ModeProgress(const QuestProgress& progress,
                                             const MasterMode& master) {
  const auto mode = MakeShared<QuestRow::Chapter::Mode>({.mode_type = master.mode_type});
  for (const auto& part : master.part) {
    const auto known = progress.parts.Find([&](auto& row) { return row->id == part->id; });
    // A part never touched gets a blank row for the reply only; it is not added to the player's
    // progress.
    mode->part.Add(known ? known : MakeShared<QuestProgress::Part>({.id = part->id}));
  }
  mode->last_part_id = LastPlayed(progress, [&](int id) {
    return master.part.Any([&](auto& part) { return part->id == id; });
  });
  return mode;
}

void FillQuest(Call& call, Response::Quest& record) {
  const auto& progress = call.Get<QuestProgress>();
  // Holds the last played part of each main quest mode. If these are 12 and 20, and 12 stands
  // later in the progress, 12 becomes last_normal_part_id.
  std::set<int> mainParts;
  for (const auto& master : call.master().master_quest.list) {
    QuestRow& quest = RowFor(record.list, &QuestRow::id, master->quest_id);
    for (const auto& masterChapter : master->chapter) {
      auto& chapter = RowFor(quest.chapter, &QuestRow::Chapter::no, masterChapter->no);
      chapter.id = quest.id * kChapterIdsPerQuest + chapter.no;
      for (const auto& mode : masterChapter->mode) {
        chapter.mode.Add(ModeProgress(progress, *mode));
        AddCampaigns(call, master->quest_code, chapter.no, *chapter.mode.back());
        if (master->quest_code == kMainQuestCode)
          mainParts.insert(chapter.mode.back()->last_part_id);
      }
    }
  }
  record.last_normal_part_id = LastPlayed(progress, [&](int id) { return mainParts.contains(id); });
}
REGISTER(RecordSource, Supply<FillQuest>())

void SeedQuestProgress(Call& call) {
  const auto& quests = call.master().master_quest.list;
  if (quests.empty()) return;
  // The tutorial's parts are taken from the first mode of the first chapter of the first quest,
  // which must exist once there is a quest.
  const auto& parts = quests.front()->chapter.front()->mode.front()->part;
  for (int i = 0; i < std::min<int>(parts.size(), std::size(kStepThatClears)); ++i) {
    // The steps never decrease, so the first one not reached ends the loop. A prologueStep of 9
    // clears three parts, and 19 clears all six.
    if (call.sample.prologueStep < kStepThatClears[i]) return;
    call.Get<QuestProgress>().Play(parts[i]->id).is_clear = 1;
  }
}
REGISTER(Seed, SeedQuestProgress, Seed::kFoundation)

}  // namespace

QuestProgress::Part& QuestProgress::Play(int partId) {
  Part& part = RowFor(parts, &Part::id, partId);
  part.is_play = 1;
  // Playing 7 in the order 5, 7, 9 gives 5, 9, 7. The partition moves the shared pointers and not
  // the rows, so `part` still refers to the right one.
  std::ranges::stable_partition(parts.items(), [&](auto& row) { return row->id != partId; });
  return part;
}

}  // namespace devserver
