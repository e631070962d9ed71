#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/render/render_texture_pool.h"

namespace engine {
class Camera;
class Light;
class RawImage;
}  // namespace engine
class ButtonExtention;

/// A developer scene of simple shapes under a perspective camera. Four booth cameras draw the
/// quarters of one pooled texture, which four pictures of the canvas show again; an overlay
/// camera adds a marker to the stage camera's picture; buttons switch the sun, the overlay and
/// the booths' resolution.
class Stage3DTest : public Component {
 public:
  /// The booths' viewports, as a four-way call lays them out.
  static constexpr Rect kQuarters[] = {
      {0, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}};

  void SwitchSun();
  void SwitchOverlay();
  /// Remakes the shared texture at `ratio` of half the screen's size.
  void ChangeResolution(float ratio);
  /// Empty before the scene wakes.
  Ref<RenderTexture> boothTexture() const;

  Ref<Camera> stageCamera;
  Ref<Camera> overlayCamera;
  std::vector<Ref<Camera>> boothCameras;
  std::vector<Ref<RawImage>> boothImages;
  Ref<Light> sun;
  Ref<ButtonExtention> sunButton;
  Ref<ButtonExtention> overlayButton;
  Ref<ButtonExtention> resolutionButton;
  FIELDS(Stage3DTest, stageCamera, overlayCamera, boothCameras, boothImages, sun, sunButton,
         overlayButton, resolutionButton)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SwitchResolution();

  /// One for each booth camera, each counting as a user of the one texture.
  std::vector<TemporaryTexture> boothUsers_;
  float ratio_ = 1;
};
