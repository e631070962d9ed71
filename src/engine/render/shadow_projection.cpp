#include "engine/render/shadow_projection.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"

namespace engine {
namespace {

/// How far in front of the camera shadows reach, in world units: a map stretched further would
/// have texels too coarse for a stage a few metres wide.
constexpr float kShadowDistance = 30;
/// Room left before and behind the boxes along the light, as a share of their depth and at least
/// the least, so that no caster touches the map's clip planes.
constexpr float kDepthMargin = 0.05f;
constexpr float kLeastDepthMargin = 0.01f;
/// Against a surface shadowing itself, in texels of the map: the depth compared is taken nearer
/// the light by this much, and the surface looked up this far out along its normal.
constexpr float kDepthBiasTexels = 1;
constexpr float kNormalOffsetTexels = 1.5f;

/// The box that holds every point added, in the light's space.
struct LightBox {
  void Add(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }

  Vec3 low{INFINITY};
  Vec3 high{-INFINITY};
};

Vec3 Corner(const Vec3& low, const Vec3& high, int corner) {
  return {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
}

/// The part of the camera's view that shadows reach, as the light sees it.
LightBox ViewFromLight(const Mat4& worldToLight, const Camera& camera) {
  const Vec3 near(0, 0, camera.nearClipPlane);
  const Vec3 far(1, 1, std::min(camera.farClipPlane, camera.nearClipPlane + kShadowDistance));
  LightBox view;
  for (int corner = 0; corner < 8; ++corner) {
    view.Add(worldToLight * Vec4(camera.ViewportToWorldPoint(Corner(near, far, corner)), 1));
  }
  return view;
}

}  // namespace

std::optional<PassShadow> FitShadow(const Quat& lightRotation, const Camera& camera,
                                    std::span<const WorldBox> boxes, int size) {
  const Mat4 worldToLight = glm::mat4_cast(glm::inverse(lightRotation));
  LightBox scene;
  for (const auto& [low, high] : boxes) {
    for (int corner = 0; corner < 8; ++corner) {
      scene.Add(worldToLight * Vec4(Corner(low, high, corner), 1));
    }
  }
  const LightBox view = ViewFromLight(worldToLight, camera);
  const Vec2 low = glm::max(Vec2(scene.low), Vec2(view.low));
  const Vec2 high = glm::min(Vec2(scene.high), Vec2(view.high));
  if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
  const float margin = std::max((scene.high.z - scene.low.z) * kDepthMargin, kLeastDepthMargin);
  const float nearest = scene.low.z - margin;
  const float farthest = scene.high.z + margin;
  const float texel = std::max(high.x - low.x, high.y - low.y) / static_cast<float>(size);
  return PassShadow{
      .worldToShadow =
          glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearest, farthest) * worldToLight,
      .depthBias = kDepthBiasTexels * texel / (farthest - nearest),
      .normalOffset = kNormalOffsetTexels * texel};
}

}  // namespace engine
