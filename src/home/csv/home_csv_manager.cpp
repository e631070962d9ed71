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

constexpr std::array<std::string_view, 11> kReactionKeys = {
    "login",   "returned",        "returned_and_chara", "tap_chara",
    "placed",  "unlock_app",      "deleted_app",        "reinstall_app",
    "exe_app", "costume_setting", "collection_setting"};

/// Trigger, condition, bond level and voice.
constexpr size_t kConditionColumns = 4;
/// The moving still's texts follow the voice, one column per language id from 1 to 7.
constexpr size_t kFirstTextColumn = 4;
constexpr int kTextLanguages = 7;

struct CsvState {
  bool isLoading = false;
  int currectCharaID = -1;
  int currectCollectionCharaID = -1;
  std::optional<std::string> currectCollectionCode;
  HomeCsvManager::Rows charaCsvData;
  HomeCsvManager::ByKey<ConditionData> conditionsOfKey;
  HomeCsvManager::ByKey<MovieStillConditionData> movieStillConditionsOfKey;
};

CsvState& State() { return Global<CsvState>(); }

/// An empty cell is 0; anything but a decimal integer is none.
std::optional<int> ParseBondLevel(const std::string& cell) {
  if (cell.empty()) return 0;
  int value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc{} || end != cell.data() + cell.size()) return std::nullopt;
  return value;
}

std::optional<ConditionData> ConditionOf(const std::vector<std::string>& row) {
  if (row.size() < kConditionColumns) return std::nullopt;
  const auto bond = ParseBondLevel(row[2]);
  if (!bond) return std::nullopt;
  return ConditionData{row[0], row[1], *bond, row[3]};
}

template <class Row>
const std::vector<Row>* Lookup(const HomeCsvManager::ByKey<Row>& byKey, const std::string& key) {
  if (State().isLoading || byKey.empty()) return nullptr;
  const auto found = byKey.find(key);
  return found == byKey.end() ? nullptr : &found->second;
}

std::string HomeTag() {
  return SceneManager::CurrentSceneId() == SceneId::SceneHomeNew ? "home" : "";
}

StepOf<HomeCsvManager::Rows> LoadTable(int charaID, std::string asset) {
  co_return co_await Loader::CSVLoader::LoadCsvFromAssetBundle(
      HomeCsvManager::BundleNameOf(charaID), std::move(asset), HomeTag(), {.firstLineSkip = true});
}

}  // namespace

RESET_ON_RESTART(HomeSystem, [] { HomeCsvManager::Destroy(); })

std::string HomeCsvManager::GetReactionKey(ReactionType type) {
  const int index = ToInt(type);
  if (index < 0 || index >= static_cast<int>(kReactionKeys.size())) return "";
  return std::string(kReactionKeys[index]);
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
  return Lookup(State().movieStillConditionsOfKey, key);
}

std::string HomeCsvManager::BundleNameOf(int charaID) {
  return fmt::format("csv/home/ch{:03}", charaID);
}

HomeCsvManager::ByKey<ConditionData> HomeCsvManager::CreateReactionData(const Rows& rows) {
  ByKey<ConditionData> byKey;
  for (const auto& row : rows) {
    if (auto condition = ConditionOf(row)) byKey[condition->trigger].push_back(*condition);
  }
  return byKey;
}

HomeCsvManager::ByKey<MovieStillConditionData> HomeCsvManager::CreateMovieStillReactionData(
    const Rows& rows) {
  ByKey<MovieStillConditionData> byKey;
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto condition = ConditionOf(rows[k]);
    if (!condition) continue;
    MovieStillConditionData still{*condition, {}, static_cast<int>(k)};
    for (int language = 1; language <= kTextLanguages; ++language) {
      const size_t column = kFirstTextColumn + language - 1;
      still.texts[static_cast<LanguageId>(language)] =
          column < rows[k].size() ? rows[k][column] : "";
    }
    byKey[still.trigger].push_back(std::move(still));
  }
  return byKey;
}

Step HomeCsvManager::LoadCharacterCsv(int charaID) {
  auto& state = State();
  if (state.currectCharaID == charaID) co_return;
  state.isLoading = true;
  state.charaCsvData.clear();
  state.conditionsOfKey.clear();
  const auto master = Network::ResponseCache::GetMasterCharacterFromId(charaID);
  if (master) {
    state.charaCsvData =
        co_await LoadTable(charaID, fmt::format("m_{}_conditions", master->english_title));
    state.conditionsOfKey = CreateReactionData(state.charaCsvData);
    state.currectCharaID = charaID;
  }
  state.isLoading = false;
}

Step HomeCsvManager::LoadCharacterMovieStillCsv(int charaID, std::string collectionCode) {
  auto& state = State();
  if (state.currectCollectionCharaID == charaID && state.currectCollectionCode == collectionCode) {
    co_return;
  }
  state.isLoading = true;
  state.charaCsvData.clear();
  state.movieStillConditionsOfKey.clear();
  state.charaCsvData = co_await LoadTable(charaID, "st_" + collectionCode);
  state.movieStillConditionsOfKey = CreateMovieStillReactionData(state.charaCsvData);
  state.currectCollectionCharaID = charaID;
  state.currectCollectionCode = std::move(collectionCode);
  state.isLoading = false;
}

void HomeCsvManager::Destroy() { State() = {}; }

}  // namespace TAVRO::SceneHome::CSV
