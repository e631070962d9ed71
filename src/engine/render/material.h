#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/reflect/enum.h"
#include "engine/render/texture.h"

namespace engine {

/// Additive   adds its light to what is behind.
/// Grayscale  drains the colour; "_EffectAmount" (default 1) says how far.
/// Blind      shows horizontal slats that close as "_Range" goes from 0 to 1, at opacity "_Cutoff".
/// AlphaMask  multiplies by the alpha of "_MaskTex"; "_MaskMatrix" maps world positions to its UVs.
ENUM(Shader, Default = 0, Additive = 1, Grayscale = 2, Blind = 3, AlphaMask = 4)

/// A shader and its properties. As a resource it is a file `<path>.material` holding the shader's
/// name and then pairs of a property name and a number. The engine has "Materials/Additive",
/// "Materials/Grayscale" and "Materials/Blind".
class Material : public Object {
 public:
  explicit Material(Shader shader = Shader::Default) : shader(shader) {}

  /// A copy whose properties can be changed without touching the other users of this one.
  Ref<Material> Clone() const;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0) const;

  Shader shader;
  Ref<Texture> mainTexture;  ///< When set, it is drawn in place of the graphic's own texture.
  Ref<Texture> maskTexture;  ///< "_MaskTex"
  Mat4 maskMatrix{1};        ///< "_MaskMatrix"

 private:
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
