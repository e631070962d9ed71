#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/reflect/enum.h"
#include "engine/render/texture.h"

namespace engine {

/// Additive   adds its light to what is behind.
/// Grayscale  drains the colour; "_EffectAmount" (default 1) says how far.
/// Blind      shows horizontal slats that open as "_Range" goes from 0 to 1, at opacity "_Cutoff".
/// AlphaMask  multiplies by the alpha of "_MaskTex"; "_MaskMatrix" maps world positions to its UVs.
/// Unlit      for meshes: the texture times the colour.
/// Lit        for meshes: the same, lit by the enabled lights.
ENUM(Shader, Default = 0, Additive = 1, Grayscale = 2, Blind = 3, AlphaMask = 4, Unlit = 5, Lit = 6)

/// A shader and its properties. As a resource it is a file `<path>.material` holding the shader's
/// name and then pairs of a property name and a number; "_Color" takes a colour, "_MainTex" a
/// picture's path and "_Transparent" 0 or 1. The engine has "Materials/Additive",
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
  /// For meshes: multiplies the texture, alpha included, so that a plane can fade.
  Color color{1, 1, 1, 1};
  /// For meshes: blended over what is behind, after the opaque ones, farthest first.
  bool transparent = false;

 private:
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
