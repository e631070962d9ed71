/*
 * Loads a visit's CSV tables in dependent steps: the suggestion list turns the current suggestion
 * code into a name, and the character's title and that name then make up the asset names of the
 * other tables. Tables that load are kept by type in maps on the singleton, and the typed getters
 * hand out pointers into those maps. Load has to finish before a getter can be expected to find
 * its table.
 */
#include "touch/reaction/all_csv_load.h"

#include "content/bundles/utility.h"
#include "engine/base/strings.h"
#include "net/response_cache.h"
#include "touch/scene/scene_touch.h"
#include "touch/suggestion/suggestion_data_manager.h"

namespace TAVRO::SceneTouch::Loader {
namespace {

using TAVRO::Loader::CSVLoader;

constexpr std::string_view kTag = "touch";
constexpr std::string_view kEnumSuggestion = "m_enumsuggestion";
// Indexed by the value of InCharaCSVType, so the order must follow that enum: ITEM_PREFERENCE is 1
// and gives "m_abc_item_preference" for a character "abc".
constexpr std::string_view kCharaSuffixes[] = {"eventitem_reaction", "item_preference",
                                               "suggestion", "words_and_motions"};
// The same holds for InSuggestionCSVType: HIGH_TOUCH is 2 and picks "hightouch".
constexpr std::string_view kSuggestionSuffixes[] = {"input", "item", "hightouch", "specialitem",
                                                    "end"};

}  // namespace

COMPONENT(AllCSVLoad)

std::string AllCSVLoad::CharaAssetName(const std::string& chara, InCharaCSVType type) {
  return fmt::format("m_{}_{}", chara, kCharaSuffixes[ToInt(type)]);
}

std::string AllCSVLoad::SuggestionAssetName(const std::string& chara, const std::string& suggestion,
                                            InSuggestionCSVType type) {
  return fmt::format("m_{}_{}_{}_reaction", chara, suggestion, kSuggestionSuffixes[ToInt(type)]);
}

std::map<int, std::string> AllCSVLoad::ReadSuggestionNames(const Rows& rows) {
  std::map<int, std::string> names;
  for (const auto& row : rows) {
    if (row.size() < 2) continue;
    // A code that does not parse is filed under 0, and a later row with the same code replaces the
    // earlier one.
    names[ParseInt(row[0]).value_or(0)] = row[1];
  }
  return names;
}

StepOf<std::optional<AllCSVLoad::Rows>> AllCSVLoad::LoadTable(std::string assetName,
                                                              bool keepHeader) {
  Rows rows = co_await CSVLoader::LoadCsvFromAssetBundle(
      AssetBundle::Utility::GetTouchCsvAssetBundleName(), assetName, std::string(kTag), {});
  // No rows at all means not loaded, and leaving here keeps the erase below off an empty vector. A
  // table with nothing but a header still counts as loaded, with zero rows once the header is
  // dropped.
  if (rows.empty()) co_return std::nullopt;
  if (!keepHeader) rows.erase(rows.begin());
  co_return rows;
}

Step AllCSVLoad::Load() {
  const Ref<AllCSVLoad> self = Instance();
  // The character's tables carry his English title. The row is found by the character's id, which
  // is what the visit was given: looked up by his master number, a character whose number is not
  // his id would find none of his tables and answer every touch with nothing.
  const auto chara = Network::ResponseCache::GetMasterCharacterFromId(SceneTouch::CharaID());
  self->charaName = chara ? ToLower(chara->english_title) : "";

  if (auto rows = co_await LoadTable(std::string(kEnumSuggestion), false)) {
    auto names = ReadSuggestionNames(*rows);
    // The name is copied out here because the next statement moves the whole map away.
    if (const auto found = names.find(SceneTouch::SuggestionCode()); found != names.end())
      self->suggestionName = found->second;
    Suggestion::SuggestionDataManager::SetSuggestionNameTable(std::move(names));
    self->CSVDatas_FromAll[AllCSVType::ENUM_SUGGESTION] = std::move(*rows);
  }
  // Without a title no further asset name can be formed, so only the suggestion list is kept.
  if (self->charaName.empty()) co_return;
  for (const auto type : EnumValues<InCharaCSVType>()) {
    // The words table keeps its header because its columns are found by header text, not by
    // position.
    const bool keepHeader = type == InCharaCSVType::WORDS_AND_MOTIONS;
    if (auto rows = co_await LoadTable(CharaAssetName(self->charaName, type), keepHeader))
      self->CSVDatas_FromChara[type] = std::move(*rows);
  }
  if (self->suggestionName.empty()) co_return;
  for (const auto type : EnumValues<InSuggestionCSVType>()) {
    if (auto rows = co_await LoadTable(
            SuggestionAssetName(self->charaName, self->suggestionName, type), false))
      self->CSVDatas_FromSuggestion[type] = std::move(*rows);
  }
}

namespace {

template <class Map>
const AllCSVLoad::Rows* Find(const Map& map, typename Map::key_type key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

// Null when the singleton does not exist or the table is missing. The pointer refers to the stored
// rows, so it must not outlive the instance.
const AllCSVLoad::Rows* AllCSVLoad::GetCSVDataFromAll(AllCSVType type) {
  return IsExistInstance() ? Find(Instance()->CSVDatas_FromAll, type) : nullptr;
}

const AllCSVLoad::Rows* AllCSVLoad::GetCSVDataFromChara(InCharaCSVType type) {
  return IsExistInstance() ? Find(Instance()->CSVDatas_FromChara, type) : nullptr;
}

const AllCSVLoad::Rows* AllCSVLoad::GetCSVDataFromSuggestion(InSuggestionCSVType type) {
  return IsExistInstance() ? Find(Instance()->CSVDatas_FromSuggestion, type) : nullptr;
}

const AllCSVLoad::Rows* AllCSVLoad::GetCSVData(const std::string& /*typeName*/) { return nullptr; }

const AllCSVLoad::Rows* AllCSVLoad::GetCSVDataFromFileName(const std::string& /*fileName*/) {
  return nullptr;
}

}  // namespace TAVRO::SceneTouch::Loader
