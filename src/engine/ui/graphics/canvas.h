#pragma once

#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

ENUM(RenderMode, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2)

/// The place of a sorting layer, back to front: "Default" (also "" and any unknown name),
/// "LockScreen", "Notice", "Modal", "Modal_Home", "ModalFront", "SplashScreen", "Loading".
int SortingLayerIndex(std::string_view name);

/// Groups the graphics below it for drawing: by camera depth, then sorting layer, then order.
//
/// A root canvas in screen space drives its own transform so that it fills its camera's view. Its
/// rectangle is `referenceResolution`, grown along one axis to the shape of the view.
class Canvas : public DrawComponent {
 public:
  Canvas() : DrawComponent(Role::Canvas) {}

  bool isRootCanvas() const;
  Ref<Canvas> rootCanvas();
  /// Screen pixels for each canvas unit.
  float scaleFactor();

  /// The camera that draws this canvas: `worldCamera`; failing that the camera of the canvas above
  /// if it sees this layer, else Camera::ForLayer. With none it is drawn over all cameras, as if by
  /// a default camera at the origin.
  Ref<Camera> drawingCamera() const;

  /// Fits a root canvas to its camera at once. This also happens when it is enabled and every
  /// frame. A nested canvas that was a root, or has no size, is made to fill its parent.
  void FitToCamera();
  static void FitAll();

  /// A nested canvas is drawn in its parent's order, unless it overrides that or has a sorting
  /// layer or order of its own.
  bool sortsItself() const;
  SortKey sortKey() const { return {SortingLayerIndex(sortingLayerName), sortingOrder}; }

  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  OptionalRef<Camera> worldCamera;
  float planeDistance = 100;
  std::string sortingLayerName;
  int sortingOrder = 0;
  bool overrideSorting = false;
  Vec2 referenceResolution{1920, 1080};  ///< Its sides are swapped in a portrait view.
  bool raycasterEnabled = true;          ///< Off, nothing below takes pointer hits.
  FIELDS(Canvas, renderMode, worldCamera, planeDistance, sortingLayerName, sortingOrder,
         overrideSorting, referenceResolution, raycasterEnabled)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override { FitToCamera(); }

 private:
  Canvas* ParentCanvas() const;
  float ScaleFor(Vec2 pixels) const;

  bool driven_ = false;
};

}  // namespace engine
