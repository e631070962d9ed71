/*
 * Builds the game's localization record from the "texts" and "plurals" tables and packs it twice.
 * The record holds one list of keys and, for each language, a list of texts in the same order, so
 * a key's position must be valid in all of them. The assets' tables are added and written out
 * first; the sample's tables then go on top of the same record, and the second output holds both.
 * Calling these steps in another order would put sample texts into the built-in file.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/localize/localize_record.h"
#include "engine/reflect/json.h"
#include "tools/pack/languages.h"
#include "tools/pack/step.h"
#include "tools/pack/steps/untranslated.h"
#include "tools/pack/tsv.h"

namespace pack {
namespace {

using TAVRO::Localize::LocalizeRecord;

// Merges the features' tables into one.
class TextTable {
 public:
  explicit TextTable(Pack& pack) : pack_(pack) {
    for (const Language& language : kLanguages) record_._dicKeys.emplace_back(language.name);
    record_._dicValues.resize(kLanguages.size());
  }

  // Adds the tables of one origin. Its texts replace those of the origins added before.
  void Add(Origin origin) {
    // Duplicates are reported only within one origin. Forgetting the earlier places lets this
    // origin redefine a key without a warning.
    definedAt_.clear();
    pack_.ForEach(
        [=](const auto& file) { return file.origin == origin && IsTableOf(file, "texts"); },
        [this](const SourceFile& file) { AddTexts(Tsv(file)); });
    pack_.ForEach(
        [=](const auto& file) { return file.origin == origin && IsTableOf(file, "plurals"); },
        [this](const SourceFile& file) { AddPlurals(Tsv(file)); });
  }

  Artifact ToArtifact() const { return Artifact::Of(engine::ToJson(record_)); }

 private:
  // A misspelled language column stops the pack here, naming the header, before any row is read.
  static void CheckColumns(const Tsv& table) {
    for (const std::string& column : table.columns()) {
      if (column == "key" || std::ranges::count(kLanguages, column, &Language::code)) continue;
      throw SourceError(table.header(),
                        fmt::format("\"{}\" is none of key, en, ja, zh and ko", column));
    }
  }

  void AddTexts(const Tsv& table) {
    CheckColumns(table);
    for (const Tsv::Row& row : table.rows()) {
      const std::string key = table.Required(row, "key");
      // Within one origin the first definition wins: a later row is warned about and skipped, and
      // the warning points to both places.
      if (const auto [first, isNew] = definedAt_.try_emplace(key, row.where); !isNew) {
        pack_.diagnostics().Warn(row.where, fmt::format("the text \"{}\" is already defined at {}",
                                                        key, first->second.ToString()));
        continue;
      }
      const size_t position = PositionOf(key);
      for (size_t i = 0; i < kLanguages.size(); ++i) {
        // Each language is written, even when its cell is empty, so a redefined key keeps no text
        // from the earlier origin.
        record_._dicValues[i].data[position] = table.Cell(row, kLanguages[i].code);
      }
      CheckTranslated(key, position, row.where);
    }
  }

  // Every language the game ships reads each text in its own words.
  void CheckTranslated(const std::string& key, size_t position, const Location& where) {
    const std::string& english = record_._dicValues[0].data[position];
    for (size_t i = 0; i < kLanguages.size(); ++i) {
      const std::string& text = record_._dicValues[i].data[position];
      if (text.empty()) {
        pack_.diagnostics().Error(
            where, fmt::format("the text \"{}\" has no {} text", key, kLanguages[i].name));
      } else if (i > 0 && IsLeftInEnglish(english, text)) {
        pack_.diagnostics().Error(where, fmt::format("the {} text of \"{}\" is the English one",
                                                     kLanguages[i].name, key));
      }
    }
  }

  // Gives a key its position, adding it when it is new. A key from an earlier origin keeps its
  // place, so its texts are overwritten there.
  size_t PositionOf(const std::string& key) {
    const auto [entry, isNew] = positions_.try_emplace(key, record_.keys.size());
    if (isNew) {
      pack_.Provide(Kind::Text, key);
      record_.keys.push_back(key);
      // Each language grows together with `keys`. Without this, writing at the new position would
      // go past the end of its list.
      for (LocalizeRecord::LangData& language : record_._dicValues) language.data.emplace_back();
    }
    return entry->second;
  }

  void AddPlurals(const Tsv& table) {
    for (const Tsv::Row& row : table.rows()) {
      const std::string singular = table.Required(row, "singular");
      // The first plural of a singular stays, also when a later origin gives another.
      if (std::ranges::count(record_._dicPluralKeys, singular) > 0) continue;
      // The plural is fetched before the key is stored, so when fetching it throws, both lists
      // still have equal length.
      record_._dicPluralValues.push_back(table.Required(row, "plural"));
      record_._dicPluralKeys.push_back(singular);
    }
  }

  Pack& pack_;
  LocalizeRecord record_;
  std::unordered_map<std::string, size_t> positions_;
  std::unordered_map<std::string, Location> definedAt_;
};

void PackTexts(Pack& pack) {
  TextTable table(pack);
  table.Add(Origin::Assets);
  // The artifact is the JSON of the record as it stands now, so it has no texts from the sample.
  pack.AddOutput({"assets"}, "builtin/Localize/localize.texts", table.ToArtifact());
  pack.Provide(Kind::Resource, "Localize/localize");
  table.Add(Origin::Sample);
  pack.AddToBundle({"sample"}, "localize/localize", "localize.texts", table.ToArtifact());
}

}  // namespace

REGISTER(PackStep, "texts", PackTexts)

}  // namespace pack
