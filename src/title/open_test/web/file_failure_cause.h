#pragma once

#include <string>

namespace TAVRO::Modal {

/// What the player is told of a file that could not be read or written, for the errno `code`:
/// the causes a player can mend by name, any other in the system's own words.
std::string FileFailureCause(int code);

}  // namespace TAVRO::Modal
