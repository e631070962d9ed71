// The texts of a layout drawn on its own, as `--render-layout` does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The short names of the languages a layout's texts can be drawn in: "ja", "en", "zh", "ko".
std::vector<std::string> LayoutLanguageNames();

/// Installs the game's built-in texts, as the game has done before any screen shows, in the named
/// language, or in the player's own for an empty or unknown name.
void InstallLayoutTexts(std::string_view language);
