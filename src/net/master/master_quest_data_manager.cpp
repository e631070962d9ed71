/*
 * Holds the one current quest table and answers static queries by walking it from quest to
 * chapter, mode and part. Set() has to supply a table that has been through MasterQuest::Cache(),
 * because queries by part id depend on its indexes. Those queries turn the id into a part code,
 * from which PartCode reads the quest code, chapter and mode type. Some queries first ask
 * QuestClearDataManager whether the player has the chapter or mode; the others read the table
 * directly.
 */
#include "net/master/master_quest_data_manager.h"

#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/service/user_manager.h"
#include "engine/base/global.h"

namespace TAVRO::Data {

using Network::Response::FindInRows;
using Network::Response::FindRow;
using Network::Response::Holds;
using Network::Response::MasterQuest;
using TAVRO::Quest::PartCode;

namespace {

using Chapter = MasterQuestDataManager::Chapter;
using Mode = MasterQuestDataManager::Mode;
using Part = MasterQuestDataManager::Part;

// Compared with the numeric `code` of a part, not with its `id` or its `part_code` string.
constexpr int kReviewPartCode = 1001012019;

struct CurrentQuestTable {
  MasterQuest table;
};

// Returns a reference to the shared table, so what Set() assigns through it is what later queries
// read.
MasterQuest& masterQuest() { return Global<CurrentQuestTable>().table; }

Shared<MasterQuest::List> FindQuest(const std::string& questCode) {
  return FindRow(masterQuest().list, &MasterQuest::List::quest_code, questCode);
}

Shared<Chapter> FindChapter(const std::string& questCode, int chapterNo) {
  const auto quest = FindQuest(questCode);
  return quest ? quest->Get(chapterNo) : nullptr;
}

Shared<Mode> FindMode(const std::string& questCode, int chapterNo, int modeType) {
  const auto chapter = FindChapter(questCode, chapterNo);
  return chapter ? chapter->Get(modeType) : nullptr;
}

template <class Row>
Shared<Row> RowAt(const Array<Shared<Row>>& rows, int index) {
  // Only the upper end is checked, so the index must not be negative. Callers here pass 0 to 5.
  return index < rows.size() ? rows[index] : nullptr;
}

/// The id of a part of the game's very first map, by position.
int OpeningPartId(int index, int missing) {
  // Goes by row order and not by ids or numbers, so reordering the first quest, chapter or mode
  // changes the result. With two parts in that mode, index 1 gives the second part's id and index
  // 2 gives `missing`.
  const auto quest = RowAt(masterQuest().list, 0);
  const auto chapter = quest ? RowAt(quest->chapter, 0) : nullptr;
  const auto mode = chapter ? RowAt(chapter->mode, 0) : nullptr;
  const auto part = mode ? RowAt(mode->part, index) : nullptr;
  return part ? part->id : missing;
}

}  // namespace

void MasterQuestDataManager::Set(const MasterQuest& quest) {
  // The assignment replaces the table together with its part codes, so ids from the previous table
  // do not linger. An empty table leaves the previous one in use.
  if (!quest.IsNullOrEmpty()) masterQuest() = quest;
}

int MasterQuestDataManager::GetQuestID(const std::string& questCode) {
  const auto quest = FindQuest(questCode);
  return quest ? quest->quest_id : 0;
}

int MasterQuestDataManager::GetEventID(const std::string& questCode) {
  const auto quest = FindQuest(questCode);
  return quest ? quest->event_id : 0;
}

std::string MasterQuestDataManager::GetQuestCode(int questID) {
  const auto quest = masterQuest().Get(questID);
  return quest ? quest->quest_code : "";
}

std::string MasterQuestDataManager::GetPartCode(int partID) {
  const MasterQuest::PartCodes& codes = masterQuest().partCodes;
  const auto found = codes.find(partID);
  // An unknown id gives an empty code, which the queries by part id pass on to PartCode.
  return found == codes.end() ? "" : found->second;
}

Array<Shared<Part::Scenario>> MasterQuestDataManager::GetPartScenario(int partID) {
  // Scenarios are indexed inside each quest, while part codes are indexed for the whole table. The
  // code therefore has to be found first, to tell which quest to search.
  const auto quest = FindQuest(PartCode::QuestCode(GetPartCode(partID)));
  if (!quest) return nullptr;
  const auto found = quest->partScenarios.find(partID);
  // A part its quest does not list has no stories: no entries rather than two empty ones, which
  // every caller would take for a story to play and then fail to open.
  return found == quest->partScenarios.end() ? nullptr : found->second;
}

Color MasterQuestDataManager::GetOutLineColor(const std::string& questCode,
                                              MasterQuest::PartType comaType, int image_no) {
  // Serves three cases: an unknown quest, no row for this panel, and a colour text that does not
  // parse.
  const Color transparent{0, 0, 0, 0};
  const auto quest = FindQuest(questCode);
  if (!quest) return transparent;
  const auto line =
      FindRow(quest->part_line_color, [&](const MasterQuest::List::PartLineColor& row) {
        return Holds(row.part_type, comaType) && row.image_no == image_no;
      });
  return line ? Color::Parse(line->line_color).value_or(transparent) : transparent;
}

Shared<Chapter> MasterQuestDataManager::GetChapter(const std::string& questCode, int chapterNo) {
  // The progress check comes before the table lookup, so a chapter that the table lists still
  // gives null until the player has data for it.
  if (!QuestClearDataManager::isExistChapterData(questCode, chapterNo)) return nullptr;
  return FindChapter(questCode, chapterNo);
}

Shared<Mode> MasterQuestDataManager::GetMode(const std::string& questCode, int chapterNo,
                                             int mode_type) {
  if (!QuestClearDataManager::isExistModeData(questCode, chapterNo, mode_type)) return nullptr;
  return FindMode(questCode, chapterNo, mode_type);
}

Shared<Mode> MasterQuestDataManager::GetMode(int partID) {
  // The part code alone supplies all three keys; the progress check then happens in the other
  // overload.
  const std::string code = GetPartCode(partID);
  return GetMode(PartCode::QuestCode(code), PartCode::Chapter(code), PartCode::ModeType(code));
}

std::string MasterQuestDataManager::GetPartName(int partID) {
  // The mode comes through the progress check, so a part on a map the player has not reached has
  // an empty name here even though the table holds one.
  const auto mode = GetMode(partID);
  const auto part = mode ? mode->Get(partID) : nullptr;
  return part ? part->part_name : "";
}

int MasterQuestDataManager::GetCanGetStar(const std::string& questCode, int chapterNo,
                                          int mode_type) {
  const auto mode = GetMode(questCode, chapterNo, mode_type);
  // The total was counted by SetAllChapterCanGetStar(). A mode the player has not reached gives 0,
  // the same as a mode without battles.
  return mode ? mode->canGetStar : 0;
}

bool MasterQuestDataManager::IsExistSecret(const std::string& questCode, int chapterNo) {
  const auto chapter = GetChapter(questCode, chapterNo);
  // Only the chapter passes the progress check; the secret mode is looked up straight in the
  // table. A secret mode without parts counts as absent.
  const auto secret = chapter ? chapter->Get(ToInt(MasterQuest::MapType::SECRET)) : nullptr;
  return secret && !secret->IsNullOrEmpty();
}

bool MasterQuestDataManager::IsClearRequirement_OpenChapter(
    const std::string& questCode, int chapterNo, Shared<Network::Response::User::List> user) {
  const auto chapter = GetChapter(questCode, chapterNo);
  if (!user) user = UserManager::GetCurrentUser();
  // Reaching the level exactly is enough: level 20 opens a chapter that needs 20. Without a
  // reached chapter or a user the answer is no.
  return chapter && user && user->level >= chapter->need_level;
}

int MasterQuestDataManager::GetChapterOpenNeedLevel(const std::string& questCode, int chapterNo) {
  // Skips the progress check, so the level can be read for a chapter that is still closed. The -1
  // keeps a missing chapter apart from one that needs level 0.
  const auto chapter = FindChapter(questCode, chapterNo);
  return chapter ? chapter->need_level : -1;
}

int MasterQuestDataManager::GetFirstPartID(const std::string& questCode, int chapterNo,
                                           int mode_type) {
  const auto mode = FindMode(questCode, chapterNo, mode_type);
  // The first row counts as the first part; the links to previous parts are not consulted.
  const auto part = mode ? RowAt(mode->part, 0) : nullptr;
  return part ? part->id : -1;
}

Array<int> MasterQuestDataManager::GetLastPartIDs(const std::string& questCode, int chapterNo,
                                                  int mode_type) {
  const auto mode = FindMode(questCode, chapterNo, mode_type);
  // Filled by CacheLastPartID(), so a mode without a panel for the next chapter has no ids of its
  // own to give.
  return mode ? mode->lastPartIDs : nullptr;
}

bool MasterQuestDataManager::IsLastPartID(const std::string& questCode, int chapterNo,
                                          int mode_type, int partID) {
  return GetLastPartIDs(questCode, chapterNo, mode_type).Contains(partID);
}

Array<int> MasterQuestDataManager::GetOpeningPartID() {
  // Null means that there is no table yet. Once there are quests, the result has two entries, and
  // a missing part shows up as -1.
  if (masterQuest().IsNullOrEmpty()) return nullptr;
  return {OpeningPartId(0, Part::kNoPart), OpeningPartId(1, Part::kNoPart)};
}

int MasterQuestDataManager::GetOpeningPartID_1_3() { return OpeningPartId(2, 0); }
int MasterQuestDataManager::GetPartID_Tutorial23_15() { return OpeningPartId(3, 0); }
int MasterQuestDataManager::GetPartID_Tutorial23_18() { return OpeningPartId(4, 0); }
int MasterQuestDataManager::GetPartID_Tutorial23_20() { return OpeningPartId(5, 0); }

int MasterQuestDataManager::GetPartIdForReview() {
  // Each of these searches one level and hands its rows to the one before it, so the part found at
  // the bottom comes back up through mode, chapter and quest.
  const auto inMode = [](const Mode& mode) {
    return FindRow(mode.part, &Part::code, kReviewPartCode);
  };
  const auto inChapter = [&](const Chapter& chapter) { return FindInRows(chapter.mode, inMode); };
  const auto inQuest = [&](const MasterQuest::List& quest) {
    return FindInRows(quest.chapter, inChapter);
  };
  const auto part = FindInRows(masterQuest().list, inQuest);
  return part ? part->id : 0;
}

}  // namespace TAVRO::Data
