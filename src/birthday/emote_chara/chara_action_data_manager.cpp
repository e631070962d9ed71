/*
 * Turns the rows of the birthday table into one action per character and answers lookups by
 * character id. Init finds the columns from the header row, picks the words column by language,
 * then fills a map and an id list held by the singleton. CharacterManager takes its ids, motions,
 * words and voices from here, so Init has to run before its characters are loaded.
 */
#include "birthday/emote_chara/chara_action_data_manager.h"

#include <charconv>

#include "birthday/loader/user_birthday_csv_loader.h"
#include "data/save/save_data.h"

namespace TAVRO::SceneBirthday::EmoteChara {

COMPONENT(::TAVRO::SceneBirthday::EmoteChara::CharaActionDataManager)

namespace {

constexpr std::string_view kWordsHeader = "セリフテキスト1";
constexpr std::string_view kCharacterIdHeader = "キャラクターID";
constexpr std::string_view kVoice1Header = "ボイス1";
constexpr std::string_view kVoice2Header = "ボイス2";
constexpr std::string_view kMotionSetHeader = "モーションセットID";
/// The words column read when the player's language has none: the second, English.
constexpr size_t kFallbackWordsColumn = 1;
// CellOf reads this column as an empty cell, so a header that lacks a column leaves that part of
// each action empty.
constexpr int kNoColumn = -1;

struct Columns {
  std::vector<size_t> words;
  int characterId = kNoColumn;
  int voice1 = kNoColumn;
  int voice2 = kNoColumn;
  int motionSet = kNoColumn;
};

Columns ReadHeader(const std::vector<std::string>& header) {
  Columns columns;
  for (size_t i = 0; i < header.size(); ++i) {
    const std::string& cell = header[i];
    const int at = static_cast<int>(i);
    // Found as a part of the cell, as several columns carry this text, one for each language; the
    // other headers must match in full. Header order is kept, because the language number indexes
    // this list.
    if (cell.find(kWordsHeader) != std::string::npos)
      columns.words.push_back(i);
    else if (cell == kCharacterIdHeader)
      columns.characterId = at;
    else if (cell == kVoice1Header)
      columns.voice1 = at;
    else if (cell == kVoice2Header)
      columns.voice2 = at;
    else if (cell == kMotionSetHeader)
      columns.motionSet = at;
  }
  return columns;
}

// A row may be shorter than the header: a cell it lacks reads as empty.
std::string CellOf(const std::vector<std::string>& row, long column) {
  return column >= 0 && static_cast<size_t>(column) < row.size() ? row[static_cast<size_t>(column)]
                                                                 : std::string();
}

// The whole cell must be a number that fits an int: "12" gives 12, while "", "12a" and an
// overflowing number give 0.
int IdOf(const std::string& cell) {
  int id = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
  return error == std::errc() && end == cell.data() + cell.size() ? id : 0;
}

}  // namespace

void CharaActionDataManager::Init() {
  Init(Loader::UserBirthdayCSVLoader::CSVData(),
       TAVRO::Data::SaveData::Instance().userData.LanguageId());
}

void CharaActionDataManager::Init(const std::vector<std::vector<std::string>>& rows,
                                  Network::LanguageId language) {
  const Ref<CharaActionDataManager> self = Instance();
  // Cleared before the test for empty rows, so empty input leaves an empty table, for which Words
  // answers with its error line.
  self->characterActionsTable.clear();
  self->charaIDs.clear();
  if (rows.empty()) return;
  const Columns columns = ReadHeader(rows.front());
  // Language numbers count from 1. With words columns {4, 6, 8}, language 3 gives index 2 and
  // reads column 8; with only {4, 6}, index 2 is out of range and the fallback reads column 6. A
  // language of 0 wraps to a huge index and falls back too.
  const size_t wanted = static_cast<size_t>(ToInt(language) - 1);
  const size_t pick = wanted < columns.words.size() ? wanted : kFallbackWordsColumn;
  const long wordsColumn =
      pick < columns.words.size() ? static_cast<long>(columns.words[pick]) : kNoColumn;
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    const int id = IdOf(CellOf(row, columns.characterId));
    // The second line of words sits in the column right after the first. A missing words column
    // must stay kNoColumn here, since -1 + 1 would read column 0 as words.
    Action action{.motionSetId = CellOf(row, columns.motionSet),
                  .words = {CellOf(row, wordsColumn),
                            CellOf(row, wordsColumn < 0 ? kNoColumn : wordsColumn + 1)},
                  .voices = {CellOf(row, columns.voice1), CellOf(row, columns.voice2)}};
    // A repeated id replaces the earlier action, while charaIDs gets an entry for each row.
    self->characterActionsTable[id] = std::move(action);
    self->charaIDs.push_back(id);
  }
}

// The pointer leads into the singleton's map and holds only until the next Init clears it; the
// callers here copy what they need at once.
const CharaActionDataManager::Action* CharaActionDataManager::Find(int charaID) {
  const auto& table = Instance()->characterActionsTable;
  const auto found = table.find(charaID);
  return found == table.end() ? nullptr : &found->second;
}

std::string CharaActionDataManager::MotionSetID(int charaID) {
  const Action* action = Find(charaID);
  return action ? action->motionSetId : "";
}

std::vector<std::string> CharaActionDataManager::Words(int charaID) {
  if (Instance()->characterActionsTable.empty()) return {"※ERROR※\n NULL characterActionsTable"};
  const Action* action = Find(charaID);
  if (!action)
    return {"※ERROR※\n指定されたキャラID【" + std::to_string(charaID) +
            "】はテーブル内に存在しません。"};
  std::vector<std::string> lines;
  for (const auto& line : action->words)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> CharaActionDataManager::VoicePath(int charaID) {
  std::vector<std::string> voices;
  if (const Action* action = Find(charaID))
    for (const auto& voice : action->voices)
      if (!voice.empty()) voices.push_back(voice);
  return voices;
}

}  // namespace TAVRO::SceneBirthday::EmoteChara
