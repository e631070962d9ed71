#pragma once

#include <algorithm>
#include <iterator>

#include "data/save/save_data.h"
#include "engine/ui/text/text_locale.h"
#include "net/enums/account.h"

/// One of the game's four languages, with the text locale its lines are broken in.
struct GameLanguage {
  TAVRO::Network::LanguageId id;
  TextLanguage text;
};

inline constexpr GameLanguage kGameLanguages[] = {
    {TAVRO::Network::LanguageId::English, TextLanguage::English},
    {TAVRO::Network::LanguageId::Japanese, TextLanguage::Japanese},
    {TAVRO::Network::LanguageId::ChineseTraditional, TextLanguage::ChineseTraditional},
    {TAVRO::Network::LanguageId::Korean, TextLanguage::Korean}};

/// The player's language and the text locale from here on.
inline void PlayIn(const GameLanguage& language) {
  TAVRO::Data::SaveData::Instance().userData.SetLanguageId(language.id);
  TextLocale::SetLanguage(language.text);
}

/// Breaks lines in the player's saved language, as the title does once it knows it; English when
/// none is saved yet, as the texts then read.
inline void SpeakThePlayersLanguage() {
  const auto saved = TAVRO::Data::SaveData::Instance().userData.LanguageId();
  const auto found = std::ranges::find(kGameLanguages, saved, &GameLanguage::id);
  TextLocale::SetLanguage(found != std::end(kGameLanguages) ? found->text : TextLanguage::English);
}
