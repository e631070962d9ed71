#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace engine {

/// What is plainly wrong with a .glb file's bytes, found cheaply: its length against its header,
/// its chunks' lengths, and whether its JSON reads. Nothing for a file that passes; a model that
/// passes can still be refused when it is built (ReadGltf checks everything).
std::optional<std::string> FindGlbDamage(std::string_view bytes);

/// The same for a file, with the file named; a file that cannot be read is damage too.
std::optional<std::string> FindModelFileDamage(const Path& file);

}  // namespace engine
