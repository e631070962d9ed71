// Every texture on the device holds its top row first, so targets are drawn upside down and v is
// turned over. Colours are premultiplied from the vertex shader on.
#include "engine/render/gl/shaders.h"

#include <fmt/format.h>

#include "engine/render/pass.h"

namespace engine {
namespace {

// CompileMeshProgram defines a macro only for bits listed here, so a feature without a row has no
// effect on the shader.
constexpr std::pair<ShaderFeature, const char*> kFeatureMacros[] = {
    {kColorTexture, "COLOR_TEXTURE"},
    {kAlphaTexture, "ALPHA_TEXTURE"},
    {kRounded, "ROUNDED"},
    {kOutlined, "OUTLINED"},
    {kRoundedMask, "ROUNDED_MASK"},
    {kTextureMask, "TEXTURE_MASK"},
    {kHoles, "HOLES"},
    {kGrayscale, "GRAYSCALE"},
    {kBlind, "BLIND"},
    {kAdditive, "ADDITIVE"},
    {kGlyphOutline, "GLYPH_OUTLINE"},
};

// The first two vectors of `shape` and of `mask` turn a position into coordinates local to each;
// the third is left to the fragment shader. Alpha is clamped before it multiplies the colour: (1,
// 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
constexpr char kMeshVertexShader[] = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 worldToClip;
uniform vec4 shape[3], mask[3];
out vec2 uv, inShape, inMask;
out vec4 color;

void main() {
  gl_Position = worldToClip * position * vec4(1, -1, 1, 1);
  uv = vec2(vertexUv.x, 1.0 - vertexUv.y);
  color = vec4(vertexColor.rgb, 1) * clamp(vertexColor.a, 0.0, 1.0);
  inShape = vec2(dot(shape[0], position), dot(shape[1], position));
  inMask = vec2(dot(mask[0], position), dot(mask[1], position));
})";

// Distance is negative inside a rounded box given by half its size and its corner radius: for the
// box (50, 20, 5), the point (52, 0) is 2 outside. Inside turns that into coverage: 1 at -0.5, a
// half on the edge, 0 at 0.5. Coverage multiplies all four channels, which keeps colours
// premultiplied. Outlined glyphs are told apart by how far their u is shifted; two overlapping
// copies of alpha 0.5 leave 1 - 0.5 * 0.5 = 0.75. ADDITIVE clears alpha last, so that
// premultiplied blending adds the colour and hides nothing.
constexpr char kMeshFragmentShader[] = R"(
uniform sampler2D picture, maskPicture;
uniform vec4 shape[3], mask[3], outlineColor, holes[2 * MOST_HOLES];
uniform float outline;
uniform vec2 parameters, glyphOutline;
uniform float glyphFill;
uniform int holeCount;
in vec2 uv, inShape, inMask;
in vec4 color;
out vec4 result;

const float kSharperMipmap = -0.4;
const float kSlats = 12.0;
// The directions of an outline's eight copies, as Outline lays them out.
const vec2 kAround[8] = vec2[](vec2(1, 0), vec2(0.70710678, 0.70710678), vec2(0, 1),
    vec2(-0.70710678, 0.70710678), vec2(-1, 0), vec2(-0.70710678, -0.70710678), vec2(0, -1),
    vec2(0.70710678, -0.70710678));

float Distance(vec2 point, vec3 box) {
  vec2 q = abs(point) - box.xy + box.z;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - box.z;
}

float Inside(float away) { return smoothstep(0.0, 1.0, 0.5 - away); }

void main() {
  result = color;
#ifdef COLOR_TEXTURE
  result *= texture(picture, uv, kSharperMipmap);
#endif
#if defined(GLYPH_OUTLINE)
  // The branch is the same over each triangle, but the reads take their gradients from outside it.
  vec2 across = dFdx(uv), up = dFdy(uv);
  if (uv.x > OUTLINE_UV_SHIFT - 0.5) {
    // Copies of one colour blended over each other leave 1 - (1 - a1)(1 - a2)... of it. A quad
    // shifted twice counts its own glyph among them.
    bool filled = uv.x > 2.0 * OUTLINE_UV_SHIFT - 0.5;
    vec2 at = uv - vec2(filled ? 2.0 * OUTLINE_UV_SHIFT : OUTLINE_UV_SHIFT, 0);
    vec2 apart = glyphOutline / vec2(textureSize(picture, 0));
    float through = 1.0;
    if (filled) through -= color.a * glyphFill * textureGrad(picture, at, across, up).a;
    for (int i = 0; i < 8; ++i) {
      through *= 1.0 - color.a * textureGrad(picture, at + apart * kAround[i], across, up).a;
    }
    result = color.a > 0.0 ? color * ((1.0 - through) / color.a) : vec4(0);
  } else {
    result *= textureGrad(picture, uv, across, up).a;
  }
#elif defined(ALPHA_TEXTURE)
  result *= texture(picture, uv).a;
#endif
#ifdef ROUNDED
  float edge = Distance(inShape, shape[2].xyz);
#ifdef OUTLINED
  vec4 band = vec4(outlineColor.rgb, 1) * outlineColor.a * Inside(-edge - outline);
  result = band + result * (1.0 - band.a);
#endif
  result *= Inside(edge * shape[2].w);
#endif
#ifdef ROUNDED_MASK
  result *= Inside(Distance(inMask, mask[2].xyz) * mask[2].w);
#endif
#ifdef TEXTURE_MASK
  result *= texture(maskPicture, vec2(inMask.x, 1.0 - inMask.y)).a *
            float(inMask == clamp(inMask, 0.0, 1.0));
#endif
#ifdef HOLES
  for (int i = 0; i < holeCount; ++i) {
    vec4 hole = holes[2 * i];
    result *= Inside(-Distance(gl_FragCoord.xy - hole.xy, vec3(hole.zw, holes[2 * i + 1].x)));
  }
#endif
#ifdef GRAYSCALE
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), parameters.x);
#endif
#ifdef BLIND
  result *= float(fract(uv.y * kSlats) >= parameters.x) * parameters.y;
#endif
#ifdef ADDITIVE
  result.a = 0.0;
#endif
})";

// Needs no vertex buffer: the corners come from the vertex number, so number 2 has uv (0, 1) and
// lies at (-1, 1). Numbers 0 to 3, drawn as a triangle strip, cover the whole target.
constexpr char kPostVertexShader[] = R"(
out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

constexpr char kPostDeclarations[] = R"(
uniform sampler2D picture;
uniform vec2 parameters;
uniform float weights[10];
in vec2 uv;
out vec4 result;

vec4 At(vec2 offset) { return texture(picture, uv + offset); }
float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
)";

// Gives the statements of main for one effect. Copy leaves the switch and gets the plain read at
// the end.
const char* PostBody(PostShader shader) {
  switch (shader) {
    case PostShader::Copy:
      break;
    // Averages four reads along the diagonals. The distance is given in texels: 1.5 on a picture
    // 300 wide is 0.005 in u.
    case PostShader::Kawase:
      return R"(
        vec2 d = parameters.x / vec2(textureSize(picture, 0));
        result = (At(d) + At(-d) + At(vec2(d.x, -d.y)) + At(vec2(-d.x, d.y))) / 4.0;)";
    // Takes 19 reads along one line, with `parameters` as the step in uv. Each weight but the
    // first counts twice, so brightness holds only if weights[0] plus twice the sum of the others
    // is 1.
    case PostShader::Gaussian:
      return R"(
        result = At(vec2(0)) * weights[0];
        for (int i = 1; i < 10; ++i) {
          result += (At(parameters * float(i)) + At(parameters * -float(i))) * weights[i];
        })";
    // The added tone is scaled by alpha to stay premultiplied: at alpha 0.5 red gains 0.035, and
    // where nothing is drawn it gains nothing.
    case PostShader::Sepia:
      return R"(
        result = At(vec2(0));
        result.rgb = Luma(result) * vec3(1.1, 0.94, 0.72) + vec3(0.07, 0.03, 0) * result.a;)";
    case PostShader::Grayscale:
      return "result = At(vec2(0)); result.rgb = vec3(Luma(result));";
    // Each cell of 2 by 2 pixels gets one shift, hashed from its place and the whole part of
    // parameters.y, which must not be negative. With parameters.x at 0.1 the shift lies between
    // -0.05 and 0.05.
    case PostShader::Noise:
      return R"(
        uvec2 cell = uvec2(gl_FragCoord.xy) / 2u;
        uint hash = cell.x * 73856093u ^ cell.y * 19349663u ^ uint(parameters.y) * 83492791u;
        hash = (hash ^ hash >> 15u) * 2246822519u;
        result = At(vec2(0));
        result.rgb += (float(hash >> 24u) / 255.0 - 0.5) * parameters.x * result.a;)";
  }
  return "result = At(vec2(0));";
}

}  // namespace

std::unique_ptr<Program> CompileMeshProgram(unsigned features) {
  // The shift is written with a decimal point because GLSL ES does not mix whole numbers and
  // floats in arithmetic. Only one decimal is kept, so a finer value would be rounded.
  std::string macros = fmt::format("#define MOST_HOLES {}\n#define OUTLINE_UV_SHIFT {:.1f}\n",
                                   kMostHoles, kOutlineUvShift);
  for (const auto& [feature, macro] : kFeatureMacros) {
    if (features & feature) macros += fmt::format("#define {}\n", macro);
  }
  // The vertex shader has no conditional parts, so it gets no macros.
  return std::make_unique<Program>(kMeshVertexShader, macros + kMeshFragmentShader);
}

// The shader texts are arguments and not the format string, so their own braces pass through as
// they are; only the doubled ones here become the braces of main.
std::unique_ptr<Program> CompilePostProgram(PostShader shader) {
  return std::make_unique<Program>(
      kPostVertexShader,
      fmt::format("{} void main() {{ {} }}", kPostDeclarations, PostBody(shader)));
}

}  // namespace engine
