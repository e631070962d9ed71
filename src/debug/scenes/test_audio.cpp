#include "debug/scenes/test_audio.h"

#if TAVRO_DEVELOPER_SCENES

#include <numbers>

#include "content/sound/sound_manager.h"
#include "engine/audio/audio_source.h"

namespace {

/// The music channel's name for the scene's own clip, which comes with the scene, not a bundle.
constexpr const char* kMusicId = "bgm";

}  // namespace

COMPONENT(Test_Audio)

void Test_Audio::Start() {
  Sound::Manager::PlayBGM(kMusicId, clip, Sound::BgmFadeType::CutInOut, 0, true);
  for (int i = 0; i < kBands; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kBands;
    const Ref<GameObject> box = Instantiate(cube, transform());
    box->SetActive(true);
    const Ref<Transform> place = box->transform();
    place->SetLocalPosition({kRadius * std::sin(angle), 0, kRadius * std::cos(angle)});
    // Its depth points away from the middle.
    place->SetLocalEulerAngles({0, angle * 180 / std::numbers::pi_v<float>, 0});
    boxes.push_back(place);
  }
}

void Test_Audio::Update() {
  const Ref<AudioSource> music = Sound::Manager::CurrentBgmSource();
  if (!music || !music->isPlaying()) return;
  music->GetSpectrumData(spectrum, 0, window);
  for (int i = 0; i < kBands; ++i) {
    if (const Ref<Transform>& box = boxes[static_cast<size_t>(i)])
      box->localScale.z = spectrum[static_cast<size_t>(i)] * kDepthPerLevel;
  }
}

#endif  // TAVRO_DEVELOPER_SCENES
