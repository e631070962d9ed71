#pragma once

#include <vector>

#include "engine/object/layer_mask.h"
#include "engine/object/weak.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

ENUM(CameraClearFlags, SolidColor = 2, Nothing = 4)
/// A base camera draws by itself. An overlay camera draws only in a base camera's stack, right
/// after that camera, into its target.
ENUM(CameraRenderType, Base = 0, Overlay = 1)

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

/// Looks along its transform's +z. Base cameras draw in ascending depth, each over the ones before.
/// A camera with a target texture draws into it alone, never on the screen, and clears only its
/// own viewport there, so that several cameras can share one texture.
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

  /// The overlay cameras that draw after this one, in order; destroyed ones have left it.
  const std::vector<Weak<Camera>>& cameraStack() const;
  /// Adds it at the end unless it is there already.
  void AddToStack(const Ref<Camera>& overlay);
  void RemoveFromStack(const Camera& overlay);
  /// Also for depth and far clipping of meshes under an orthographic camera.
  Mat4 depthProjectionMatrix() const;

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
  CameraRenderType renderType = CameraRenderType::Base;
  Ref<RenderTexture> targetTexture;
  FIELDS(Camera, depth, cullingMask, layers, orthographic, orthographicSize, fieldOfView,
         nearClipPlane, farClipPlane, rect, clearFlags, backgroundColor, renderPostProcessing,
         renderType)

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Weak, since cameras may stack each other; pruned as it is read.
  mutable std::vector<Weak<Camera>> stack_;
};

}  // namespace engine
