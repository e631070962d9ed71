/*
 * Keeps the voice table in memory, one entry per voice id, for lookup by id. Load reads it once
 * per process and passes the rows to Build, which accepts two row layouts, told apart by their
 * length. GetVoiceData searches only what has been built, so it finds nothing until Load has
 * finished.
 */
#include "content/tables/voice_path_manager.h"

#include "content/bundles/utility.h"
#include "ui_common/loading/load_tag_generator.h"

namespace TAVRO::Voice {
namespace {

constexpr size_t kShortRow = static_cast<size_t>(VoicePathManager::VoicePathKey::Max_Ver1);
// A row of one cell (an empty line) has no character number to read.
constexpr size_t kLeastColumns = 2;

}  // namespace

bool& VoicePathManager::IsLoaded() {
  static bool loaded = false;
  return loaded;
}

std::map<std::string, VoicePathData>& VoicePathManager::voicePaths() {
  static auto* table = new std::map<std::string, VoicePathData>;
  return *table;
}

Step VoicePathManager::Load() {
  // The flag is set only after Build, so two overlapping loads may both get past this test; the
  // second then adds nothing, since Build skips ids it already has.
  if (IsLoaded()) co_return;
  const Loader::CSVLoader::Rows rows = co_await Loader::CSVLoader::LoadCsvFromAssetBundle(
      AssetBundle::Utility::GetVoicePathCsvAssetBundleName(), std::string(fileName),
      Common::LoadTagGenerator::GenerateTagByHome(false), {.firstLineSkip = true});
  // A table that failed to load would otherwise stay empty for the rest of the process.
  if (rows.empty()) co_return;
  Build(rows);
  IsLoaded() = true;
}

void VoicePathManager::Build(const Loader::CSVLoader::Rows& rows) {
  for (const std::vector<std::string>& row : rows) {
    // The first row with an id wins; later duplicates are ignored.
    if (row.size() < kLeastColumns || voicePaths().contains(row[0])) continue;
    VoicePathData line{row[0], row[1], {}, row.back()};
    // Rows of exactly this length have their two texts at fixed places; other lengths take the
    // general layout below.
    if (row.size() == kShortRow) {
      line.texts[Network::LanguageId::Japanese] = row[2];
      line.texts[Network::LanguageId::English] = row[3];
    } else {
      // Language ids follow the position: column 2 is id 1, column 3 is id 2. The last cell is
      // left out because it is already stored as row.back(), so a row of two cells gets no texts.
      for (size_t column = 2; column + 1 < row.size(); ++column) {
        line.texts[static_cast<Network::LanguageId>(column - 1)] = row[column];
      }
    }
    voicePaths().emplace(row[0], std::move(line));
  }
}

std::optional<VoicePathData> VoicePathManager::GetVoiceData(const std::string& voiceId) {
  const auto found = voicePaths().find(voiceId);
  if (found == voicePaths().end()) return std::nullopt;
  // Returns a copy, so callers cannot change the shared table.
  return found->second;
}

}  // namespace TAVRO::Voice
