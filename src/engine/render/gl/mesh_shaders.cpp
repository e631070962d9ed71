// Targets hold their top row first, so clip y is turned over and v too, as for the canvases.
// Colours leave the fragment shader premultiplied, as every texture on the device is.
#include "engine/render/gl/mesh_shaders.h"

#include <fmt/format.h>

#include "engine/render/light.h"
#include "engine/render/mesh_data.h"

namespace engine {
namespace {

// The locations must match MeshAttribute. A skinned vertex is placed by the weighted sum of four
// bone matrices, which is not normalised, so the weights should add up to 1: with weights 0.75 and
// 0.25, a point that the bones put at x = 4 and x = 8 lands at 5. Normals take the inverse
// transpose, as for meshes without bones.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in uvec4 boneIndices;
layout(location = 5) in vec4 boneWeights;
uniform mat4 worldToClip, localToWorld;
uniform mat3 normalToWorld;
#ifdef SKINNED
uniform mat4 bones[MOST_BONES];
#endif
out vec3 worldPosition, worldNormal;
out vec2 uv;
out vec4 color;

void main() {
#ifdef SKINNED
  mat4 skin = bones[boneIndices.x] * boneWeights.x + bones[boneIndices.y] * boneWeights.y +
              bones[boneIndices.z] * boneWeights.z + bones[boneIndices.w] * boneWeights.w;
  vec4 world = skin * vec4(position, 1);
  worldNormal = transpose(inverse(mat3(skin))) * normal;
#else
  vec4 world = localToWorld * vec4(position, 1);
  worldNormal = normalToWorld * normal;
#endif
  worldPosition = world.xyz;
#ifdef SHADOW_CASTER
  // A shadow map is only ever looked up, so it keeps the device's own way up.
  gl_Position = worldToClip * world;
#else
  gl_Position = worldToClip * world * vec4(1, -1, 1, 1);
#endif
  uv = vec2(vertexUv.x, 1.0 - vertexUv.y);
  color = vertexColor;
})";

// Lighting starts from the ambient light and adds each light by its angle to the surface. With
// placement.w at 0, xyz is the direction the light travels and nothing fades; otherwise it is a
// position, and at distance 5 of range 10 the light is (1 - 0.5) squared, or 0.25. A soft shadow
// with 6 of 9 comparisons lit lets 0.667 through. Light multiplies colour but not alpha, so the
// result stays premultiplied. A shadow caster has an empty main, since its depth comes from the
// vertex stage.
constexpr char kFragmentShader[] = R"(
uniform sampler2D picture;
uniform vec4 tint;
uniform vec4 lightPlacement[MOST_LIGHTS], lightColor[MOST_LIGHTS];
uniform int lightCount;
in vec3 worldPosition, worldNormal;
in vec2 uv;
in vec4 color;
out vec4 result;

#ifdef SHADOWED
uniform highp sampler2DArrayShadow shadowMaps;
uniform mat4 worldToShadow[MOST_LIGHTS];
// The map's layer, or -1 for a light without one; 1 for a soft edge; the depth bias; the normal
// offset in world units.
uniform vec4 shadowParameters[MOST_LIGHTS];

// The share of light i that reaches this point: a hard shadow compares once, a soft one averages
// the comparisons of the texels around it.
float Visibility(int i, vec3 normal) {
  vec4 parameters = shadowParameters[i];
  if (parameters.x < 0.0) return 1.0;
  vec4 clip = worldToShadow[i] * vec4(worldPosition + normal * parameters.w, 1);
  vec3 at = clip.xyz * 0.5 + 0.5;
  // Outside the map nothing was drawn that could hide it.
  if (any(lessThan(at, vec3(0))) || any(greaterThan(at, vec3(1)))) return 1.0;
  vec4 lookup = vec4(at.xy, parameters.x, at.z - parameters.z);
  if (parameters.y == 0.0) return texture(shadowMaps, lookup);
  vec2 texel = 1.0 / vec2(textureSize(shadowMaps, 0).xy);
  float lit = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      lit += texture(shadowMaps, lookup + vec4(vec2(x, y) * texel, 0, 0));
    }
  }
  return lit / 9.0;
}
#endif

// A point light fades with the square of the distance's share of its range.
vec3 Lighting(vec3 normal) {
  vec3 light = vec3(AMBIENT);
  for (int i = 0; i < lightCount; ++i) {
    vec4 placement = lightPlacement[i];
    vec3 towards = -placement.xyz;
    float reach = 1.0;
    if (placement.w != 0.0) {
      vec3 apart = placement.xyz - worldPosition;
      float distance = length(apart);
      towards = apart / max(distance, 1e-5);
      reach = clamp(1.0 - distance / max(lightColor[i].w, 1e-5), 0.0, 1.0);
      reach *= reach;
    }
#ifdef SHADOWED
    reach *= Visibility(i, normal);
#endif
    light += lightColor[i].rgb * max(dot(normal, towards), 0.0) * reach;
  }
  return light;
}

#ifdef SHADOW_CASTER
void main() {}
#else
void main() {
  vec4 straight = color * tint;
  result = vec4(straight.rgb * straight.a, straight.a);
#ifdef TEXTURED
  result *= texture(picture, uv);
#endif
#ifdef LIT
  result.rgb *= Lighting(normalize(worldNormal));
#endif
}
#endif)";

}  // namespace

std::unique_ptr<Program> CompileMeshDrawProgram(unsigned features) {
  // MOST_BONES and MOST_LIGHTS set the lengths of the uniform arrays, so they come from the same
  // constants that bound the data on the C++ side.
  std::string macros =
      fmt::format("#define MOST_BONES {}\n#define MOST_LIGHTS {}\n#define AMBIENT {:.3f}\n",
                  kMostBones, Light::kMostLit, Light::kAmbient);
  if (features & kMeshLit) macros += "#define LIT\n";
  if (features & kMeshTextured) macros += "#define TEXTURED\n";
  if (features & kMeshSkinned) macros += "#define SKINNED\n";
  // Only Lighting calls Visibility, and only LIT calls Lighting, so this bit has no effect without
  // kMeshLit.
  if (features & kMeshShadowed) macros += "#define SHADOWED\n";
  if (features & kMeshShadowCaster) macros += "#define SHADOW_CASTER\n";
  // Both stages get the same macros, because SHADOW_CASTER and others change both. A skinned
  // caster, 4 | 16 = 20, defines SKINNED and SHADOW_CASTER. Program puts the version line in
  // front, so the macros must not bring one.
  return std::make_unique<Program>(macros + kVertexShader, macros + kFragmentShader);
}

}  // namespace engine
