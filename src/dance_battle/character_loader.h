#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/step/step.h"

namespace TAVRO::Battle {

/// Loads the pictures of a dance battle's characters.
class CharacterLoader {
 public:
  /// The picture `assetName` of the bundle `bundleName`, loaded under `tag`; none when it fails.
  static engine::StepOf<engine::Ref<engine::Texture>> LoadTexture(std::string bundleName,
                                                                  std::string assetName,
                                                                  std::string tag);
};

}  // namespace TAVRO::Battle
