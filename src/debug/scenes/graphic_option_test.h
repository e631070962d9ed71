#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/behaviour/singleton_base.h"
#include "debug/developer_scenes.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {
class BoneCloth;
class Light;
class LightProbeGroup;
class MeshRenderer;
class ParticleSystem;
class Volume;
}  // namespace engine

/// A developers' panel over a 3D scene: it switches lights, post effects, shadows, particles and
/// cloth on and off, and changes the quality level, the render resolution and the date
/// characters' lip sync.
class GraphicOptionTest : public SingletonBase<GraphicOptionTest> {
 public:
  static constexpr std::array<std::string_view, 6> qualityName = {"Very Low", "Low",       "Medium",
                                                                  "High",     "Very High", "Ultra"};
  /// The render scales of the overall resolution slider's steps, and their labels.
  static constexpr std::array<float, 3> kRatios = {1.0f, 0.7f, 0.5f};
  static constexpr std::array<std::string_view, 3> kRatioLabels = {"高", "中", "低"};
  static constexpr std::string_view kOtherRatioLabel = "中";
  static constexpr float kFindDelaySeconds = 0.5f;
  /// Each step of the resolution slider takes a tenth off.
  static constexpr float kResolutionStep = 0.1f;

  void OnChangeLights(bool on);
  void OnChangePostEffects(bool on);
  void OnChangeCastShadows(bool on);
  void OnChangeParticles(bool on);
  void OnChangePhysics(bool on);
  void OnChangeResolutionAll();
  void OnChangeResolution();
  void OnChangeQuality(float value);
  void OnChangeLipSync(bool on);

  /// Actions told the resolution share, 1 less a tenth for each step of the slider.
  void AddChangeOptionEvent(Action<float> action);
  void RemoveChangeOptionEvent(const Action<float>& action);

 protected:
  void AwakeChild() override;
  void Start() override;

 private:
  Step Run();
  void FindSceneObjects();
  /// The label of an overall resolution step; `other` for a value off the steps.
  static std::string_view RatioLabel(int step);

  OptionalRef<Slider> m_slider;
  OptionalRef<Text> m_resolutionText;
  OptionalRef<Slider> m_qualitySlider;
  OptionalRef<Text> m_qualityText;
  OptionalRef<Slider> m_allResolutionSlider;
  OptionalRef<Text> m_allResolutionText;
  OptionalRef<Toggle> m_lipSync;
  OptionalRef<Toggle> m_lightsToggle;
  OptionalRef<Toggle> m_postEffectsToggle;
  OptionalRef<Toggle> m_shadowsToggle;
  OptionalRef<Toggle> m_particlesToggle;
  OptionalRef<Toggle> m_physicsToggle;
  FIELDS(GraphicOptionTest, m_slider, m_resolutionText, m_qualitySlider, m_qualityText,
         m_allResolutionSlider, m_allResolutionText, m_lipSync, m_lightsToggle, m_postEffectsToggle,
         m_shadowsToggle, m_particlesToggle, m_physicsToggle)

  std::vector<Ref<Light>> m_lights;
  std::vector<Ref<LightProbeGroup>> m_lightProbes;
  std::vector<Ref<Volume>> m_volumes;
  std::vector<Ref<MeshRenderer>> m_renderer;
  std::vector<Ref<ParticleSystem>> m_particles;
  std::vector<Ref<BoneCloth>> m_physics;
  std::vector<Action<float>> m_onChangeOption;
  int m_screenHeight = 0;
  int m_screenWidth = 0;
  int m_qualityLevel = 0;
};
