/*
 * Wires three buttons and shares one pooled texture among the booth cameras and the pictures that
 * show it. Awake gives out the viewports before ChangeResolution first makes the texture; the
 * resolution button later swaps it for one of the other size, and OnDestroy gives it up.
 */
#include "debug/stage3d/stage_3d_test.h"

#include "core/ui/button_extention.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/raw_image.h"

COMPONENT(Stage3DTest)

void Stage3DTest::Awake() {
  sunButton->onClick.AddListener({this, &Stage3DTest::SwitchSun});
  overlayButton->onClick.AddListener({this, &Stage3DTest::SwitchOverlay});
  resolutionButton->onClick.AddListener({this, &Stage3DTest::SwitchResolution});
  stageCamera->AddToStack(overlayCamera);
  for (size_t i = 0; i < boothCameras.size(); ++i) {
    // The picture cuts out the same quarter that its camera draws, so each shows its own booth.
    boothCameras[i]->rect = kQuarters[i % std::size(kQuarters)];
    if (i < boothImages.size()) boothImages[i]->uvRect = boothCameras[i]->rect;
  }
  ChangeResolution(1);
}

void Stage3DTest::OnDestroy() {
  // Each camera lets go of the texture; it goes back to the pool with the last of them.
  boothUsers_.clear();
}

Ref<RenderTexture> Stage3DTest::boothTexture() const {
  return boothUsers_.empty() ? nullptr : boothUsers_.front().get();
}

void Stage3DTest::SwitchSun() { sun->SetEnabled(!sun->enabled()); }

void Stage3DTest::SwitchOverlay() {
  // The stack itself tells whether the overlay is on, so no separate flag can disagree with it.
  const bool stacked = std::ranges::any_of(
      stageCamera->cameraStack(),
      [&](const Weak<Camera>& entry) { return entry.object() == overlayCamera.get(); });
  stacked ? stageCamera->RemoveFromStack(*overlayCamera) : stageCamera->AddToStack(overlayCamera);
}

void Stage3DTest::SwitchResolution() { ChangeResolution(ratio_ == 1 ? 0.5f : 1); }

void Stage3DTest::ChangeResolution(float ratio) {
  ratio_ = ratio;
  // A 1920x1080 screen gives 960x540 at ratio 1 and 480x270 at 0.5.
  const Vec2 size = glm::floor(Screen::size() * 0.5f * ratio);
  boothUsers_.clear();
  const TemporaryTexture texture(static_cast<int>(size.x), static_cast<int>(size.y));
  for (const Ref<Camera>& camera : boothCameras) {
    boothUsers_.push_back(texture);
    camera->targetTexture = texture.get();
  }
  for (const Ref<RawImage>& image : boothImages) image->texture = texture.get();
}
