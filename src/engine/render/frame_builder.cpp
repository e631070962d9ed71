#include "engine/render/frame_builder.h"

#include "engine/render/post_effect.h"

namespace engine {
namespace {

bool IsLastCameraOf(const PostEffect& effect, const Camera& camera) {
  if (!effect.AppliesTo(camera)) return false;
  const Camera* last = &camera;
  for (const Camera* other : Camera::InDrawingOrder()) {
    if (other->targetTexture.get() == camera.targetTexture.get() && effect.AppliesTo(*other)) {
      last = other;
    }
  }
  return last == &camera;
}

/// The overlays that draw after `base`, into its target. One with a texture of its own draws only
/// there, as a base camera.
template <class Visit>
void ForEachOverlay(const Camera& base, Visit visit) {
  for (const Weak<Camera>& entry : base.cameraStack()) {
    const Ref<Camera> overlay = entry.Lock();
    if (overlay && overlay->isActiveAndEnabled() &&
        overlay->renderType == CameraRenderType::Overlay && !overlay->targetTexture) {
      visit(*overlay);
    }
  }
}

}  // namespace

void FrameBuilder::Build(RenderTexture& screen, FramePasses& frame) {
  std::swap(retired_, retiredBefore_);
  retired_.clear();
  order_.Collect();
  screenCameras_.clear();
  frame.textureCount_ = 0;
  for (const Camera* camera : Camera::InDrawingOrder()) {
    if (camera->renderType == CameraRenderType::Overlay && !camera->targetTexture) continue;
    if (!camera->targetTexture) {
      screenCameras_.push_back(camera);
      ForEachOverlay(*camera, [&](const Camera& overlay) { screenCameras_.push_back(&overlay); });
      continue;
    }
    RenderTexture& target = *camera->targetTexture;
    BuildPass(camera, target, NextTexturePass(frame));
    ForEachOverlay(*camera, [&](const Camera& overlay) {
      BuildPass(&overlay, target, NextTexturePass(frame));
    });
  }
  screenCameras_.push_back(nullptr);

  // From the top down, to leave out the cameras behind an opaque picture.
  frame.screen_.resize(screenCameras_.size());
  size_t& next = frame.hiddenCount_ = screenCameras_.size();
  while (next > 0) {
    --next;
    if (BuildPass(screenCameras_[next], screen, frame.screen_[next])) break;
  }
}

Pass& FrameBuilder::NextTexturePass(FramePasses& frame) {
  if (frame.textureCount_ == frame.textures_.size()) frame.textures_.emplace_back();
  return frame.textures_[frame.textureCount_++];
}

void FrameBuilder::BuildAlone(const Camera& camera, RenderTexture& target, Pass& pass) {
  order_.Collect();
  BuildPass(&camera, target, pass);
}

bool FrameBuilder::BuildPass(const Camera* camera, RenderTexture& target, Pass& pass) {
  pass.Clear();
  pass.target = &target;
  pass.view = View::Of(camera);
  pass.background.reset();
  if (camera) meshBuilder_.Build(*camera, pass.meshes);
  pass.fillsViewport = passBuilder_.Build(order_, camera, pass);
  bool fillsViewport = pass.fillsViewport;
  // What the canvases hide entirely need not be drawn, nor cleared: the picture paints over all of
  // it, and a software driver would go over every pixel of the viewport once more for the clear.
  if (fillsViewport) pass.meshes.Clear();
  if (camera) {
    if (camera->clearFlags == CameraClearFlags::SolidColor) {
      if (!fillsViewport) pass.background = camera->backgroundColor;
      fillsViewport = true;
    }
    PostChain chain(target, pass.steps, retired_);
    for (PostEffect* effect : PostEffect::Enabled()) {
      if (IsLastCameraOf(*effect, *camera)) effect->AddRenderPasses(chain);
    }
  }
  return fillsViewport && pass.view.viewport == Rect::FromCorners(Vec2(0), target.size());
}

}  // namespace engine
