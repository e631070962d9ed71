#pragma once

#include <string_view>

namespace pack {

// Whether `text`, written for another language, is `english` left as it stood: the two are equal
// and the English holds a word, not only numbers, symbols, placeholders and the marks that every
// language of the game writes alike.
bool IsLeftInEnglish(std::string_view english, std::string_view text);

}  // namespace pack
