#pragma once

#include <string_view>

namespace engine {

// Orders two UTF-8 texts as a dictionary would ("apple" before "Banana", kana by sound).
// Negative when `a` comes first, zero when they rank alike, positive otherwise.
int CompareCulture(std::string_view a, std::string_view b);

}  // namespace engine
