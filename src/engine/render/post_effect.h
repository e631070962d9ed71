#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/post_chain.h"

namespace engine {

/// Changes a whole target's picture. It runs once for each target, after the last camera that it
/// applies to, and so also acts on what the cameras before that one drew.
class PostEffect : public Component {
 public:
  /// In the order they were enabled.
  static const std::vector<PostEffect*>& Enabled();

  virtual bool AppliesTo(const Camera& camera) const = 0;
  virtual void AddRenderPasses(PostChain& chain) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// An effect of the camera on the same object.
class CameraEffect : public PostEffect {
 public:
  bool AppliesTo(const Camera& camera) const override {
    return camera.gameObject() == gameObject();
  }
};

/// Turns on the VolumeComponents of its object for every camera with `renderPostProcessing`.
/// `volume->GetComponent<T>()` finds one of them.
class Volume : public Component {
 public:
  /// Nothing applies at 0; effects that can be faded follow it up to 1.
  float weight = 1;
  /// A camera that sees one of these layers is left alone.
  LayerMask sparedLayers;
  FIELDS(Volume, weight, sparedLayers)
};

class VolumeComponent : public PostEffect {
 public:
  bool AppliesTo(const Camera& camera) const final;
  virtual bool IsActive() const { return true; }

 protected:
  /// 0 without an enabled Volume.
  float weight() const;
};

}  // namespace engine
