#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Json {

/// Field tables hold lists but no maps, so a map is stored as two parallel lists.
class Utility {
 public:
  template <class Map, class Key, class Value>
  static void DictionaryToList(const Map& dic, std::vector<Key>& keyList,
                               std::vector<Value>& valueList) {
    keyList.clear();
    valueList.clear();
    for (const auto& [key, value] : dic) {
      keyList.push_back(key);
      valueList.push_back(value);
    }
  }

  /// Keys and values without a partner are dropped. Throws std::invalid_argument on a repeated key.
  template <class Map, class Key, class Value>
  static Map ListToDictionary(const std::vector<Key>& keyList,
                              const std::vector<Value>& valueList) {
    Map dic;
    for (size_t i = 0; i < std::min(keyList.size(), valueList.size()); ++i) {
      if (!dic.emplace(keyList[i], valueList[i]).second) {
        throw std::invalid_argument("A stored map holds the same key twice");
      }
    }
    return dic;
  }
};

}  // namespace Json
