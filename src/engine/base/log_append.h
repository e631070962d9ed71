// Any thread may use this.
#pragma once

#include <string_view>

#include "engine/base/files.h"

namespace engine {

/// AppendFile for the program's own logs, which SetWriteFault leaves alone: they are where a test
/// reads what a failure reported. As there, a failed append leaves the file as it was.
void AppendLog(const Path& file, std::string_view bytes);

}  // namespace engine
