#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"
#include "debug/developer_scenes.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/spectrum.h"

/// A developers' scene that plays a piece of music and shows its spectrum as a ring of boxes,
/// each as deep as its band is loud.
class Test_Audio : public Component {
 public:
  static constexpr int kBands = 128;
  static constexpr float kRadius = 5;
  static constexpr float kDepthPerLevel = 20;

  const std::vector<Ref<Transform>>& Boxes() const { return boxes; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<AudioClip> clip;
  Ref<GameObject> cube;
  FFTWindow window = FFTWindow::Rectangular;
  FIELDS(Test_Audio, clip, cube, window)

  std::vector<Ref<Transform>> boxes;
  std::array<float, kBands> spectrum{};
};
