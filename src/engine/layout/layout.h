// Layouts: the XML files that describe scenes and templates. See docs/layouts.md.
#pragma once

#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Builds the file's objects as a template, which never wakes. Throws MarkupError.
/// Game code uses Resources::Load<GameObject>, which calls this once per file.
Ref<GameObject> LoadLayout(const Path& file);

/// The resource paths of all layouts that stand alone; an `open` one needs its includer.
std::vector<std::string> AllLayouts();

}  // namespace engine
