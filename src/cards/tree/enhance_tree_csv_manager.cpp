#include "cards/tree/enhance_tree_csv_manager.h"

#include <charconv>

#include "content/bundles/manager.h"
#include "content/tables/csv_loader.h"
#include "core/scene/restart.h"
#include "engine/base/tab_table.h"
#include "engine/bundle/text_asset.h"
#include "ui_common/loading/download_retry.h"

namespace TAVRO::SceneContacts {
namespace {

constexpr size_t kRequiredFields = 4;
constexpr size_t kPredecessorPairs = 3;
constexpr size_t kFirstPredecessor = 4;
constexpr size_t kIconField = 10;
constexpr size_t kLockField = 11;
constexpr int kNoPredecessor = -1;

std::optional<int> ToInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ToDecimal(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<EnhanceTreeCsvManager::Rows>& loaded() {
  return Global<std::optional<EnhanceTreeCsvManager::Rows>>();
}

}  // namespace

COMPONENT(EnhanceTreeCsvManager)

// A cleared cache or new content restarts the game: kept, the tree layouts would be the old
// content's.
RESET_ON_RESTART(AppScene, [] { EnhanceTreeCsvManager::Reset(); })

bool EnhanceTreeCsvManager::EnhanceTreePosData::Set(const std::vector<std::string>& fields) {
  if (fields.size() < kRequiredFields) return false;
  const auto id = ToInteger(fields[0]);
  const auto atX = ToDecimal(fields[2]);
  const auto atY = ToDecimal(fields[3]);
  if (!id || !atX || !atY) return false;
  Id = *id;
  name = fields[1];
  x = *atX;
  y = *atY;
  pres.clear();
  // A pair counts only when its name column is there too.
  for (size_t pair = 0; pair < kPredecessorPairs; ++pair) {
    const size_t idField = kFirstPredecessor + 2 * pair;
    if (fields.size() <= idField + 1) break;
    const auto pre = ToInteger(fields[idField]);
    if (!pre) return false;
    if (*pre != kNoPredecessor) pres.push_back({*pre, fields[idField + 1]});
  }
  iconName = fields.size() > kIconField ? fields[kIconField] : "";
  lockMass = fields.size() > kLockField && fields[kLockField] == "True";
  return true;
}

const std::optional<EnhanceTreeCsvManager::Rows>& EnhanceTreeCsvManager::enhanceTreePosData() {
  return loaded();
}

void EnhanceTreeCsvManager::Reset() { loaded().reset(); }

std::optional<EnhanceTreeCsvManager::Rows> EnhanceTreeCsvManager::Build(
    const std::vector<std::vector<std::string>>& lines) {
  Rows rows;
  rows.reserve(lines.size());
  for (const auto& fields : lines) {
    EnhanceTreePosData row;
    if (!row.Set(fields)) return std::nullopt;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<EnhanceTreeCsvManager::Rows> EnhanceTreeCsvManager::Parse(std::string_view text) {
  auto lines = ReadTabTable(text);
  if (!lines.empty()) lines.erase(lines.begin());
  return Build(lines);
}

Step EnhanceTreeCsvManager::LoadCsv(std::string code, bool isAssetBundle) {
  co_await Instance()->_LoadCsv(std::move(code), isAssetBundle);
}

// The bundle first; the built-in copy when the bundle cannot supply it. A malformed layout leaves
// the one loaded before. A download that failed is asked about and tried again: the built-in copy
// is only for a bundle the content does not have. Falling back at once, a card without a built-in
// copy would keep the last card's layout, and its nodes would be laid out on another card's board.
Step EnhanceTreeCsvManager::_LoadCsv(std::string fileName, bool isAssetBundle) {
  if (isAssetBundle) {
    const std::string bundle = std::string(kBundlePrefix) + ToLower(fileName);
    const Ref<AssetBundles::Operation> operation =
        co_await Common::Loading::LoadAskingAgain(bundle, [bundle, fileName] {
          return AssetBundles::Manager::LoadAsset(bundle, fileName, nullptr, "");
        });
    if (operation->Error() == AssetBundles::AssetBundleError::None) {
      if (const Ref<TextAsset> text = operation->GetAsset<TextAsset>()) {
        if (auto rows = Parse(text->text)) loaded() = std::move(rows);
        co_return;
      }
    }
  }
  Loader::CSVLoader::Options options;
  options.firstLineSkip = true;
  if (!Loader::CSVLoader::Load_CSVFile(fileName, std::string(resourcesPath), options)) co_return;
  if (auto rows = Build(Loader::CSVLoader::LoadedStrings())) loaded() = std::move(rows);
}

}  // namespace TAVRO::SceneContacts
