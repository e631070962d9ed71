#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"

/// Masks the images below it by the alpha of its own image's sprite.
class UIImageAlphaMask : public Component {
 public:
  static void SetMaterial(const std::vector<Ref<Image>>& imageList,
                          const Ref<engine::Material>& material);

  Ref<engine::Material> Material();
  Ref<Image> MaskImage();
  Ref<Transform> SelfRect() const;
  Ref<Canvas> RootCanvas() const;
  Ref<Camera> GetCamera() const { return RootCanvas()->drawingCamera(); }

  /// Needs a sprite, and a root canvas that a camera draws.
  bool IsValid();
  void SetProperties();
  /// From world positions to the mask's texture coordinates.
  Mat4 CalculateMatrix(const Ref<Camera>& camera) const;
  /// The mask's rectangle in the camera's own space.
  Rect CalcurateViewportRect(const Ref<Camera>& camera) const;

 protected:
  void Update() override;

 private:
  OptionalRef<Image> m_MaskImage;
  // Found on first use.
  mutable Weak<Canvas> m_Canvas;
  mutable Weak<Transform> m_RectTransform;
  std::vector<Ref<Image>> m_TargetImageList;
  Ref<engine::Material> m_Material;
  FIELDS(UIImageAlphaMask, m_MaskImage, m_TargetImageList)
};
