#include "debug/scenes/test_data.h"

#include "engine/base/files.h"
#include "engine/base/settings.h"

namespace {

/// Splits a map into its keys and its values, in key order.
template <class Key, class Value>
void DictionaryToList(const std::map<Key, Value>& dic, std::vector<Key>& keys,
                      std::vector<Value>& values) {
  keys.clear();
  values.clear();
  for (const auto& [key, value] : dic) {
    keys.push_back(key);
    values.push_back(value);
  }
}

/// The map of keys and values read back; a key without its value is dropped. Both lists are
/// emptied, so that only the map holds the entries.
template <class Key, class Value>
void ListToDictionary(std::vector<Key>& keys, std::vector<Value>& values,
                      std::map<Key, Value>& dic) {
  dic.clear();
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) dic[keys[i]] = values[i];
  keys.clear();
  values.clear();
}

}  // namespace

void TestData::DicClass::OnBeforeSerialize() { DictionaryToList(dic, dicKeys, dicValues); }

void TestData::DicClass::OnAfterDeserialize() { ListToDictionary(dicKeys, dicValues, dic); }

std::string TestData::TDESKEY() const { return engine::Settings::Get(kPassphraseSetting); }

std::filesystem::path TestData::SavePath() const { return engine::DataDir() / "data" / FileName; }

void TestData::OnBeforeSerialize() { DictionaryToList(dic, dicKeys, dicValues); }

void TestData::OnAfterDeserialize() { ListToDictionary(dicKeys, dicValues, dic); }
