#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"

namespace TAVRO::Glintly {

/// The collection code that names an effect's picture; none for an effect the master data lack.
std::optional<std::string> EffectCode(int effectId);
/// The picture `code` in a folder of effect pictures; empty when it has none of that name.
Ref<Texture> EffectTexture(const std::string& folder, const std::string& code);

}  // namespace TAVRO::Glintly
