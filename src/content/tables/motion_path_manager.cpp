/*
 * Maps a character and a key to motion labels, using three tables read from one bundle. Load
 * fetches each table and hands it to its Build method, which replaces the matching map in the
 * shared Tables. Lookups turn the character number into the master data's title, because the
 * tables are keyed by title, and then search by key. A server motion type takes one step more: its
 * enum name is first translated into a set motion key. Before Load has filled the tables, lookups
 * find nothing.
 */
#include "content/tables/motion_path_manager.h"

#include "content/bundles/utility.h"
#include "net/enums/card.h"
#include "net/response_cache.h"
#include "ui_common/loading/load_tag_generator.h"

namespace TAVRO::Voice {
namespace {

using Rows = Loader::CSVLoader::Rows;
using SetMotionType = MotionPathManager::SetMotionType;

// Tested in this order; the header is the character's title joined with one of them.
constexpr std::pair<std::string_view, SetMotionType> kKindWords[] = {
    {"仕草モーション", SetMotionType::Action},
    {"表情モーション", SetMotionType::Feical},
    {"姿勢モーション", SetMotionType::Posture},
    {"腕", SetMotionType::Arm},
};

// None for a character the master data lacks.
std::optional<std::string> TitleOf(int charaId) {
  const auto character = Network::ResponseCache::GetMasterCharacterFromNo(charaId);
  if (!character) return std::nullopt;
  return character->japanese_title;
}

// The default branch serves Arm. Max and Invalid would land there too, but kKindWords supplies
// only the four real kinds.
std::string* FieldOf(MotionPathManager::SetMotionPath& path, SetMotionType kind) {
  switch (kind) {
    case SetMotionType::Feical:
      return &path.fecialPath;
    case SetMotionType::Action:
      return &path.actionPath;
    case SetMotionType::Posture:
      return &path.posturePath;
    default:
      return &path.armPattern;
  }
}

// The asset name is copied into a string before the load starts, so the view need not outlive this
// call.
StepOf<Rows> LoadTable(std::string_view asset, bool asRows) {
  return Loader::CSVLoader::LoadCsvFromAssetBundle(
      AssetBundle::Utility::GetMotionPathCsvAssetBundleName(), std::string(asset),
      Common::LoadTagGenerator::GenerateTagByHome(false), {.priorityRows = asRows});
}

}  // namespace

MotionPathManager::Tables& MotionPathManager::tables() {
  // Allocated once and never deleted, so no destructor runs at exit and late lookups still find a
  // live object.
  static auto* all = new Tables;
  return *all;
}

Step MotionPathManager::Load() {
  if (const Rows rows = co_await LoadTable(fileNameFeicalPaths, true); !rows.empty()) {
    BuildFeicalPaths(rows);
  }
  // Read as columns because each column of this file belongs to one character and one kind of
  // label.
  if (const Rows columns = co_await LoadTable(fileNameSetMotionPaths, false); !columns.empty()) {
    BuildSetMotionPaths(columns);
  }
  if (const Rows rows = co_await LoadTable(fileNameServerTypePaths, true); !rows.empty()) {
    BuildServerTypePaths(rows);
  }
}

// The header row holds the titles from its second cell on, and each later row starts with its key.
// Header {key, T1, T2} and row {smile, f01, f02} give T1 smile f01 and T2 smile f02. A key that
// appears twice keeps the later row's labels.
void MotionPathManager::BuildFeicalPaths(const Rows& rows) {
  auto& table = tables().feicalPaths;
  table.clear();
  if (rows.empty()) return;
  const std::vector<std::string>& titles = rows.front();
  // Indexing alone creates the entry, so a title is known even when no row gives it a label.
  for (size_t c = 1; c < titles.size(); ++c) table[titles[c]];
  for (size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string>& row = rows[r];
    if (row.size() < 2) continue;
    // A cell beyond the header names no character; read, it would be past the header's end.
    for (size_t c = 1; c < row.size() && c < titles.size(); ++c) table[titles[c]][row[0]] = row[c];
  }
}

// Column 0 holds the keys; each further column is headed by title plus kind word. With keys {key,
// wave}, the column {T腕, arm01} sets armPattern to arm01 for title T and key wave. The columns
// sharing a title fill different fields of the same SetMotionPath, so their order does not matter.
void MotionPathManager::BuildSetMotionPaths(const Rows& columns) {
  auto& table = tables().setMotionPaths;
  table.clear();
  if (columns.empty()) return;
  const std::vector<std::string>& keys = columns.front();
  for (size_t r = 1; r < columns.size(); ++r) {
    const std::vector<std::string>& column = columns[r];
    if (column.empty()) continue;
    std::string title;
    std::optional<SetMotionType> kind;
    for (const auto& [word, type] : kKindWords) {
      if (Contains(column[0], word)) {
        title = Replace(column[0], word, "");
        kind = type;
        break;
      }
    }
    // Skips a header with no known kind word, and one that is nothing but the word, as neither
    // names a character.
    if (!kind || title.empty()) continue;
    auto& paths = table[title];
    // Cells and keys are paired by index, so the loop stops at the shorter of the two.
    for (size_t c = 1; c < column.size() && c < keys.size(); ++c) {
      if (!keys[c].empty()) *FieldOf(paths[keys[c]], *kind) = column[c];
    }
  }
}

// The first cell is the enum name and the last one the key; cells between are ignored, so {N,
// note, wave} maps N to wave. Row 0 is the header.
void MotionPathManager::BuildServerTypePaths(const Rows& rows) {
  auto& table = tables().serverTypePaths;
  table.clear();
  for (size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].size() >= 2) table[rows[r][0]] = rows[r].back();
  }
}

// An unknown character, a title without motions and an unknown key all give nullopt, with no way
// to tell them apart.
std::optional<MotionPathManager::SetMotionPath> MotionPathManager::GetMotionPathFromCharaID(
    int charaId, const std::string& key) {
  const auto& table = tables().setMotionPaths;
  const std::optional<std::string> title = TitleOf(charaId);
  if (!title) return std::nullopt;
  const auto character = table.find(*title);
  if (character == table.end()) return std::nullopt;
  const auto path = character->second.find(key);
  if (path == character->second.end()) return std::nullopt;
  return path->second;
}

std::optional<MotionPathManager::SetMotionPath> MotionPathManager::GetMotionPathFromServerType(
    int motionType, int charaId) {
  // Checked before the cast, so a number outside the enum ends here and is never turned into a
  // name.
  if (!IsDefined<Network::MotionType>(motionType)) return std::nullopt;
  const std::string name = EnumName(static_cast<Network::MotionType>(motionType));
  const auto& table = tables().serverTypePaths;
  const auto found = table.find(name);
  if (found == table.end()) return std::nullopt;
  return GetMotionPathFromCharaID(charaId, found->second);
}

// An empty string means either that nothing was found or that the table's cell is empty.
std::string MotionPathManager::GetFeicalPathFromCharaID(int charaId, const std::string& key) {
  const auto& table = tables().feicalPaths;
  const std::optional<std::string> title = TitleOf(charaId);
  if (!title) return "";
  const auto character = table.find(*title);
  if (character == table.end()) return "";
  const auto label = character->second.find(key);
  return label == character->second.end() ? "" : label->second;
}

}  // namespace TAVRO::Voice
