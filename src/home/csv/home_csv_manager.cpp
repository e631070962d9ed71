/*
 * Loads a character's reaction table and a moving still's table from asset bundles, turns their
 * rows into records, and serves those by trigger. Both loaders follow the same path: raise the
 * loading flag, clear the old records, await the rows, build the new records, note what was
 * loaded, lower the flag. One shared CsvState holds both tables, the single flag and the last raw
 * rows. A separate set of local tables, filled by LoadCsv, is looked up by its own key and does
 * not touch that flag.
 */
#include "home/csv/home_csv_manager.h"

#include <array>
#include <charconv>

#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "net/response_cache.h"

namespace TAVRO::SceneHome::CSV {
namespace {

using Network::LanguageId;
using OrbisUtil::Scene::SceneManager;

// Indexed by the value of ReactionType, so the order must match the enum: Login is 0 and reads
// "login", ExeApp is 8 and reads "exe_app". A new type needs its text at the same place and a
// larger array size.
constexpr std::array<std::string_view, 11> reactionKeys = {
    "login",   "returned",        "returned_and_chara", "tap_chara",
    "placed",  "unlock_app",      "deleted_app",        "reinstall_app",
    "exe_app", "costume_setting", "collection_setting"};

/// Trigger, condition, bond level and voice.
constexpr size_t kConditionColumns = 4;
/// The moving still's texts follow the voice, one column per language id from 1 to 7.
constexpr size_t kFirstTextColumn = 4;
// With the first text in column 4, language 7 is in column 10, so a complete row has 11 cells.
constexpr int kTextLanguages = 7;

// What both loaders share. The `currect*` fields name the tables held now and let a repeated load
// return at once; their starting values stand for nothing loaded.
struct CsvState {
  bool isLoading = false;
  int currectCharaID = -1;
  int currectCollectionCharaID = -1;
  std::optional<std::string> currectCollectionCode;
  HomeCsvManager::Rows charaCsvData;
  /// The rows the character records were made from.
  HomeCsvManager::Rows characterConditions;
  // Keyed by the row's place in the table, while the maps by key group the same records by
  // trigger.
  std::map<int, ConditionData> conditions;
  HomeCsvManager::ByKey<ConditionData> conditionsOfKey;
  std::map<int, MovieStillConditionData> movieStillConditions;
  HomeCsvManager::ByKey<MovieStillConditionData> MovieStillconditionsOfKey;
  std::map<std::string, HomeCsvManager::Rows> allCsvData;
};

// The reference stays good across a co_await even if Destroy runs meanwhile, since Destroy assigns
// to this object and does not replace it.
CsvState& State() { return Global<CsvState>(); }

/// An empty cell is 0; anything but a decimal integer is none.
std::optional<int> ParseBondLevel(const std::string& cell) {
  if (cell.empty()) return 0;
  int value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The whole cell must be used up: "12" gives 12, while "12a", " 5" and a number too large for
  // int give none. "-3" is accepted and later counts as needing no level.
  if (error != std::errc{} || end != cell.data() + cell.size()) return std::nullopt;
  return value;
}

// Cells are taken by position: trigger, condition, bond level, voice. Further cells are ignored
// here, which lets the still's table share this step.
std::optional<ConditionData> ConditionOf(const std::vector<std::string>& row) {
  if (row.size() < kConditionColumns) return std::nullopt;
  const auto bond = ParseBondLevel(row[2]);
  if (!bond) return std::nullopt;
  return ConditionData{row[0], row[1], *bond, row[3]};
}

template <class Row>
const std::vector<Row>* Lookup(const HomeCsvManager::ByKey<Row>& byKey, const std::string& key) {
  // The flag is shared, so while either table loads, lookups in both give null. The pointer
  // returned leads into the state's own map: it must not be kept across a load of that table or a
  // Destroy.
  if (State().isLoading || byKey.empty()) return nullptr;
  const auto found = byKey.find(key);
  return found == byKey.end() ? nullptr : &found->second;
}

std::string HomeTag() {
  return SceneManager::CurrentSceneId() == SceneId::SceneHomeNew ? "home" : "";
}

// `asset` is taken by value so that the coroutine owns the text while it waits.
StepOf<HomeCsvManager::Rows> LoadTable(int charaID, std::string asset) {
  co_return co_await Loader::CSVLoader::LoadCsvFromAssetBundle(
      HomeCsvManager::BundleNameOf(charaID), std::move(asset), HomeTag(), {.firstLineSkip = true});
}

}  // namespace

// A cleared cache or new content restarts the game: kept, the reaction tables would be the old
// content's.
RESET_ON_RESTART(HomeSystem, [] { HomeCsvManager::Destroy(); })

std::string HomeCsvManager::GetReactionKey(ReactionType type) {
  const int index = ToInt(type);
  if (index < 0 || index >= static_cast<int>(reactionKeys.size())) return "";
  return std::string(reactionKeys[index]);
}

bool HomeCsvManager::IsLoading() { return State().isLoading; }
const HomeCsvManager::Rows& HomeCsvManager::GetCharaCsv() { return State().charaCsvData; }

const std::vector<ConditionData>* HomeCsvManager::GetConditionsByKey(const std::string& key) {
  return Lookup(State().conditionsOfKey, key);
}

const std::vector<ConditionData>* HomeCsvManager::GetConditionsByType(ReactionType type) {
  return GetConditionsByKey(GetReactionKey(type));
}

const std::vector<MovieStillConditionData>* HomeCsvManager::GetMovieStillConditionsByKey(
    const std::string& key) {
  return Lookup(State().MovieStillconditionsOfKey, key);
}

std::string HomeCsvManager::BundleNameOf(int charaID) {
  return fmt::format("csv/home/ch{:03}", charaID);
}

HomeCsvManager::Records<ConditionData> HomeCsvManager::CreateReactionData(const Rows& rows) {
  Records<ConditionData> records;
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto condition = ConditionOf(rows[k]);
    if (!condition) continue;
    // The key is the place in `rows`, counting the rows left out: if row 1 of three is malformed,
    // the keys are 0 and 2.
    records.byIndex[static_cast<int>(k)] = *condition;
    records.byKey[condition->trigger].push_back(*condition);
  }
  return records;
}

HomeCsvManager::Records<MovieStillConditionData> HomeCsvManager::CreateMovieStillReactionData(
    const Rows& rows) {
  Records<MovieStillConditionData> records;
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto condition = ConditionOf(rows[k]);
    if (!condition) continue;
    MovieStillConditionData still{*condition, {}, static_cast<int>(k)};
    for (int language = 1; language <= kTextLanguages; ++language) {
      const size_t column = kFirstTextColumn + language - 1;
      // A row that ends early still gets an entry for each of the languages 1 to 7, with an empty
      // text where its column is absent.
      still.texts[static_cast<LanguageId>(language)] =
          column < rows[k].size() ? rows[k][column] : "";
    }
    // The copy has to come first, as the next line moves `still` away.
    records.byIndex[still.id] = still;
    records.byKey[still.trigger].push_back(std::move(still));
  }
  return records;
}

Step HomeCsvManager::LoadCharacterCsv(int charaID) { co_await _LoadCharacterCsv(charaID); }

Step HomeCsvManager::LoadCharacterMovieStillCsv(int charaID, std::string collectionCode) {
  co_await _LoadCharacterMovieStillCsv(charaID, std::move(collectionCode));
}

Step HomeCsvManager::_LoadCharacterCsv(int charaID) {
  auto& state = State();
  if (state.currectCharaID == charaID) co_return;
  // Raised before anything is cleared and lowered last, so a lookup made during the wait finds
  // nothing and not a half-built table.
  state.isLoading = true;
  state.charaCsvData.clear();
  state.characterConditions.clear();
  state.conditions.clear();
  state.conditionsOfKey.clear();
  // Without the character's master row there is no table to name: he has an empty one, as when
  // his table cannot be read.
  Rows rows;
  if (const auto master = Network::ResponseCache::GetMasterCharacterFromId(charaID))
    rows = co_await LoadTable(charaID, fmt::format("m_{}_conditions", master->english_title));
  state.charaCsvData = std::move(rows);
  auto records = CreateReactionData(state.charaCsvData);
  // A copy of its own, because loading a moving still overwrites `charaCsvData`.
  state.characterConditions = state.charaCsvData;
  state.conditions = std::move(records.byIndex);
  state.conditionsOfKey = std::move(records.byKey);
  // Set even when the rows came back empty, so asking again for the same character returns early.
  state.currectCharaID = charaID;
  state.isLoading = false;
}

Step HomeCsvManager::_LoadCharacterMovieStillCsv(int charaID, std::string collectionCode) {
  auto& state = State();
  // Both must match: another card of the same character is loaded anew. The character's own
  // reaction records are left as they are.
  if (state.currectCollectionCharaID == charaID && state.currectCollectionCode == collectionCode) {
    co_return;
  }
  state.isLoading = true;
  state.charaCsvData.clear();
  state.movieStillConditions.clear();
  state.MovieStillconditionsOfKey.clear();
  state.charaCsvData = co_await LoadTable(charaID, "st_" + collectionCode);
  auto records = CreateMovieStillReactionData(state.charaCsvData);
  state.movieStillConditions = std::move(records.byIndex);
  state.MovieStillconditionsOfKey = std::move(records.byKey);
  state.currectCollectionCharaID = charaID;
  // Moved only here, after the asset name has been built from it.
  state.currectCollectionCode = std::move(collectionCode);
  state.isLoading = false;
}

bool HomeCsvManager::LoadAllDataPaths() {
  return Loader::CSVLoader::Load_CSVFile(std::string(dataPathsCSV), std::string(resourcesPath),
                                         {.firstLineSkip = true});
}

Step HomeCsvManager::LoadCsv() {
  if (!LoadAllDataPaths()) co_return;
  const std::string folder(resourcesPath);
  // A copy, not a reference, because the loads inside the loop put their own rows into the loader.
  const Rows paths = Loader::CSVLoader::LoadedStrings();
  for (const auto& row : paths) {
    if (row.size() < 2) continue;
    // Tables stored before the failing one stay in the set.
    if (!Loader::CSVLoader::Load_CSVFile(row[1], folder, {.firstLineSkip = true})) co_return;
    // If two rows of the list share a key, the later table replaces the earlier one.
    State().allCsvData[row[0]] = Loader::CSVLoader::LoadedStrings();
  }
}

const HomeCsvManager::Rows* HomeCsvManager::GetCsvData(const std::string& csvType) {
  const auto& all = State().allCsvData;
  const auto found = all.find(csvType);
  return found == all.end() ? nullptr : &found->second;
}

// Drops only the local tables, which ends the pointers GetCsvData gave out; the reaction tables
// stay.
void HomeCsvManager::ClearCsvData() { State().allCsvData.clear(); }

// Also resets the noted character and card, so the next load reads its table again even for the
// same ones.
void HomeCsvManager::Destroy() { State() = {}; }

}  // namespace TAVRO::SceneHome::CSV
