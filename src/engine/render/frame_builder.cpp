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

}  // namespace

void FrameBuilder::Build(RenderTexture& screen, FramePasses& frame) {
  order_.Collect();
  screenCameras_.clear();
  frame.textureCount_ = 0;
  for (const Camera* camera : Camera::InDrawingOrder()) {
    if (!camera->targetTexture) {
      screenCameras_.push_back(camera);
      continue;
    }
    if (frame.textureCount_ == frame.textures_.size()) frame.textures_.emplace_back();
    BuildPass(camera, *camera->targetTexture, frame.textures_[frame.textureCount_++]);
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

void FrameBuilder::BuildAlone(const Camera& camera, RenderTexture& target, Pass& pass) {
  order_.Collect();
  BuildPass(&camera, target, pass);
}

bool FrameBuilder::BuildPass(const Camera* camera, RenderTexture& target, Pass& pass) {
  pass.Clear();
  pass.target = &target;
  pass.view = View::Of(camera);
  pass.background.reset();
  bool fillsViewport = passBuilder_.Build(order_, camera, pass);
  if (camera) {
    if (camera->clearFlags == CameraClearFlags::SolidColor) {
      pass.background = camera->backgroundColor;
      fillsViewport = true;
    }
    PostChain chain(target, pass.steps);
    for (PostEffect* effect : PostEffect::Enabled()) {
      if (IsLastCameraOf(*effect, *camera)) effect->AddRenderPasses(chain);
    }
  }
  return fillsViewport && pass.view.viewport == Rect::FromCorners(Vec2(0), target.size());
}

}  // namespace engine
