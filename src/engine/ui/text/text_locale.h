#pragma once

#include <string>

#include "engine/object/action.h"
#include "engine/text/text_settings.h"

namespace engine {

// How the game tells every Text which language it is in and what its `key` stands for.
class TextLocale {
 public:
  using Resolver = Func<std::string, const std::string&>;

  static TextLanguage language();
  static void SetLanguage(TextLanguage language);

  // Without a resolver a key stands for itself.
  static void SetResolver(Resolver resolver);
  static std::string Resolve(const std::string& key);

  // Makes texts resolve their keys again. Call it when the table changes; the setters do.
  static void NotifyChanged();
  static int revision();
};

}  // namespace engine
