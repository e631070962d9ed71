#pragma once

#include <string>

namespace TAVRO::Network::Response {

/// How a picture with lettering ends its name in the player's current language: "_English".
std::string LanguageSuffix();

}  // namespace TAVRO::Network::Response
