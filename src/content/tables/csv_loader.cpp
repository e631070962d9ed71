#include "content/tables/csv_loader.h"

#include "content/bundles/manager.h"
#include "engine/bundle/text_asset.h"

namespace TAVRO::Loader {
namespace {

constexpr char kSeparator = '\t';

// Lines end with a line feed, a carriage return or both; a last line end adds no row.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == text.npos) break;
    const size_t next = text.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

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

CSVLoader::Rows& CSVLoader::loadedStrings() {
  static Rows* rows = new Rows;
  return *rows;
}

std::vector<std::string> CSVLoader::GetSplitString(std::string_view text, char separator) {
  return Split(text, separator);
}

CSVLoader::Rows CSVLoader::Parse(std::string_view text, Options options) {
  std::vector<std::string_view> lines = Lines(text);
  if (options.firstLineSkip && !lines.empty()) lines.erase(lines.begin());
  Rows rows;
  for (const std::string_view line : lines) {
    std::vector<std::string> row =
        line.empty() ? std::vector<std::string>{""} : GetSplitString(line, kSeparator);
    for (std::string& cell : row) {
      if (options.changeToUpper) {
        cell = ToUpper(cell);
      } else if (options.changeToLower) {
        cell = ToLower(cell);
      }
    }
    rows.push_back(std::move(row));
  }
  return options.priorityRows ? rows : Columns(rows);
}

bool CSVLoader::Load_CSVFile(const std::string& fileName, const std::string& resourcesPath,
                             Options options) {
  const Ref<TextAsset> text = Resources::Load<TextAsset>(resourcesPath + fileName);
  if (!text) return false;
  options.priorityRows = true;
  loadedStrings() = Parse(text->text, options);
  return true;
}

StepOf<CSVLoader::Rows> CSVLoader::LoadCsvFromAssetBundle(std::string bundle, std::string assetName,
                                                          std::string tag, Options options) {
  loadedStrings().clear();
  const Ref<AssetBundles::Operation> operation =
      AssetBundles::Manager::LoadAsset(bundle, assetName, nullptr, std::move(tag));
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return Rows();
  const Ref<TextAsset> text = operation->GetAsset<TextAsset>();
  if (!text) co_return Rows();
  loadedStrings() = Parse(text->text, options);
  co_return loadedStrings();
}

}  // namespace TAVRO::Loader
