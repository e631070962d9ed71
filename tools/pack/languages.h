#pragma once

#include <array>
#include <string_view>

namespace pack {

struct Language {
  std::string_view code;  // As sources write it.
  std::string_view name;  // As the game does.
};

// English comes first: it stands in wherever a translation is missing.
inline constexpr std::array<Language, 4> kLanguages = {
    {{"en", "English"}, {"ja", "Japanese"}, {"zh", "ChineseTraditional"}, {"ko", "Korean"}}};

}  // namespace pack
