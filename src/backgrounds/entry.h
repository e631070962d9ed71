#pragma once

#include <string>

#include "engine/step/step.h"
#include "engine/ui/graphics/raw_image.h"

namespace TAVRO::SceneVestaire::UI {

/// The small picture of a home background, from "vestaire/bg/<code>"; `loadedAction` runs once it
/// is set.
engine::Step LoadBackGroundIcon(Ref<RawImage> image, std::string collectionCode,
                                engine::Action<> loadedAction);

}  // namespace TAVRO::SceneVestaire::UI
