#pragma once

#include <string>
#include <string_view>

namespace TAVRO::SceneTouch::UI {

// The page as it looks while being typed: the first `count` + 1 visible characters with their
// tags closed, then the rest in a transparent colour so that no line moves.
std::string CreateDrawMessage(std::string_view page, int count);

// How many characters lie outside tags.
int CalcMessageLength(std::string_view page);

}  // namespace TAVRO::SceneTouch::UI
