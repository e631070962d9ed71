#pragma once

#include <vector>

#include "engine/object/layer_mask.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

ENUM(CameraClearFlags, SolidColor = 2, Nothing = 4)

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

/// Looks along its transform's +z. Cameras draw in ascending depth, each over the ones before.
class Camera : public Component {
 public:
  /// The enabled cameras on active objects, in the order they draw.
  static std::vector<Ref<Camera>> allCameras();
  /// The same without a copy, for code that enables and disables none of them.
  static const std::vector<Camera*>& InDrawingOrder();
  /// The deepest of them that is orthographic, draws on the screen and sees `layer`; or none.
  static Ref<Camera> ForLayer(int layer);

  bool Sees(int layer) const { return LayerMask::Contains(cullingMask, layer); }

  /// The viewport in pixels of the target texture or the screen.
  Rect pixelRect() const;
  float aspect() const;
  /// Half the width and height of the view at that distance, in world units.
  Vec2 HalfViewAt(float distance) const;
  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;

  /// The z of a screen or viewport point is its distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  float depth = 0;
  int cullingMask = -1;  ///< One bit for each layer.
  /// For layouts, by name: when given, they become the mask as the camera wakes.
  LayerMask layers;
  bool orthographic = true;
  float orthographicSize = 5;  ///< Half the height of the view, in world units.
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float nearClipPlane = 0.3f;  ///< An orthographic camera clips nothing by distance.
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};  ///< The viewport, as fractions of the target.
  /// The screen starts each frame black, and a target texture transparent.
  CameraClearFlags clearFlags = CameraClearFlags::Nothing;
  Color backgroundColor{0, 0, 0, 1};
  /// Whether volumes act on the picture as it stands after this camera has drawn.
  bool renderPostProcessing = false;
  Ref<RenderTexture> targetTexture;
  FIELDS(Camera, depth, cullingMask, layers, orthographic, orthographicSize, fieldOfView,
         nearClipPlane, farClipPlane, rect, clearFlags, backgroundColor, renderPostProcessing)

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
