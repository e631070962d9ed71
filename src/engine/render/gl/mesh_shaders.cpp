// Targets hold their top row first, so clip y is turned over and v too, as for the canvases.
// Colours leave the fragment shader premultiplied, as every texture on the device is.
#include "engine/render/gl/mesh_shaders.h"

#include <fmt/format.h>

#include "engine/render/light.h"
#include "engine/render/mesh_data.h"

namespace engine {
namespace {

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
  gl_Position = worldToClip * world * vec4(1, -1, 1, 1);
  uv = vec2(vertexUv.x, 1.0 - vertexUv.y);
  color = vertexColor;
})";

constexpr char kFragmentShader[] = R"(
uniform sampler2D picture;
uniform vec4 tint;
uniform vec4 lightPlacement[MOST_LIGHTS], lightColor[MOST_LIGHTS];
uniform int lightCount;
in vec3 worldPosition, worldNormal;
in vec2 uv;
in vec4 color;
out vec4 result;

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
    light += lightColor[i].rgb * max(dot(normal, towards), 0.0) * reach;
  }
  return light;
}

void main() {
  vec4 straight = color * tint;
  result = vec4(straight.rgb * straight.a, straight.a);
#ifdef TEXTURED
  result *= texture(picture, uv);
#endif
#ifdef LIT
  result.rgb *= Lighting(normalize(worldNormal));
#endif
})";

}  // namespace

std::unique_ptr<Program> CompileMeshDrawProgram(unsigned features) {
  std::string macros =
      fmt::format("#define MOST_BONES {}\n#define MOST_LIGHTS {}\n#define AMBIENT {:.3f}\n",
                  kMostBones, Light::kMostLit, Light::kAmbient);
  if (features & kMeshLit) macros += "#define LIT\n";
  if (features & kMeshTextured) macros += "#define TEXTURED\n";
  if (features & kMeshSkinned) macros += "#define SKINNED\n";
  return std::make_unique<Program>(macros + kVertexShader, macros + kFragmentShader);
}

}  // namespace engine
