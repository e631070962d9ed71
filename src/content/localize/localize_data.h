#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/localize/localize_record.h"
#include "engine/object/object.h"

namespace TAVRO::Localize {

/// The texts of every language, as the pack tool writes them into a ".texts" file.
class LocalizeTable {
 public:
  using LangData = LocalizeRecord::LangData;

  /// Throws for a malformed table.
  explicit LocalizeTable(std::string_view json);

  /// The key's text in the language, else in English; an empty one is taken from the first
  /// language, in table order, that has it. Empty for a key not in the table.
  std::string Get(std::string_view key, std::string_view language) const;
  /// The keys in which the expression matches anywhere, in table order.
  std::vector<std::string> GetKeys(const std::string& pattern) const;
  /// The first plural word whose singular occurs in `tail`, in table order.
  std::optional<std::pair<std::string, std::string>> FindPlural(std::string_view tail) const;

  const std::vector<std::string>& keys() const { return keys_; }

 private:
  const LangData* Language(std::string_view name) const;

  std::vector<std::string> keys_;
  std::vector<std::pair<std::string, LangData>> values;      // By language name, in table order.
  std::vector<std::pair<std::string, std::string>> plurals;  // Singular and plural.
};

/// A table as an asset: built in as "Localize/localize" and downloaded in the bundle
/// "localize/localize". The table outlives the asset, so a downloaded one can be let go at once.
class LocalizeData : public engine::Object {
 public:
  explicit LocalizeData(std::string_view json) : table(std::make_shared<LocalizeTable>(json)) {}

  const std::shared_ptr<const LocalizeTable> table;
};

}  // namespace TAVRO::Localize
