/*
 * Keeps the language, the resolver and a change counter in one global state; both setters raise
 * the counter, and each Text compares it with the number it last saw to learn that its key must be
 * resolved again.
 */
#include "engine/ui/text/text_locale.h"

#include "engine/base/global.h"

namespace engine {
namespace {

struct LocaleState {
  TextLanguage language = TextLanguage::Japanese;
  TextLocale::Resolver resolver;
  int revision = 0;
};

}  // namespace

TextLanguage TextLocale::language() { return Global<LocaleState>().language; }

void TextLocale::SetLanguage(TextLanguage language) {
  Global<LocaleState>().language = language;
  NotifyChanged();
}

void TextLocale::SetResolver(Resolver resolver) {
  Global<LocaleState>().resolver = std::move(resolver);
  NotifyChanged();
}

std::string TextLocale::Resolve(const std::string& key) {
  const Resolver& resolver = Global<LocaleState>().resolver;
  return resolver ? resolver(key) : key;
}

void TextLocale::NotifyChanged() { ++Global<LocaleState>().revision; }

int TextLocale::revision() { return Global<LocaleState>().revision; }

}  // namespace engine
