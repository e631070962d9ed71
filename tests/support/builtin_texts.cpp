#include "tests/support/builtin_texts.h"

#include "content/localize/localize_record.h"
#include "engine/reflect/json.h"
#include "engine/ui/text/text_locale.h"
#include "tests/support/engine_test.h"

void ResolveBuiltInTexts() {
  const auto json = ReadFile(PackedDir() / "builtin/Localize/localize.texts");
  if (!json) return;
  auto record = std::make_shared<TAVRO::Localize::LocalizeRecord>();
  FromJsonOverwrite(*json, *record);
  TextLocale::SetResolver({kNoOwner, [record](const std::string& key) -> std::string {
                             const auto& keys = record->keys;
                             const auto found = std::ranges::find(keys, key);
                             const auto& english = record->_dicValues.front().data;
                             const auto index = static_cast<size_t>(found - keys.begin());
                             return found != keys.end() && index < english.size() ? english[index]
                                                                                  : key;
                           }});
}
