#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/localize/localize_data.h"
#include "core/behaviour/singleton.h"
#include "core/prelude.h"
#include "net/enums/account.h"

namespace TAVRO::Localize {

/// Resolves every visible text by key, in the player's language. The built-in table serves from
/// the start; the downloaded one replaces it once the title has the manifest. Every Text with a
/// `key` resolves through here.
class LocalizeManager : public Singleton<LocalizeManager> {
 public:
  static void LoadFromResources();
  static bool IsLoaded() { return static_cast<bool>(Instance().data); }
  /// Loads the downloaded table. The one in use serves until the load ends and is then let go: on a
  /// failure none is left, and the caller goes back to the built-in one. `done` is always called.
  static void Load(Action<> done = {});
  static void Unload();

  /// Empty when no table is loaded or the key is not in it.
  static std::string Get(std::string_view key, bool bPlural = false);
  /// Plural for a count of 0 or above 1; the count goes into "{0}".
  static std::string FormatPlural(std::string_view key, int count);
  /// Turns the first singular word after the text's last "}" into its plural, but for Japanese.
  static std::string ReplacePlural(std::string_view text, Network::LanguageId languageId);
  static std::vector<std::string> GetKeys(const std::string& pattern);

  /// What a table, bundle or asset is called.
  static constexpr std::string_view kResourcePath = "Localize/localize";
  static constexpr std::string_view kAssetName = "localize";

 private:
  static void Install(std::shared_ptr<const LocalizeTable> table);
  static Step LoadFromBundle(Action<> done);

  std::shared_ptr<const LocalizeTable> data;  // The table in use.
};

}  // namespace TAVRO::Localize
