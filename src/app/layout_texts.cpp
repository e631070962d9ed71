/*
 * Keeps one table of short language names and ids, which both lists the names on offer and picks
 * the language before the texts are loaded and applied.
 */
#include "app/layout_texts.h"

#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"
#include "title/dialogs/modal_language.h"

namespace {

using TAVRO::Network::LanguageId;

struct LanguageName {
  std::string_view name;
  LanguageId id;
};
constexpr LanguageName kLanguages[] = {{"ja", LanguageId::Japanese},
                                       {"en", LanguageId::English},
                                       {"zh", LanguageId::ChineseTraditional},
                                       {"ko", LanguageId::Korean}};

}  // namespace

std::vector<std::string> LayoutLanguageNames() {
  std::vector<std::string> names;
  for (const LanguageName& known : kLanguages) names.emplace_back(known.name);
  return names;
}

void InstallLayoutTexts(std::string_view language) {
  TAVRO::Data::UserData& settings = TAVRO::Data::SaveData::Instance().userData;
  // Runs before the loop, so that a known name overrides the default.
  settings.SetDefaultLanguageIfNeed();
  for (const LanguageName& known : kLanguages) {
    // "ko" sets Korean; an empty or unknown name matches no entry and leaves the setting alone.
    if (known.name == language) settings.SetLanguageId(known.id);
  }
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  TAVRO::SceneTitle::ApplyTextLanguage();
}
