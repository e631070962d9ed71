#pragma once

#include <string>
#include <vector>

#include "engine/reflect/fields.h"

namespace TAVRO::Localize {

// A table of texts as it is stored: the JSON of a ".texts" file, which the pack tool writes.
struct LocalizeRecord {
  struct LangData {
    std::vector<std::string> data;  // data[i] belongs to keys[i]; the list may be shorter.
    FIELDS(LangData, data)
  };

  std::vector<std::string> keys;
  std::vector<std::string> _dicKeys;  // Language names.
  std::vector<LangData> _dicValues;
  std::vector<std::string> _dicPluralKeys;  // Singular words.
  std::vector<std::string> _dicPluralValues;
  FIELDS(LocalizeRecord, keys, _dicKeys, _dicValues, _dicPluralKeys, _dicPluralValues)
};

}  // namespace TAVRO::Localize
