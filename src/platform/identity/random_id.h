#pragma once

#include <string>

namespace OrbisUtil::Pf {

/// A new random identifier in the 36-character hyphenated form.
std::string NewGuid();

}  // namespace OrbisUtil::Pf
