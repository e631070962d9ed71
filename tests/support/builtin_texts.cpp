/*
 * Loads the localized texts first, then switches to the player's language.
 */
#include "tests/support/builtin_texts.h"

#include "content/localize/localize_manager.h"
#include "tests/support/languages.h"

void ResolveBuiltInTexts() {
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  SpeakThePlayersLanguage();
}
