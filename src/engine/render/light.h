#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace engine {

ENUM(LightType, Directional = 1, Point = 2)
/// A hard shadow's edge is as sharp as its map's texels; a soft one's fades over a few of them.
ENUM(LightShadows, None = 0, Hard = 1, Soft = 2)

/// Lights the meshes with a lit material. A directional light shines along its transform's +z
/// from afar; a point light from its position, fading to nothing at `range`.
class Light : public Component {
 public:
  /// The most lights that reach one mesh; the first ones enabled win.
  static constexpr int kMostLit = 4;
  /// How bright a lit material is where no light reaches it, as a share of its colour.
  static constexpr float kAmbient = 0.3f;
  /// Those that are enabled on active objects, in the order they were enabled.
  static const std::vector<Light*>& Enabled();

  LightType type = LightType::Directional;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;  ///< In world units, for a point light.
  /// Cast by a directional light over the lit meshes that receive them; a point light casts none.
  LightShadows shadows = LightShadows::None;
  FIELDS(Light, type, color, intensity, range, shadows)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Where baked light would be sampled between lights. Drawing does not use it: it is a switch
/// that a graphics option turns on and off.
class LightProbeGroup : public Component {};

}  // namespace engine
