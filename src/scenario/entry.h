#pragma once

#include <string>
#include <vector>

namespace TAVRO::Adv {

/// A script text as the player reads it: the player's name filled in, as character `charaNo` calls
/// the player where that character has a name for them, and split into pages.
std::vector<std::string> ScriptTextPages(int charaNo, const std::string& text);

}  // namespace TAVRO::Adv
