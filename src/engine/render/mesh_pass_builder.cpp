/*
 * Collects the draws, bones, lights and shadow maps of one camera's meshes into a MeshPasses.
 * Build walks the enabled renderers; AddRenderer sends opaque primitives straight to the draws and
 * holds transparent ones back in `transparent_`, which the sort then appends. Lights follow and
 * shadows come last, because AddShadows pairs the lights already added with Light::Enabled() by
 * index and needs the boxes gathered in `bounds_`. Both member lists are emptied at the start of
 * each Build, so one builder can serve camera after camera.
 */
#include "engine/render/mesh_pass_builder.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// The primitive that a mesh without any has.
MeshData::Primitive WholeMesh(const MeshData& mesh) {
  return {0, static_cast<uint32_t>(mesh.indices.size()), 0};
}

void PaintWith(const Material* material, MeshDraw& draw) {
  if (!material) return;
  draw.texture = material->mainTexture.get();
  draw.color = material->color;
  draw.lit = material->shader == Shader::Lit;
  // A fading plane blends without waiting to be told.
  draw.transparent = material->transparent || material->color.a < 1;
}

/// A pose that does not fit its mesh would have the device read past a list.
bool Fits(const MeshPose& pose, const MeshData& mesh) {
  const auto fits = [&](size_t length) {
    return length == 0 || length == size_t(mesh.vertexCount());
  };
  return pose.bones.size() <= size_t(kMostBones) && fits(pose.positions.size()) &&
         fits(pose.normals.size());
}

/// Only directional lights cast shadows, and only those that reach the meshes.
bool CastsShadows(const Light& light) {
  return light.shadows != LightShadows::None && light.type == LightType::Directional;
}

bool AnyCastsShadows() {
  const std::vector<Light*>& lights = Light::Enabled();
  // AddLights takes no more than this many from the front of the same list, so a light further
  // back must not ask for shadows.
  const size_t reaching = std::min(lights.size(), size_t(Light::kMostLit));
  return std::any_of(lights.begin(), lights.begin() + reaching,
                     [](const Light* light) { return CastsShadows(*light); });
}

}  // namespace

void MeshPassBuilder::Build(const Camera& camera, MeshPasses& meshes) {
  meshes.Clear();
  meshes.worldToClip = camera.depthProjectionMatrix() * camera.worldToCameraMatrix();
  transparent_.clear();
  bounds_.clear();
  // Asked once before the loop, so that boxes are gathered for shadows only when a map may need
  // them.
  const bool shadowed = AnyCastsShadows();
  for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
    if (!renderer->mesh || !camera.Sees(renderer->gameObject()->layer)) continue;
    Guarded([&] {
      AddRenderer(*renderer, camera, meshes);
      // Comes after AddRenderer, so that a renderer that throws there leaves no box behind.
      if (shadowed) bounds_.push_back(renderer->WorldBounds());
    });
  }
  // Must come before the test for empty: until now the transparent draws are only in
  // `transparent_`, and a view with nothing else would lose them.
  SortTransparentFarthestFirst(meshes);
  if (meshes.empty()) return;
  AddLights(meshes);
  if (shadowed) AddShadows(camera, meshes);
}

void MeshPassBuilder::AddRenderer(const MeshRenderer& renderer, const Camera& camera,
                                  MeshPasses& meshes) {
  const MeshData& mesh = *renderer.mesh;
  const MeshPose pose = renderer.pose();
  if (!Fits(pose, mesh)) {
    throw std::invalid_argument(renderer.name() + " has a pose that does not fit its mesh");
  }
  MeshDraw draw{.mesh = &mesh,
                .meshRevision = mesh.revision(),
                .localToWorld = renderer.transform()->localToWorldMatrix(),
                .positions = pose.positions.empty() ? nullptr : pose.positions.data(),
                .normals = pose.normals.empty() ? nullptr : pose.normals.data(),
                .poseRevision = pose.revision,
                .owner = &renderer,
                .receivesShadows = renderer.receiveShadows};
  if (!pose.bones.empty()) {
    draw.localToWorld = Mat4(1);
    // All skinned renderers share one list of bones: after a first one with 20 bones, the next has
    // `firstBone` 20.
    draw.firstBone = static_cast<int>(meshes.bones.size());
    draw.boneCount = static_cast<int>(pose.bones.size());
    meshes.bones.insert(meshes.bones.end(), pose.bones.begin(), pose.bones.end());
  }
  // Only transparent draws need their distance, and a large mesh's bounds take a while.
  std::optional<float> distance;
  const auto distanceOf = [&] {
    if (!distance) {
      const auto [low, high] = renderer.WorldBounds();
      // Depth along the camera's view to the middle of the box, worked out once; all transparent
      // primitives of the renderer share it.
      distance = (camera.worldToCameraMatrix() * Vec4((low + high) / 2.0f, 1)).z;
    }
    return *distance;
  };
  const auto add = [&](const MeshData::Primitive& primitive) {
    const bool fits =
        primitive.material >= 0 && size_t(primitive.material) < renderer.materials.size();
    draw.firstIndex = primitive.firstIndex;
    draw.indexCount = primitive.indexCount;
    PaintWith(fits ? renderer.materials[primitive.material].get() : nullptr, draw);
    if (draw.indexCount == 0 || (draw.transparent && draw.color.a <= 0)) return;
    if (draw.transparent) {
      transparent_.emplace_back(distanceOf(), draw);
    } else {
      meshes.draws.push_back(draw);
    }
  };
  if (mesh.primitives.empty()) {
    add(WholeMesh(mesh));
  } else {
    for (const MeshData::Primitive& primitive : mesh.primitives) add(primitive);
  }
}

// An insertion sort is stable and needs no memory of its own; few things are transparent.
void MeshPassBuilder::SortTransparentFarthestFirst(MeshPasses& meshes) {
  for (size_t i = 1; i < transparent_.size(); ++i) {
    // The strict comparison leaves equal distances in the order they were added, as with the
    // primitives of one renderer. Distances 2, 5, 5 become 5, 5, 2, with the first 5 still ahead.
    for (size_t j = i; j > 0 && transparent_[j].first > transparent_[j - 1].first; --j) {
      std::swap(transparent_[j], transparent_[j - 1]);
    }
  }
  for (const auto& [distance, draw] : transparent_) meshes.draws.push_back(draw);
}

void MeshPassBuilder::AddLights(MeshPasses& meshes) {
  for (const Light* light : Light::Enabled()) {
    if (std::ssize(meshes.lights) == Light::kMostLit) break;
    const Transform& place = *light->transform();
    const Vec3 shade = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
    // A directional light shines along its own +z and its position does not count; any other type
    // is placed as a point light.
    const Vec4 placement = light->type == LightType::Directional
                               ? Vec4(glm::normalize(place.rotation() * Vec3(0, 0, 1)), 0)
                               : Vec4(place.position(), 1);
    meshes.lights.push_back({placement, Vec4(shade, light->range)});
  }
}

// Every opaque draw casts, and the lit ones that receive are darkened where a caster hides them.
void MeshPassBuilder::AddShadows(const Camera& camera, MeshPasses& meshes) {
  const int size = QualitySettings::shadowResolution();
  const std::vector<Light*>& lights = Light::Enabled();
  for (size_t i = 0; i < meshes.lights.size(); ++i) {
    // AddLights took the lights from the front of this list without skipping one, so `i` names the
    // same light in both.
    const Light& light = *lights[i];
    if (!CastsShadows(light)) continue;
    std::optional<PassShadow> shadow =
        FitShadow(light.transform()->rotation(), camera, bounds_, size);
    // FitShadow may give nothing, and the light then shines without a map.
    if (!shadow) continue;
    shadow->light = static_cast<int>(i);
    shadow->soft = light.shadows == LightShadows::Soft;
    meshes.shadows.push_back(*shadow);
  }
  // Stays 0 from Clear when no map was made.
  if (!meshes.shadows.empty()) meshes.shadowSize = size;
}

}  // namespace engine
