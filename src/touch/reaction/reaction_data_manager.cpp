/*
 * Turns the loaded CSV rows into lookup tables that map a touch or an item to a result and a line
 * id, and a line id to its words, voices and motion set. Initialize fetches the rows, Build hands
 * each source to its own builder, and the finished set replaces the previous one as a whole behind
 * a shared pointer. The rows must be loaded first, since a missing source just leaves its table
 * empty. Apart from the words table, cells are read by fixed position. When a key repeats, the
 * first row wins.
 */
#include "touch/reaction/reaction_data_manager.h"

#include "data/save/save_data.h"
#include "engine/base/strings.h"
#include "touch/reaction/reaction_system.h"
#include "touch/suggestion/suggestion_data_manager.h"
#include "touch/system/touch_system.h"

namespace TAVRO::SceneTouch::ReAction {
namespace {

using Loader::AllCSVLoad;
using Row = std::vector<std::string>;

constexpr std::string_view kWordIdHeader = "セリフID";
constexpr std::string_view kTextHeader = "セリフテキスト1";
constexpr std::string_view kVoice1Header = "ボイス1";
constexpr std::string_view kVoice2Header = "ボイス2";
constexpr std::string_view kMotionSetHeader = "モーションセットID";

/// Name cells compare in upper case against the names of their kind.
template <class Enum>
std::optional<Enum> Named(const std::map<std::string, Enum>& names, const std::string& cell) {
  // The cell is converted but the map's keys are not, so a key with a lower-case letter would
  // never match.
  const auto found = names.find(ToUpper(cell));
  if (found == names.end()) return std::nullopt;
  return found->second;
}

/// An empty part or result is NONE.
template <class Enum>
std::optional<Enum> NamedOrNone(const std::map<std::string, Enum>& names, const std::string& cell) {
  if (cell.empty()) return Enum::NONE;
  return Named(names, cell);
}

// An empty cell is valid and becomes NONE, while an unknown name gives no value, which makes the
// caller reject the row.
std::optional<CharaPartType> PartOf(const std::string& cell) {
  return NamedOrNone(TouchSystem::GetCharaPartTypes(), cell);
}
std::optional<ReactionResult> ResultOf(const std::string& cell) {
  return NamedOrNone(TouchSystem::GetReactionResults(), cell);
}
// Item reactions come from the item tables: no input name stands for an item's use.
std::optional<InputType> InputOf(const std::string& cell) {
  return Named(TouchSystem::GetInputTypes(), cell);
}
std::optional<ItemPreference> PreferenceOf(const std::string& cell) {
  return Named(TouchSystem::GetItemPreferenceFromTableString(), cell);
}

void DataError(std::string_view table, const Row& row) {
  ReportError(
      fmt::format("touch table {}: a row that does not read: {}", table, fmt::join(row, " | ")));
}

// Reads four neighbouring cells from `at`: part, input, result and line id. An input row starts at
// 1 because cell 0 names its table, so it needs five cells; a high touch row starts at 0 and needs
// four.
void AddPartAndInput(InputTable& table, const Row& row, size_t at, std::string_view name) {
  if (row.size() < at + 4) return DataError(name, row);
  const auto part = PartOf(row[at]);
  const auto input = InputOf(row[at + 1]);
  const auto result = ResultOf(row[at + 2]);
  if (!part || !input || !result) return DataError(name, row);
  table.try_emplace({*part, *input}, ReturnInfoFromReActionTable{*result, row[at + 3]});
}

void BuildInput(ReactionTables& tables, const AllCSVLoad::Rows& rows) {
  for (const Row& row : rows) {
    const auto type =
        row.empty() ? std::nullopt : Named(ReActionSystem::InputTableTypesFromString(), row[0]);
    if (!type) {
      DataError("input", row);
      continue;
    }
    AddPartAndInput(tables.CharacterReactionTables_Input[ToInt(*type)], row, 1, "input");
  }
}

void BuildItem(ReactionTables& tables, const AllCSVLoad::Rows& rows) {
  for (const Row& row : rows) {
    // Short rows are dropped here without a report; in this table only an unknown result name is
    // reported.
    if (row.size() < 4) continue;
    const auto preference = PreferenceOf(row[1]);
    // A row whose preference is outside the vocabulary is left out; the first row of a key stays.
    if (!preference) continue;
    const auto result = ResultOf(row[2]);
    if (!result) {
      DataError("item", row);
      continue;
    }
    // An id that does not parse becomes 0, so such rows with the same preference share one key and
    // only the first is kept.
    tables.CharacterReactionTable_Item.try_emplace({ParseInt(row[0]).value_or(0), *preference},
                                                   ReturnInfoFromReActionTable{*result, row[3]});
  }
}

void BuildSpecialItem(ReactionTables& tables, const AllCSVLoad::Rows& rows) {
  for (const Row& row : rows) {
    if (row.size() < 5) {
      DataError("specialitem", row);
      continue;
    }
    // An empty line id means no reaction, whatever the result cell says.
    const auto result = row[2].empty() ? ReactionResult::NONE : ResultOf(row[1]);
    // There is no value only when the line id is filled and the result name is unknown.
    if (!result) {
      DataError("specialitem", row);
      continue;
    }
    // The key is the first cell's text as it stands, with no conversion to a number or to upper
    // case.
    tables.CharacterReactionTable_SpecialItem.try_emplace(
        row[0], ReturnInfoFromSpecialItemReActionTable{*result, row[2], row[3], row[4]});
  }
}

void BuildEventItem(ReactionTables& tables, const AllCSVLoad::Rows& rows) {
  for (const Row& row : rows) {
    // The size test guards both reads, so a short row ends up without values and is reported below
    // like a row with unknown names.
    const auto preference = row.size() < 6 ? std::nullopt : PreferenceOf(row[1]);
    const auto result = row.size() < 6 ? std::nullopt : ResultOf(row[2]);
    if (!preference || !result) {
      DataError("eventitem", row);
      continue;
    }
    tables.CharacterReactionTable_EventItem.try_emplace(
        {ParseInt(row[0]).value_or(0), *preference},
        ReturnInfoFromEventItemReActionTable{*result, row[3], row[4], row[5]});
  }
}

// A missing column and a row too short for it both read as an empty string, which is static so
// that the returned reference stays valid.
const std::string& CellAt(const Row& row, std::optional<size_t> column) {
  static const std::string kEmpty;
  return column && *column < row.size() ? row[*column] : kEmpty;
}

}  // namespace

COMPONENT(ReActionDataManager)

WordsTable ReActionDataManager::BuildWords(const Rows& rows, int languageId) {
  WordsTable table;
  if (rows.empty()) return table;
  const Row& header = rows.front();
  std::vector<size_t> textColumns;
  std::optional<size_t> id, voice1, voice2, motionSet;
  for (size_t i = 0; i < header.size(); ++i) {
    const std::string& name = header[i];
    // Text headers match by substring and the others exactly. Each match marks the first column of
    // one language's pair.
    if (name.find(kTextHeader) != std::string::npos) textColumns.push_back(i);
    if (name == kWordIdHeader) id = i;
    if (name == kVoice1Header) voice1 = i;
    if (name == kVoice2Header) voice2 = i;
    if (name == kMotionSetHeader) motionSet = i;
  }
  // The text pairs are the languages in column order; a language past them reads the second.
  const size_t pair = static_cast<size_t>(languageId - 1);
  std::optional<size_t> text;
  if (!textColumns.empty())
    text = pair < textColumns.size() ? textColumns[pair]
                                     : textColumns[std::min<size_t>(1, textColumns.size() - 1)];
  for (size_t r = 1; r < rows.size(); ++r) {
    const Row& row = rows[r];
    WordsAndMotionsRow entry;
    // The second line comes from the column directly to the right of the first, whatever its
    // header says.
    entry.words = {CellAt(row, text), CellAt(row, text ? std::optional(*text + 1) : std::nullopt)};
    entry.voices = {CellAt(row, voice1), CellAt(row, voice2)};
    entry.motionSetID = CellAt(row, motionSet);
    table.try_emplace(CellAt(row, id), std::move(entry));
  }
  return table;
}

// Cell text is copied into the tables, so the result does not depend on the rows once this
// returns.
ReactionTables ReActionDataManager::Build(const Sources& sources, int languageId) {
  ReactionTables tables;
  if (sources.input) BuildInput(tables, *sources.input);
  if (sources.highTouch) {
    for (const Row& row : *sources.highTouch)
      AddPartAndInput(tables.CharacterReactionTable_HightTouch, row, 0, "hightouch");
  }
  if (sources.item) BuildItem(tables, *sources.item);
  if (sources.specialItem) BuildSpecialItem(tables, *sources.specialItem);
  if (sources.eventItem) BuildEventItem(tables, *sources.eventItem);
  if (sources.words) tables.CharacterWordsAndMotionsTable = BuildWords(*sources.words, languageId);
  return tables;
}

void ReActionDataManager::Initialize() {
  using Chara = AllCSVLoad::InCharaCSVType;
  using Suggestion = AllCSVLoad::InSuggestionCSVType;
  // The values are matched to the fields of Sources by position, so their order matters: high
  // touch comes before item here, unlike in the enum.
  const Sources sources{AllCSVLoad::GetCSVDataFromSuggestion(Suggestion::INPUT),
                        AllCSVLoad::GetCSVDataFromSuggestion(Suggestion::HIGH_TOUCH),
                        AllCSVLoad::GetCSVDataFromSuggestion(Suggestion::ITEM),
                        AllCSVLoad::GetCSVDataFromSuggestion(Suggestion::SPECIAL_ITEM),
                        AllCSVLoad::GetCSVDataFromChara(Chara::EVENT_ITEM_REACTION),
                        AllCSVLoad::GetCSVDataFromChara(Chara::WORDS_AND_MOTIONS)};
  const int language = ToInt(Data::SaveData::Instance().userData.LanguageId());
  // Whoever holds the earlier set from Tables keeps it unchanged, while later calls see the new
  // one.
  Instance()->tables = MakeShared<const ReactionTables>(Build(sources, language));
}

Shared<const ReactionTables> ReActionDataManager::Tables() { return Instance()->tables; }

// The references from these getters point into the current set, which a later Initialize may
// release; holding the pointer from Tables keeps them valid. Before the first Initialize the set
// exists but is empty. A type outside the array makes `at` throw.
const InputTable& ReActionDataManager::GetCharacterReactionTable_Input(InputTableType type) {
  return Instance()->tables->CharacterReactionTables_Input.at(static_cast<size_t>(ToInt(type)));
}
const InputTable& ReActionDataManager::GetCharacterReactionTable_HighTouch() {
  return Instance()->tables->CharacterReactionTable_HightTouch;
}
const ItemTable& ReActionDataManager::GetCharacterReactionTable_Item() {
  return Instance()->tables->CharacterReactionTable_Item;
}
const EventItemTable& ReActionDataManager::GetCharacterReactionTable_EventItem() {
  return Instance()->tables->CharacterReactionTable_EventItem;
}
const SpecialItemTable& ReActionDataManager::GetCharacterReactionTable_SpecialItem() {
  return Instance()->tables->CharacterReactionTable_SpecialItem;
}
const WordsTable& ReActionDataManager::GetCharacterWordsAndMotions() {
  return Instance()->tables->CharacterWordsAndMotionsTable;
}

const ReActionDataManager::Rows* ReActionDataManager::GetLoadedStrings(
    const std::string& fileName) {
  return AllCSVLoad::GetCSVDataFromFileName(fileName);
}

bool ReActionDataManager::isEnableHighTouch() {
  return Suggestion::SuggestionDataManager::IsHighTouchCollision();
}

}  // namespace TAVRO::SceneTouch::ReAction
