/*
 * Turns the rows of the character's suggestion sheet into two tables: what a suggestion does,
 * keyed by its code, and the conditions for its start, in sheet order. Initialize takes the loaded
 * CSV rows, Read converts one row, and ReadStartDate converts the pair of date cells within it.
 * The small readers give none for a cell that does not read, and that none travels up until
 * Initialize stops. The CSV files must be loaded and the scene's character known before Initialize
 * runs.
 */
#include "touch/suggestion/suggestion_data_manager.h"

#include "engine/base/strings.h"
#include "touch/scene/scene_touch.h"

namespace TAVRO::SceneTouch::Suggestion {
namespace {

constexpr size_t kCells = 12;
// Marks a cell that raises the row's priority. It is looked for anywhere in the cell, so it can
// stand beside other text.
constexpr std::string_view kStar = "★";

bool Has(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// "true" or "false" in any case, with blanks around allowed.
std::optional<bool> ReadFlag(std::string_view cell) {
  const std::string word = ToLower(Trim(cell));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

/// An empty cell gives `empty`; a cell that is no number gives none.
std::optional<int> ReadInt(const std::string& cell, int empty) {
  // Empty and unreadable differ on purpose: an empty cell takes the caller's default, while text
  // that is no number makes Read reject the row.
  if (cell.empty()) return empty;
  return ParseInt(cell);
}

/// "month/day".
std::optional<std::pair<int, int>> ReadMonthDay(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const auto month = ParseInt(text.substr(0, slash));
  const auto day = ParseInt(text.substr(slash + 1));
  if (!month || !day) return std::nullopt;
  return std::pair{*month, *day};
}

using Type = SuggestionDataManager::StartDateType;

std::optional<SuggestionDataManager::StartDateInfo> SpecificDate(const std::string& value) {
  const auto date = ReadMonthDay(value);
  if (!date) return std::nullopt;
  SuggestionDataManager::StartDateInfo info{Type::SPECIFIC_DATE};
  info.startMonth = date->first;
  info.startDay = date->second;
  return info;
}

}  // namespace

COMPONENT(SuggestionDataManager)

std::optional<SuggestionDataManager::StartDateInfo> SuggestionDataManager::ReadStartDate(
    const std::string& kind, const std::string& value) {
  // No kind means no date condition: the type stays NONE and the value cell is not looked at.
  if (kind.empty()) return StartDateInfo{};
  // The span has to be tested before the lone slash, which it also contains. A kind with both
  // signs and the value "12/24-1/3" gives start 12, 24 and end 1, 3, so a span may run over the
  // new year.
  if (Has(kind, "/") && Has(kind, "-")) {
    const size_t dash = value.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto start = ReadMonthDay(std::string_view(value).substr(0, dash));
    const auto end = ReadMonthDay(std::string_view(value).substr(dash + 1));
    if (!start || !end) return std::nullopt;
    return StartDateInfo{Type::TERM_DATE, start->first, start->second, end->first, end->second};
  }
  if (Has(kind, "/")) return SpecificDate(value);
  if (Has(kind, "b-day")) {
    if (Has(kind, "player")) return StartDateInfo{Type::PLAYER_BIRTHDAY};
    if (Has(kind, "chara")) return StartDateInfo{Type::CHARA_BIRTHDAY};
    // A birthday of neither the player nor the character is a plain month and day, taken from the
    // value cell.
    return SpecificDate(value);
  }
  if (Has(kind, "day_of_week")) {
    const auto day = ParseInt(value);
    if (!day) return std::nullopt;
    StartDateInfo info{Type::DAY_OF_WEEK};
    info.dayOfWeek = *day;
    return info;
  }
  // Any other text in the kind cell, a star alone included, needs a month/day value; without one
  // the row does not read.
  return SpecificDate(value);
}

std::optional<SuggestionDataManager::ReadRow> SuggestionDataManager::Read(
    const std::vector<std::string>& row, int sceneCharaID) {
  if (row.size() < kCells) return std::nullopt;
  ReadRow read;
  // A code that does not read becomes 0. A second such row then counts as a duplicate in
  // Initialize and ends the reading.
  read.code = ParseInt(row[0]).value_or(0);
  const auto highTouch = ReadFlag(row[1]);
  if (!highTouch) return std::nullopt;
  read.entry.highTouch = *highTouch;
  // The hand cells matter only for a high touch. Otherwise they are not read, and both hands stay
  // false whatever the cells hold.
  if (*highTouch) {
    const auto right = ReadFlag(row[2]);
    const auto left = ReadFlag(row[3]);
    if (!right || !left) return std::nullopt;
    read.entry.rightHand = *right;
    read.entry.leftHand = *left;
  }
  read.entry.firstWordsID = row[4];

  SuggestionStartRequirement& need = read.requirement;
  const auto source = ReadInt(row[5], -1);
  const auto chara = ReadInt(row[6], sceneCharaID);
  const auto points = ReadInt(row[7], 0);
  const auto date = ReadStartDate(row[8], row[9]);
  if (!source || !chara || !points || !date) return std::nullopt;
  need.transitionSource = *source;
  need.charaID = *chara;
  need.relationPoint = *points;
  need.startDateInfo = *date;
  need.startTime = row[10];
  need.battleRequirement = row[11];
  need.suggestion = read.code;
  // Ranges from 0 to 2: a star in the date kind and one in the battle cell count one point each.
  need.priorityNum = (Has(row[8], kStar) ? 1 : 0) + (Has(row[11], kStar) ? 1 : 0);
  return read;
}

void SuggestionDataManager::Initialize() {
  const Ref<SuggestionDataManager> self = Instance();
  self->suggestionTable.clear();
  self->suggestionStartRequirements.clear();
  const auto* rows = Loader::AllCSVLoad::GetCSVDataFromChara(
      Loader::AllCSVLoad::InCharaCSVType::SUGGESTION_REQUIRE);
  if (!rows) return;
  for (const auto& row : *rows) {
    const auto read = Read(row, SceneTouch::CharaID());
    // Rows accepted before the failing one stay in both tables; those after it are not read. The
    // duplicate check comes before either insertion, so the two tables list the same suggestions.
    if (!read || self->suggestionTable.contains(read->code)) {
      ReportError(
          fmt::format("touch suggestion table: the reading stops at {}", fmt::join(row, " | ")));
      return;
    }
    self->suggestionStartRequirements.push_back(read->requirement);
    self->suggestionTable.emplace(read->code, read->entry);
  }
}

const std::map<int, SuggestionDataManager::SuggestionEntry>&
SuggestionDataManager::SuggestionTable() {
  return Instance()->suggestionTable;
}

const std::vector<SuggestionDataManager::SuggestionStartRequirement>&
SuggestionDataManager::SuggestionStartRequirements() {
  return Instance()->suggestionStartRequirements;
}

const std::map<int, std::string>& SuggestionDataManager::SuggestionNameTable() {
  return Instance()->suggestionNameTable;
}

void SuggestionDataManager::SetSuggestionNameTable(std::map<int, std::string> names) {
  Instance()->suggestionNameTable = std::move(names);
}

bool SuggestionDataManager::IsHighTouchCollision() {
  const auto& table = SuggestionTable();
  const auto found = table.find(SceneTouch::SuggestionCode());
  return found != table.end() && found->second.highTouch;
}

}  // namespace TAVRO::SceneTouch::Suggestion
