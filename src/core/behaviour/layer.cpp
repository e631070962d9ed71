/*
 * Registers the layer names with the engine, taken from the enum.
 */
#include "core/behaviour/layer.h"

#include "engine/base/registry.h"
#include "engine/object/layer_mask.h"

namespace OrbisUtil {

REGISTER(engine::LayerNames, {DescribeEnum(Layer{})})

}  // namespace OrbisUtil
