/*
 * Turns tab-separated text into rows of strings, from a built-in resource or from an asset bundle.
 * Both loaders pass the text through Parse, which drops the header, changes case and, if asked,
 * swaps rows and columns, in that order. The result goes into the singleton's buffer, which the
 * next load replaces; the bundle route also returns its own copy.
 */
#include "content/tables/csv_loader.h"

#include "content/bundles/manager.h"
#include "engine/base/tab_table.h"
#include "engine/bundle/text_asset.h"

namespace TAVRO::Loader {
namespace {

// The first row sets the number of columns, so cells beyond its width are dropped. A row too short
// for a column adds nothing to it, and later cells move up: rows {a,b}, {c}, {d,e} become {a,c,d}
// and {b,e}.
CSVLoader::Rows Columns(const CSVLoader::Rows& rows) {
  CSVLoader::Rows columns;
  if (rows.empty()) return columns;
  for (size_t index = 0; index < rows.front().size(); ++index) {
    std::vector<std::string> column;
    for (const auto& row : rows) {
      if (row.size() > index) column.push_back(row[index]);
    }
    if (!column.empty()) columns.push_back(std::move(column));
  }
  return columns;
}

}  // namespace

COMPONENT(CSVLoader)

std::vector<std::string> CSVLoader::GetSplitString(std::string_view text, char separator) {
  return Split(text, separator);
}

CSVLoader::Rows CSVLoader::Parse(std::string_view text, Options options) {
  Rows rows = ReadTabTable(text);
  if (options.firstLineSkip && !rows.empty()) rows.erase(rows.begin());
  for (std::vector<std::string>& row : rows) {
    for (std::string& cell : row) {
      if (options.changeToUpper) {
        cell = ToUpper(cell);
      } else if (options.changeToLower) {
        cell = ToLower(cell);
      }
    }
  }
  return options.priorityRows ? rows : Columns(rows);
}

bool CSVLoader::Load_CSVFile(const std::string& fileName, const std::string& resourcesPath,
                             Options options) {
  // The two parts are joined as they are, so resourcesPath must bring its own trailing separator.
  const Ref<TextAsset> text = Resources::Load<TextAsset>(resourcesPath + fileName);
  if (!text) return false;
  // Resource tables stay in row order whatever the caller asked; options is a by-value copy, so
  // the caller's is unchanged.
  options.priorityRows = true;
  Instance()->loadedStrings = Parse(text->text, options);
  return true;
}

StepOf<CSVLoader::Rows> CSVLoader::LoadCsvFromAssetBundle(std::string bundle, std::string assetName,
                                                          std::string tag, Options options) {
  // Cleared before the wait, so after a failed load LoadedStrings is empty and does not show the
  // previous table.
  Instance()->loadedStrings.clear();
  const Ref<AssetBundles::Operation> operation =
      AssetBundles::Manager::LoadAsset(bundle, assetName, nullptr, std::move(tag));
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return Rows();
  const Ref<TextAsset> text = operation->GetAsset<TextAsset>();
  if (!text) co_return Rows();
  Instance()->loadedStrings = Parse(text->text, options);
  co_return Instance()->loadedStrings;
}

}  // namespace TAVRO::Loader

namespace OrbisUtil::CSV {

COMPONENT(LoadCSV)

}  // namespace OrbisUtil::CSV
