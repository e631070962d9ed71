#pragma once

#include <filesystem>
#include <string_view>

namespace pack {

// Replaces a file in one step, so that other processes see it whole or not at all. Unlike the
// game's saves it does not wait for the disk: all that is packed can be made again. Throws.
void Store(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pack
