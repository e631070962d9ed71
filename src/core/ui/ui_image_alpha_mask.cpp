/*
 * Masks images through one shared material, which gets the mask sprite's texture and a matrix from
 * world positions to mask coordinates. Update checks IsValid, gathers the images below while its
 * list is empty, then renews the texture and matrix each frame, so the mask can move or change its
 * sprite.
 */
#include "core/ui/ui_image_alpha_mask.h"

#include <glm/gtc/matrix_transform.hpp>

COMPONENT(UIImageAlphaMask)

void UIImageAlphaMask::SetMaterial(const std::vector<Ref<Image>>& imageList,
                                   const Ref<engine::Material>& material) {
  for (const Ref<Image>& image : imageList) image->material = material;
}

Ref<Material> UIImageAlphaMask::Material() {
  if (!m_Material) m_Material = New<engine::Material>(Shader::AlphaMask);
  return m_Material;
}

Ref<Image> UIImageAlphaMask::MaskImage() {
  if (!m_MaskImage) m_MaskImage = GetComponent<Image>();
  return m_MaskImage;
}

Ref<Transform> UIImageAlphaMask::SelfRect() const {
  if (!m_RectTransform) m_RectTransform = transform();
  return m_RectTransform.Lock();
}

Ref<Canvas> UIImageAlphaMask::RootCanvas() const {
  if (!m_Canvas) {
    const Ref<Canvas> nearest = GetComponentInParent<Canvas>(true);
    if (nearest) m_Canvas = nearest->rootCanvas();
  }
  return m_Canvas.Lock();
}

// Must hold before GetCamera is called, which uses the root canvas without a check. An overlay
// canvas is refused because it is drawn without a camera.
bool UIImageAlphaMask::IsValid() {
  const Ref<Canvas> canvas = RootCanvas();
  return canvas && canvas->renderMode != RenderMode::ScreenSpaceOverlay && MaskImage() &&
         MaskImage()->sprite;
}

void UIImageAlphaMask::SetProperties() {
  const Ref<Camera> camera = GetCamera();
  if (!camera) return;
  Material()->maskTexture = MaskImage()->sprite->texture;
  Material()->maskMatrix = CalculateMatrix(camera);
}

Mat4 UIImageAlphaMask::CalculateMatrix(const Ref<Camera>& camera) const {
  const Rect rect = CalcurateViewportRect(camera);
  const Mat4 projection = glm::ortho(rect.x, rect.max().x, rect.y, rect.max().y,
                                     camera->nearClipPlane, camera->farClipPlane);
  // Moves the projection's -1 to 1 range into 0 to 1, scaling first: -1 becomes -0.5 + 0.5 = 0,
  // and 1 becomes 1. The mask's left edge thus lands on 0 and its right edge on 1.
  const Mat4 bias = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  return bias * projection * camera->worldToCameraMatrix();
}

// Read in the camera's own space. For the orthographic camera of a canvas that a camera draws,
// this is the rectangle that the screen points of the corners give, scaled to the camera's size.
Rect UIImageAlphaMask::CalcurateViewportRect(const Ref<Camera>& camera) const {
  const std::array<Vec3, 4> corners = SelfRect()->GetWorldCorners();
  const Mat4 toCamera = camera->worldToCameraMatrix();
  // Corners 0 and 2 are diagonally opposite, which is enough to span the rectangle.
  return Rect::FromCorners(toCamera * Vec4(corners[0], 1), toCamera * Vec4(corners[2], 1));
}

void UIImageAlphaMask::Update() {
  if (!IsValid()) return;
  if (m_TargetImageList.empty()) {
    m_TargetImageList = GetComponentsInChildren<Image>(true);
    // The search also returns the image on this object, which must not be masked by itself.
    std::erase(m_TargetImageList, MaskImage());
    SetMaterial(m_TargetImageList, Material());
  }
  SetProperties();
}
