#pragma once

#include <string>
#include <string_view>

namespace engine {

// Escapes a form value: a blank becomes "+", and every byte but letters, digits and "-_.~" "%XX".
std::string EscapeUrl(std::string_view text);

// The lower-case host of an http or https URL, without the port; empty for anything else.
std::string UrlHost(const std::string& url);

}  // namespace engine
