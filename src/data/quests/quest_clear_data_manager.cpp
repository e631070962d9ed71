/*
 * Keeps the player's quest progress and answers what is cleared, last played or open. Set prepares
 * a record and files its quests by id; lookups then go down from quest to chapter, mode and part.
 * A part id is first turned into its part code by the master data, and PartCode reads the quest,
 * chapter and map type from that. The local updates write into the found rows themselves, so later
 * queries see them without a new record.
 */
#include "data/quests/quest_clear_data_manager.h"

#include <fmt/format.h>

#include "data/quests/part_code.h"
#include "data/quests/scene_option.h"
#include "data/store_support.h"
#include "net/master/master_quest_data_manager.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Data {

namespace {

using Chapter = Response::Quest::List::Chapter;
using Mode = Chapter::Mode;
using Quest::PartCode;

constexpr int kNormalMap = ToInt(Network::MapType::Normal);
constexpr int kSecretMap = ToInt(Network::MapType::Secret);

// The lookups search quests, while questData carries the values of the main story that belong to
// the record as a whole. Set fills both and Reset empties both, so quests has no entries while
// questData is null.
struct QuestStore {
  Shared<Response::Quest> questData;
  KeyedList<Response::Quest::List> quests;
};

QuestStore& Progress() { return Global<QuestStore>(); }

Shared<Chapter> FindChapter(int questId, int chapterNo) {
  const auto quest = Progress().quests.Find(questId);
  // Matches the chapter number, not the id of the row.
  return quest ? FindFirst(quest->chapter, &Chapter::no, chapterNo) : nullptr;
}

Shared<Mode> FindMode(int questId, int chapterNo, int modeType) {
  const auto chapter = FindChapter(questId, chapterNo);
  return chapter ? FindFirst(chapter->mode, &Mode::mode_type, modeType) : nullptr;
}

Shared<Mode> FindMode(const std::string& questCode, int chapterNo, int modeType) {
  return FindMode(MasterQuestDataManager::GetQuestID(questCode), chapterNo, modeType);
}

// A counted play also becomes the last one on its map. The map is worked out from the part's code,
// since the row itself is only asked for its id here.
void CountPlays(Mode::Part& part, int count) {
  part.AddPlayCount(count);
  const std::string code = MasterQuestDataManager::GetPartCode(part.id);
  const std::string questCode = PartCode::QuestCode(code);
  QuestClearDataManager::UpdateLastPlayMapInfo(MasterQuestDataManager::GetQuestID(questCode),
                                               PartCode::Chapter(code), PartCode::ModeType(code),
                                               part.id, questCode);
  SceneQuest::Option().partPlayStartTime = GameTimer::Now();
}

/// In the words of the crash log; empty for a cleared map.
std::string WhyNotCleared(const std::string& questCode, int chapterNo, int modeType) {
  // The checks go from the outside in, so the reason names the first level that has no record.
  const int questId = MasterQuestDataManager::GetQuestID(questCode);
  if (!Progress().quests.Find(questId)) return "reason=quest == null";
  if (!FindChapter(questId, chapterNo)) return "reason=chapterClearData == null";
  const auto mode = FindMode(questId, chapterNo, modeType);
  if (!mode) return "reason=modeClearData == null";
  const auto lastPartIds = MasterQuestDataManager::GetLastPartIDs(questCode, chapterNo, modeType);
  if (lastPartIds.IsNull()) return "reason=lastPartIDs == null";

  std::string examined;
  // One cleared last part is enough, and the ids are tried in order. With 7 not cleared and 8
  // cleared, the map counts as cleared; a part without a record ends the search at once. An empty
  // list counts as not cleared.
  for (int id : lastPartIds) {
    const auto part = FindFirst(mode->part, &Mode::Part::id, id);
    if (!part) return fmt::format("checkID={} reason=partClearData == null", id);
    if (part->is_clear == 1) return "";
    examined += fmt::format("{} ", id);
  }
  return fmt::format("checkIds={} reason=no clear parts", examined);
}

// Counts down from the highest chapter and stops at the first that passes. With five chapters and
// a test that fails for 5 and 4 but holds for 3, the result is 3. Chapter 1 is the floor and is
// returned without being tested.
template <class Test>
int HighestChapter(const std::string& questCode, Test test) {
  int no = QuestClearDataManager::GetChapterMaxNum(questCode);
  while (no > 1 && !test(no)) --no;
  return std::max(no, 1);
}

}  // namespace

RESET_ON_RESTART(QuestClearData, QuestClearDataManager::Reset)

void QuestClearDataManager::Set(const Response::Quest& quest) {
  // A record with a null list leaves the earlier progress untouched.
  if (quest.list.IsNull()) return;
  auto record = MakeShared<Response::Quest>(quest);
  // The star totals and the last play are derived values that the getters below only read, so they
  // are worked out before the record goes into the store.
  record->AllQuestCalcAllGetStar();
  record->CalcLastPlayInfo();
  Progress().quests.PutAll(record->list, &Response::Quest::List::id);
  Progress().questData = record;
}

void QuestClearDataManager::Reset() { Progress() = {}; }

int QuestClearDataManager::LastPlayChapterNum_Main() {
  return FieldOf(Progress().questData, &Response::Quest::lastPlayChapterNum_Main);
}

int QuestClearDataManager::LastPlayModeType_Main() {
  return FieldOf(Progress().questData, &Response::Quest::lastPlayModeType_Main);
}

Shared<Response::Quest::List> QuestClearDataManager::GetQuest(const std::string& questCode) {
  return Progress().quests.Find(MasterQuestDataManager::GetQuestID(questCode));
}

int QuestClearDataManager::GetChapterMaxNum(const std::string& questCode) {
  return FieldOf(GetQuest(questCode), &Response::Quest::List::chapterMaxNum_Normal);
}

bool QuestClearDataManager::isExistChapterData(const std::string& questCode, int chapterNo) {
  return FindChapter(MasterQuestDataManager::GetQuestID(questCode), chapterNo) != nullptr;
}

int QuestClearDataManager::GetChapterID(const std::string& questCode, int chapterNo) {
  return FieldOf(FindChapter(MasterQuestDataManager::GetQuestID(questCode), chapterNo),
                 &Chapter::id);
}

bool QuestClearDataManager::isExistModeData(const std::string& questCode, int chapterNo,
                                            int mode_type) {
  return FindMode(questCode, chapterNo, mode_type) != nullptr;
}

int QuestClearDataManager::GetAllGetStar(const std::string& questCode, int chapterNo,
                                         int mode_type) {
  return FieldOf(FindMode(questCode, chapterNo, mode_type), &Mode::allGetStar);
}

int QuestClearDataManager::GetLastPlayPartID(const std::string& questCode, int chapterNo,
                                             int mode_type) {
  // Answers -1 when the map has no record, so that this differs from a stored id of 0.
  return FieldOf(FindMode(questCode, chapterNo, mode_type), &Mode::last_part_id, -1);
}

Shared<Mode::Campaign> QuestClearDataManager::GetCampaignInfo(const std::string& questCode,
                                                              int chapterNo, int mode_type,
                                                              int campaign_type) {
  const auto mode = FindMode(questCode, chapterNo, mode_type);
  return mode ? FindFirst(mode->campaign, &Mode::Campaign::campaign_type, campaign_type) : nullptr;
}

Shared<Mode> QuestClearDataManager::GetModeClearInfo(const std::string& partCode) {
  // A code without a quest decodes to "000", and the lookup then depends on what the master data
  // has under that code.
  return FindMode(PartCode::QuestCode(partCode), PartCode::Chapter(partCode),
                  PartCode::ModeType(partCode));
}

Shared<Mode::Part> QuestClearDataManager::GetPartClearInfo(int partID) {
  // The part code is needed to find the map that holds the part. A caller that already has the
  // code can use the other overload and spare this lookup.
  return GetPartClearInfo(partID, MasterQuestDataManager::GetPartCode(partID));
}

Shared<Mode::Part> QuestClearDataManager::GetPartClearInfo(int partID,
                                                           const std::string& partCode) {
  const auto mode = GetModeClearInfo(partCode);
  return mode ? FindFirst(mode->part, &Mode::Part::id, partID) : nullptr;
}

bool QuestClearDataManager::GetIsClearMode(const std::string& questCode, int chapterNo,
                                           int mode_type) {
  // The test and the log share one function, so what is logged as the reason is also what made the
  // test fail.
  return WhyNotCleared(questCode, chapterNo, mode_type).empty();
}

void QuestClearDataManager::LogIsClearMode(const std::string& questCode, int chapterNo,
                                           int mode_type, int needLevel) {
  const auto log = [&](std::string_view detail) {
    Util::Ad::Event::Manager::CrashlyticsLog(
        fmt::format("[LogIsClearMode] questCode={} chapterNo={} mode_type={} needLevel={} {}",
                    questCode, chapterNo, mode_type, needLevel, detail));
  };
  // This does not return: with no quests at all, a second entry follows with the missing quest as
  // its reason.
  if (Progress().quests.empty()) log("reason=quests == null || quests.Count == 0");
  const std::string reason = WhyNotCleared(questCode, chapterNo, mode_type);
  // A cleared map adds nothing to the log.
  if (reason.empty()) return;
  log(fmt::format("questID={} {}", MasterQuestDataManager::GetQuestID(questCode), reason));
}

bool QuestClearDataManager::IsClearChapter1_Tutorial23_24() {
  return GetIsClearMode(std::string(Quest::kMainQuestCode), 1, kNormalMap);
}

bool QuestClearDataManager::IsClearTutorial23_20() {
  const auto part = GetPartClearInfo(MasterQuestDataManager::GetPartID_Tutorial23_20());
  return part && part->is_clear == 1;
}

int QuestClearDataManager::GetIsOpenChapterPartClearNum(const std::string& questCode) {
  // The answer is 1 both when chapter 1 is the highest cleared and when nothing is cleared.
  return HighestChapter(questCode,
                        [&](int no) { return GetIsClearMode(questCode, no, kNormalMap); });
}

int QuestClearDataManager::GetIsOpenChapterLevelNum(const std::string& questCode,
                                                    const Shared<Response::User::List>& user) {
  // Here the master data's requirement for the user decides, not the clear records. The search
  // still starts from the highest chapter in the progress, so a later chapter is not reported even
  // if the user meets its requirement.
  return HighestChapter(questCode, [&](int no) {
    return MasterQuestDataManager::IsClearRequirement_OpenChapter(questCode, no, user);
  });
}

int QuestClearDataManager::GetLatestClearChapterNum_Secret(const std::string& questCode) {
  // No progress at all gives 1, but progress that lacks this quest gives -1.
  if (Progress().quests.empty()) return 1;
  const auto quest = GetQuest(questCode);
  if (!quest) return -1;
  // Walks from the back, so the result is the latest chapter only if the rows are in ascending
  // order.
  for (int i = quest->chapter.size() - 1; i >= 0; --i) {
    const int no = quest->chapter[i]->no;
    if (no == 1) break;
    // A chapter counts when its own normal map and the secret map of the chapter before are both
    // cleared. Chapter 4 thus needs normal 4 and secret 3; if secret 3 is missing, chapter 3 is
    // tried with normal 3 and secret 2.
    if (GetIsClearMode(questCode, std::max(no - 1, 1), kSecretMap) &&
        GetIsClearMode(questCode, no, kNormalMap)) {
      return no;
    }
  }
  return 1;
}

void QuestClearDataManager::UpdatePartInfo_Local(int partID, bool isUpdatePlayCount, bool is_clear,
                                                 bool is_play, int star) {
  const auto part = GetPartClearInfo(partID);
  if (!part) return;
  // The flags are only ever set here: passing false leaves an earlier clear or play in place.
  if (is_clear) part->is_clear = 1;
  if (is_play) part->is_play = 1;
  if (isUpdatePlayCount) CountPlays(*part, 1);
  // Stars only rise. With 2 stored, a result of 1 changes nothing, while 3 replaces it and makes
  // the map's total out of date, hence the recalculation.
  if (star > part->star) {
    part->star = star;
    // The part was found through this same map, so the result needs no null check.
    GetModeClearInfo(MasterQuestDataManager::GetPartCode(partID))->CalcAllGetStar();
  }
}

void QuestClearDataManager::UpdatePlayCount(int partID, int count) {
  const auto part = GetPartClearInfo(partID);
  if (!part) return;
  // A count below 1 resets the counter and leaves the last played map and the start time alone.
  // Other counts are handed on as plays to add, not as a new total.
  if (count < 1) {
    part->play_count = 0;
  } else {
    CountPlays(*part, count);
  }
}

void QuestClearDataManager::UpdateLastPlayPartID(const std::string& questCode, int chapterNo,
                                                 int mode_type, int partID) {
  // Sets the id on the map only; the last play of the main story stays as it was, unlike in
  // UpdateLastPlayMapInfo.
  if (const auto mode = FindMode(questCode, chapterNo, mode_type)) mode->last_part_id = partID;
}

void QuestClearDataManager::UpdateLastPlayMapInfo(int questID, int chapterNo, int mode_type,
                                                  int partID, const std::string& questCode) {
  const auto mode = FindMode(questID, chapterNo, mode_type);
  if (!mode) return;
  mode->last_part_id = partID;
  // The record as a whole remembers the last play of the main story only, so other quests stop at
  // their own map.
  if (questCode != Quest::kMainQuestCode) return;
  // A map was found, so Set has run and questData is not null.
  Response::Quest& record = *Progress().questData;
  record.last_normal_part_id = partID;
  record.lastPlayChapterNum_Main = chapterNo;
  record.lastPlayModeType_Main = mode_type;
}

void QuestClearDataManager::CacheNotOpenPartIDs(int nowPlayID) {
  Array<int>& locked = SceneQuest::Option().notOpenPartIDs;
  // Emptied before the master lookup, so an unknown id does not leave the locked parts of an
  // earlier map behind.
  locked = nullptr;
  const auto master = MasterQuestDataManager::GetMode(nowPlayID);
  if (!master) return;
  // The total of the whole map is compared with each part's need, so stars won on one part can
  // open another.
  const int stars =
      FieldOf(GetModeClearInfo(MasterQuestDataManager::GetPartCode(nowPlayID)), &Mode::allGetStar);
  for (const auto& part : NonNullRows(master->part)) {
    if (!part->IsHaveNeedStar(stars)) locked.Add(part->id);
  }
}

}  // namespace TAVRO::Data
