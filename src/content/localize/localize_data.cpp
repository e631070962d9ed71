#include "content/localize/localize_data.h"

#include <regex>

#include "core/prelude.h"
#include "core/save/json_utility.h"
#include "engine/bundle/asset_kind.h"
#include "engine/reflect/json.h"

namespace TAVRO::Localize {
namespace {

constexpr std::string_view kEnglish = "English";

Ref<LocalizeData> LoadTable(const Path& file) {
  const std::optional<std::string> json = ReadFile(file);
  if (!json) throw FileError("cannot read " + file.string());
  return New<LocalizeData>(*json);
}

AssetMaker DecodeTable(const AssetSource& source) {
  auto table = std::make_shared<std::string>(source.Read());
  // Parsing makes an Object, so it waits for the main thread; it is a plain read of JSON.
  return [table] { return New<LocalizeData>(*table); };
}

// A map in the table's own order, which the lookups follow, filled as any stored map is. There are
// a handful of languages and plurals, so a walk finds one.
template <class Value>
struct StoredOrder : std::vector<std::pair<std::string, Value>> {
  auto emplace(const std::string& key, const Value& value) {
    const auto found = std::ranges::find(*this, key, &std::pair<std::string, Value>::first);
    if (found != this->end()) return std::pair(found, false);
    this->emplace_back(key, value);
    return std::pair(std::prev(this->end()), true);
  }
};

template <class Value>
std::vector<std::pair<std::string, Value>> Paired(const std::vector<std::string>& keys,
                                                  const std::vector<Value>& values) {
  return Json::Utility::ListToDictionary<StoredOrder<Value>>(keys, values);
}

}  // namespace

LocalizeTable::LocalizeTable(std::string_view json) {
  LocalizeRecord record;
  engine::FromJsonOverwrite(json, record);
  keys_ = std::move(record.keys);
  values = Paired(record._dicKeys, record._dicValues);
  plurals = Paired(record._dicPluralKeys, record._dicPluralValues);
}

const LocalizeTable::LangData* LocalizeTable::Language(std::string_view name) const {
  for (const auto& [language, data] : values) {
    if (language == name) return &data;
  }
  return nullptr;
}

std::string LocalizeTable::Get(std::string_view key, std::string_view language) const {
  const auto found = std::ranges::find(keys_, key);
  if (found == keys_.end()) return "";
  const size_t position = found - keys_.begin();
  const LangData* texts = Language(language);
  if (!texts) texts = Language(kEnglish);
  // A list that does not reach the key has no text for it; one that ends just before the key
  // would otherwise be read past its end.
  if (!texts || texts->data.size() <= position) return "";
  if (!texts->data[position].empty()) return texts->data[position];
  for (const auto& [name, other] : values) {
    if (other.data.size() > position && !other.data[position].empty()) return other.data[position];
  }
  return "";
}

std::vector<std::string> LocalizeTable::GetKeys(const std::string& pattern) const {
  const std::regex expression(pattern);
  std::vector<std::string> matching;
  for (const std::string& key : keys_) {
    if (std::regex_search(key, expression)) matching.push_back(key);
  }
  return matching;
}

std::optional<std::pair<std::string, std::string>> LocalizeTable::FindPlural(
    std::string_view tail) const {
  for (const auto& pair : plurals) {
    if (tail.find(pair.first) != tail.npos) return pair;
  }
  return std::nullopt;
}

RESOURCE_LOADER(LocalizeData, ".texts", LoadTable)
ASSET_KIND(LocalizeData, ".texts", DecodeTable)

}  // namespace TAVRO::Localize
