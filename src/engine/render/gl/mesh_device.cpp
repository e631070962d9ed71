/*
 * Copies meshes into GL buffers and draws them in two stages: the depth seen from each light that
 * casts shadows, then the camera's view that looks those depths up. In both, a draw goes through
 * BindVertices, which uploads the mesh if its copy is missing or out of date, then gets a program
 * by feature bits, its uniforms and DrawElements. DrawShadows has to come before Draw for the same
 * passes, because a light's layer is its place in the list of shadows. Both stages share one
 * vertex array, whose attributes are declared anew for each draw.
 */
#include "engine/render/gl/mesh_device.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/mesh_shaders.h"

namespace engine {
namespace {

/// One vertex as the device keeps it; lists a mesh leaves empty take the defaults.
struct DeviceVertex {
  Vec3 position;
  Vec3 normal{0, 0, -1};
  Vec2 uv{0};
  Color color{1, 1, 1, 1};
  glm::u16vec4 bones{0};
  Vec4 weights{0};
};

// The fallbacks are the vertex's own fields, read while they still hold their defaults. A mesh
// with 8 positions and 3 colours gets white for vertices 3 to 7.
template <class T>
T At(const std::vector<T>& list, size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

std::vector<DeviceVertex> Interleave(const MeshData& mesh) {
  std::vector<DeviceVertex> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    DeviceVertex& vertex = vertices[i];
    vertex.position = mesh.positions[i];
    vertex.normal = At(mesh.normals, i, vertex.normal);
    vertex.uv = At(mesh.uvs, i, vertex.uv);
    vertex.color = At(mesh.colors, i, vertex.color);
    vertex.bones = At(mesh.boneIndices, i, vertex.bones);
    vertex.weights = At(mesh.boneWeights, i, vertex.weights);
  }
  return vertices;
}

// GL ties the attribute to the buffer bound to GL_ARRAY_BUFFER at this moment, so that buffer must
// be bound first. This is how one mesh can take its attributes from two buffers.
void Declare(MeshAttribute attribute, GLint floats, size_t offset,
             GLsizei stride = sizeof(DeviceVertex)) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

void DeclareStatic() {
  Declare(kMeshPosition, 3, offsetof(DeviceVertex, position));
  Declare(kMeshNormal, 3, offsetof(DeviceVertex, normal));
  Declare(kMeshUv, 2, offsetof(DeviceVertex, uv));
  Declare(kMeshColor, 4, offsetof(DeviceVertex, color));
  // The shader reads bone indices as uvec4, which needs the integer form of the call; Declare
  // would hand them over as floats.
  glEnableVertexAttribArray(kMeshBones);
  glVertexAttribIPointer(kMeshBones, 4, GL_UNSIGNED_SHORT, sizeof(DeviceVertex),
                         reinterpret_cast<const void*>(offsetof(DeviceVertex, bones)));
  Declare(kMeshWeights, 4, offsetof(DeviceVertex, weights));
}

void SetMeshBlending(bool transparent) {
  // Transparent meshes are tested against the opaque ones but hide nothing themselves.
  transparent ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  // The mask also governs glClear, which is why Draw turns it on again before it clears the depth.
  glDepthMask(transparent ? GL_FALSE : GL_TRUE);
}

/// Of the depth drawn into a shadow map, against a surface steep to the light shadowing itself:
/// by its slope, and in the depth buffer's least steps.
constexpr float kShadowSlopeBias = 1.5f;
// A triangle whose depth changes by 0.01 per texel is pushed back by 0.01 * 1.5 = 0.015, plus two
// of the least steps.
constexpr float kShadowUnitBias = 2;

}  // namespace

// Uniforms that a variant does not use have location -1, which GL ignores when they are set. The
// samplers' units belong to the program and are set just once, here; that works because the
// constructor of Program leaves the new program current.
struct MeshDevice::MeshProgram {
  explicit MeshProgram(unsigned features) : program(CompileMeshDrawProgram(features)) {
    const auto find = [this](const char* uniform) {
      return glGetUniformLocation(program->name, uniform);
    };
    localToWorld = find("localToWorld");
    normalToWorld = find("normalToWorld");
    bones = find("bones");
    tint = find("tint");
    lightPlacement = find("lightPlacement");
    lightColor = find("lightColor");
    lightCount = find("lightCount");
    worldToShadow = find("worldToShadow");
    shadowParameters = find("shadowParameters");
    glUniform1i(find("picture"), 0);
    glUniform1i(find("shadowMaps"), kShadowMapUnit);
  }

  std::unique_ptr<Program> program;
  int localToWorld, normalToWorld, bones, tint, lightPlacement, lightColor, lightCount;
  int worldToShadow, shadowParameters;
};

MeshDevice::MeshDevice() { glGenVertexArrays(1, &layout_); }

MeshDevice::~MeshDevice() {
  for (auto& [mesh, copy] : meshes_) {
    glDeleteBuffers(1, &copy.vertices);
    glDeleteBuffers(1, &copy.indices);
  }
  for (auto& [owner, copy] : shaped_) glDeleteBuffers(1, &copy.buffer);
  glDeleteVertexArrays(1, &layout_);
}

void MeshDevice::Draw(const MeshPasses& meshes, TextureStore& textures) {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Colours leave the shader premultiplied, so the source is added whole and not multiplied by its
  // alpha again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(layout_);
  if (!meshes.shadows.empty()) PrepareShadowLookups(meshes);
  // PrepareShadowLookups leaves the shadow maps' unit active, and the pictures are read from unit
  // 0.
  glActiveTexture(GL_TEXTURE0);
  // Draws keep the order of the list. A transparent mesh is hidden by, and blended over, only the
  // opaque ones that come before it.
  for (const MeshDraw& draw : meshes.draws) {
    if (!BindVertices(draw)) continue;
    const MeshProgram& program = ProgramFor(FeaturesOf(draw, meshes));
    glUseProgram(program.program->name);
    SetUniforms(program, meshes, draw);
    if (draw.texture) textures.Bind(*draw.texture);
    SetMeshBlending(draw.transparent);
    DrawElements(draw);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

// Fills one layer per entry of `shadows` by drawing the opaque meshes again with that light's
// matrix. Setting shadowsDrawn_ keeps the maps through the next FreeUnused.
void MeshDevice::DrawShadows(const MeshPasses& meshes) {
  if (meshes.shadows.empty()) return;
  shadowsDrawn_ = true;
  shadowMaps_.Reserve(meshes.shadowSize, static_cast<int>(meshes.shadows.size()));
  glBindVertexArray(layout_);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kShadowSlopeBias, kShadowUnitBias);
  for (size_t layer = 0; layer < meshes.shadows.size(); ++layer) {
    shadowMaps_.BeginLayer(static_cast<int>(layer));
    for (const MeshDraw& draw : meshes.draws) {
      // What is see-through, such as a beam of light, hides nothing from the light either.
      if (draw.transparent || !BindVertices(draw)) continue;
      // Colour, texture and light do not change depth, so at most two variants serve every caster:
      // plain and skinned.
      const MeshProgram& program =
          ProgramFor(kMeshShadowCaster | (draw.boneCount > 0 ? kMeshSkinned : 0));
      glUseProgram(program.program->name);
      SetPlacement(program, meshes.shadows[layer].worldToShadow, meshes, draw);
      DrawElements(draw);
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

// The shader goes through lights, while the maps are stored by layer, so this turns one order into
// the other. If only light 2 casts a shadow, its map is layer 0: entry 2 gets x = 0 and the others
// stay at -1, for which the shader skips the lookup. Matrices left from an earlier pass are then
// not read.
void MeshDevice::PrepareShadowLookups(const MeshPasses& meshes) {
  shadowParameters_.fill(Vec4(-1, 0, 0, 0));
  for (size_t layer = 0; layer < meshes.shadows.size(); ++layer) {
    const PassShadow& shadow = meshes.shadows[layer];
    worldToShadow_[shadow.light] = shadow.worldToShadow;
    shadowParameters_[shadow.light] =
        Vec4(static_cast<float>(layer), shadow.soft ? 1 : 0, shadow.depthBias, shadow.normalOffset);
  }
  glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
  shadowMaps_.Bind();
}

// The order matters: DeclareStatic points every attribute at the mesh's own buffer, then
// BindShaped points positions, and normals if given, at the renderer's. The index buffer's binding
// is kept in the vertex array, so layout_ must be bound by now.
bool MeshDevice::BindVertices(const MeshDraw& draw) {
  const MeshCopy* copy = Upload(draw);
  if (!copy) return false;
  glBindBuffer(GL_ARRAY_BUFFER, copy->vertices);
  DeclareStatic();
  if (draw.positions) BindShaped(draw);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy->indices);
  return true;
}

// Returns the mesh's copy, filled again when the mesh or its revision has changed, or null when it
// cannot be drawn. A broken mesh is remembered with its revision, so it is not validated again
// until it is edited.
const MeshDevice::MeshCopy* MeshDevice::Upload(const MeshDraw& draw) {
  MeshCopy& copy = meshes_[draw.mesh];
  // Another mesh may have come to the address of one that was freed.
  if (copy.mesh.object() != draw.mesh || copy.revision != draw.meshRevision || !copy.vertices) {
    copy.mesh = const_cast<MeshData*>(draw.mesh);
    copy.revision = draw.meshRevision;
    copy.broken = !Guarded([&] { draw.mesh->Validate(); });
    if (!copy.vertices) glGenBuffers(1, &copy.vertices);
    if (!copy.indices) glGenBuffers(1, &copy.indices);
    if (!copy.broken) {
      const std::vector<DeviceVertex> vertices = Interleave(*draw.mesh);
      glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
      glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(DeviceVertex), vertices.data(),
                   GL_STATIC_DRAW);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(draw.mesh->indices) * sizeof(uint32_t),
                   draw.mesh->indices.data(), GL_STATIC_DRAW);
    }
  }
  // Checked at each call, since draws of one mesh may use different ranges: 12 indices from 30 on
  // do not fit a mesh of 36. The sum is taken in 64 bits so that it cannot wrap round to a small
  // number.
  const bool fits = uint64_t(draw.firstIndex) + draw.indexCount <= draw.mesh->indices.size();
  return copy.broken || !fits ? nullptr : &copy;
}

// One buffer holds all positions and then all normals: with 100 vertices of 12 bytes, normals
// start at byte 1200 of 2400. `positions`, and `normals` if given, must hold as many entries as
// the mesh has vertices.
void MeshDevice::BindShaped(const MeshDraw& draw) {
  ShapedCopy& copy = shaped_[draw.owner];
  const GLsizeiptr half = GLsizeiptr(draw.mesh->vertexCount()) * sizeof(Vec3);
  if (!copy.buffer) glGenBuffers(1, &copy.buffer);
  glBindBuffer(GL_ARRAY_BUFFER, copy.buffer);
  if (copy.owner.object() != draw.owner || copy.revision != draw.poseRevision) {
    copy.owner = const_cast<Object*>(draw.owner);
    copy.revision = draw.poseRevision;
    // Asking for new storage lets the driver finish draws that still read the old contents without
    // making this upload wait.
    glBufferData(GL_ARRAY_BUFFER, 2 * half, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, half, draw.positions);
    if (draw.normals) glBufferSubData(GL_ARRAY_BUFFER, half, half, draw.normals);
  }
  Declare(kMeshPosition, 3, 0, sizeof(Vec3));
  // Without shaped normals the attribute stays on the mesh's own, and the second half of the
  // buffer is not read.
  if (draw.normals) Declare(kMeshNormal, 3, size_t(half), sizeof(Vec3));
}

// The result is also the key of programs_. A lit, textured mesh that receives shadows gives 1 | 2
// | 8 = 11.
unsigned MeshDevice::FeaturesOf(const MeshDraw& draw, const MeshPasses& meshes) const {
  const bool shadowed = draw.lit && draw.receivesShadows && !meshes.shadows.empty();
  return (draw.lit ? kMeshLit : 0) | (draw.texture ? kMeshTextured : 0) |
         (draw.boneCount > 0 ? kMeshSkinned : 0) | (shadowed ? kMeshShadowed : 0);
}

// Compiles a variant at its first use and keeps it as long as the device. If compiling throws, the
// entry stays empty and the next call tries again.
MeshDevice::MeshProgram& MeshDevice::ProgramFor(unsigned features) {
  std::unique_ptr<MeshProgram>& program = programs_[features];
  if (!program) program = std::make_unique<MeshProgram>(features);
  return *program;
}

// The program must be current. Skinned variants ignore localToWorld, as their bone matrices lead
// straight to the world.
void MeshDevice::SetPlacement(const MeshProgram& program, const Mat4& worldToClip,
                              const MeshPasses& meshes, const MeshDraw& draw) {
  glUniformMatrix4fv(program.program->worldToClip, 1, GL_FALSE, &worldToClip[0].x);
  glUniformMatrix4fv(program.localToWorld, 1, GL_FALSE, &draw.localToWorld[0].x);
  if (draw.boneCount > 0) {
    glUniformMatrix4fv(program.bones, draw.boneCount, GL_FALSE, &meshes.bones[draw.firstBone][0].x);
  }
}

void MeshDevice::SetUniforms(const MeshProgram& program, const MeshPasses& meshes,
                             const MeshDraw& draw) {
  SetPlacement(program, meshes.worldToClip, meshes, draw);
  // The inverse transpose keeps normals upright on unevenly scaled meshes: scaling x by 2 turns
  // (1, 1, 0) into (0.5, 1, 0), still at right angles to the surface direction (1, -1, 0), which
  // became (2, -1, 0).
  const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(draw.localToWorld)));
  glUniformMatrix3fv(program.normalToWorld, 1, GL_FALSE, &normalToWorld[0].x);
  glUniform4fv(program.tint, 1, &draw.color.r);
  if (program.worldToShadow >= 0) SetShadowLookups(program);
  if (draw.lit) {
    // There must be no more than Light::kMostLit lights, the size of the arrays here and in the
    // shader.
    const auto count = static_cast<GLsizei>(meshes.lights.size());
    glUniform1i(program.lightCount, count);
    if (count > 0) {
      // Each light's two vectors lie side by side, and the shader takes them as two arrays.
      std::array<Vec4, Light::kMostLit> placements, colors;
      for (GLsizei i = 0; i < count; ++i) {
        placements[i] = meshes.lights[i].placement;
        colors[i] = meshes.lights[i].colorAndRange;
      }
      glUniform4fv(program.lightPlacement, count, &placements[0].x);
      glUniform4fv(program.lightColor, count, &colors[0].x);
    }
  }
}

void MeshDevice::SetShadowLookups(const MeshProgram& program) {
  glUniformMatrix4fv(program.worldToShadow, Light::kMostLit, GL_FALSE, &worldToShadow_[0][0].x);
  glUniform4fv(program.shadowParameters, Light::kMostLit, &shadowParameters_[0].x);
}

// GL takes the start as an offset in bytes into the bound index buffer: index 30 is byte 120.
void MeshDevice::DrawElements(const MeshDraw& draw) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(size_t(draw.firstIndex) * sizeof(uint32_t)));
}

// The flag is read and reset together, so the maps go at the first call with no DrawShadows since
// the one before. A copy is dropped once its weak handle no longer gives the object it is filed
// under; its buffers are deleted by hand because the entry does not own them.
void MeshDevice::FreeUnused() {
  if (!std::exchange(shadowsDrawn_, false)) shadowMaps_.Release();
  std::erase_if(meshes_, [](auto& entry) {
    if (entry.second.mesh.object() == entry.first) return false;
    glDeleteBuffers(1, &entry.second.vertices);
    glDeleteBuffers(1, &entry.second.indices);
    return true;
  });
  std::erase_if(shaped_, [](auto& entry) {
    if (entry.second.owner.object() == entry.first) return false;
    glDeleteBuffers(1, &entry.second.buffer);
    return true;
  });
}

}  // namespace engine
