/*
 * Connects a panel's toggles and sliders to the rendering of the loaded scenes. AwakeChild binds
 * the toggles and both resolution sliders; Run then shows the current quality, lip sync and
 * overall resolution, waits, and collects the scene objects into lists. The toggle handlers walk
 * those lists, so objects created after the collection are not affected. Moving either resolution
 * slider also tells the registered actions the current share.
 */
#include "debug/scenes/graphic_option_test.h"

#if TAVRO_DEVELOPER_SCENES

#include <cmath>

#include "core/screen/screen_manager.h"
#include "core/ui/ui_base.h"
#include "engine/anim/particle_system.h"
#include "engine/model/bone_cloth.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_effect.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "room_date/chara/character_controller.h"

namespace {

using TAVRO::RoomDate::RoomDateCharacterController;

/// Every component of that kind in the loaded scenes, inactive ones too.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> found;
  for (const Ref<GameObject>& root : Scenes::AllRoots()) {
    for (const Ref<T>& each : root->GetComponentsInChildren<T>(true)) found.push_back(each);
  }
  return found;
}

// Level 2 gives "品質 (Medium)". Only 0 to 5 have names: at() throws for any other level, a negative
// one included, since the cast makes it very large.
std::string QualityText(int level) {
  return "品質 (" + std::string(GraphicOptionTest::qualityName.at(static_cast<size_t>(level))) +
         ")";
}

std::string ResolutionAllText(std::string_view label) {
  return "全体解像度（" + std::string(label) + "）";
}

}  // namespace

COMPONENT(GraphicOptionTest)

void GraphicOptionTest::AwakeChild() {
  // Takes the handler as a member pointer so that the five toggles share one binding; a toggle
  // missing from the panel is skipped.
  const auto bind = [this](const Ref<Toggle>& toggle, void (GraphicOptionTest::*change)(bool)) {
    if (toggle)
      toggle->onValueChanged.AddListener({this, [this, change](bool on) { (this->*change)(on); }});
  };
  bind(m_lightsToggle, &GraphicOptionTest::OnChangeLights);
  bind(m_postEffectsToggle, &GraphicOptionTest::OnChangePostEffects);
  bind(m_shadowsToggle, &GraphicOptionTest::OnChangeCastShadows);
  bind(m_particlesToggle, &GraphicOptionTest::OnChangeParticles);
  bind(m_physicsToggle, &GraphicOptionTest::OnChangePhysics);
  if (m_slider)
    m_slider->onValueChanged.AddListener({this, [this](float) { OnChangeResolution(); }});
  if (m_allResolutionSlider) {
    m_allResolutionSlider->onValueChanged.AddListener(
        {this, [this](float) { OnChangeResolutionAll(); }});
  }
}

void GraphicOptionTest::Start() { StartCoroutine(Run()); }

std::string_view GraphicOptionTest::RatioLabel(int step) {
  return step >= 0 && step < static_cast<int>(kRatioLabels.size())
             ? kRatioLabels[static_cast<size_t>(step)]
             : kOtherRatioLabel;
}

Step GraphicOptionTest::Run() {
  m_screenWidth = Screen::width();
  m_screenHeight = Screen::height();
  m_qualityLevel = QualitySettings::GetQualityLevel();
  if (m_qualitySlider) {
    m_qualitySlider->SetValue(static_cast<float>(m_qualityLevel));
    // The listener goes on only after the value is set, so showing the current level does not run
    // OnChangeQuality.
    m_qualitySlider->onValueChanged.RemoveAllListeners();
  }
  UIBase::SetText(m_qualityText, QualityText(m_qualityLevel));
  if (m_qualitySlider) {
    m_qualitySlider->onValueChanged.AddListener({this, &GraphicOptionTest::OnChangeQuality});
  }
  if (m_lipSync) {
    // The flag means forced off, so the toggle shows its opposite.
    m_lipSync->SetIsOn(!RoomDateCharacterController::isLipForceOff());
    m_lipSync->onValueChanged.AddListener({this, &GraphicOptionTest::OnChangeLipSync});
  }
  const float ratio = ScreenManager::BaseResolutionRatio();
  std::string_view label = kOtherRatioLabel;
  for (size_t step = 0; step < kRatios.size(); ++step) {
    // The comparison is exact: 0.7f selects step 1 and its label, while a ratio outside the table
    // leaves the slider where it was and keeps the other label.
    if (ratio != kRatios[step]) continue;
    if (m_allResolutionSlider) m_allResolutionSlider->SetValue(static_cast<float>(step));
    label = kRatioLabels[step];
  }
  UIBase::SetText(m_allResolutionText, ResolutionAllText(label));
  // Until this wait ends the object lists are empty, and the toggles bound in AwakeChild have
  // nothing to change.
  co_await Seconds(kFindDelaySeconds);
  FindSceneObjects();
}

void GraphicOptionTest::FindSceneObjects() {
  m_lights = FindAll<Light>();
  m_lightProbes = FindAll<LightProbeGroup>();
  m_volumes = FindAll<Volume>();
  m_renderer = FindAll<MeshRenderer>();
  m_particles = FindAll<ParticleSystem>();
  m_physics = FindAll<BoneCloth>();
}

// Switches the light probe groups only; the Light components are changed by the shadow toggle.
void GraphicOptionTest::OnChangeLights(bool on) {
  for (const Ref<LightProbeGroup>& probe : m_lightProbes) {
    if (probe) probe->SetEnabled(on);
  }
}

void GraphicOptionTest::OnChangePostEffects(bool on) {
  for (const Ref<Volume>& volume : m_volumes) {
    if (volume) volume->SetEnabled(on);
  }
}

// The earlier kind of shadow is not remembered: on gives every collected light soft shadows,
// whatever it had before.
void GraphicOptionTest::OnChangeCastShadows(bool on) {
  for (const Ref<Light>& light : m_lights) {
    if (light) light->shadows = on ? LightShadows::Soft : LightShadows::None;
  }
  for (const Ref<MeshRenderer>& renderer : m_renderer) {
    if (renderer) renderer->receiveShadows = on;
  }
}

void GraphicOptionTest::OnChangeParticles(bool on) {
  for (const Ref<ParticleSystem>& particles : m_particles) {
    // The whole game object is switched, so its other components and its children stop and return
    // with the particles.
    if (particles) particles->gameObject()->SetActive(on);
  }
}

void GraphicOptionTest::OnChangePhysics(bool on) {
  for (const Ref<BoneCloth>& cloth : m_physics) {
    if (cloth) cloth->SetEnabled(on);
  }
}

void GraphicOptionTest::OnChangeResolutionAll() {
  // A missing slider counts as step 0, full resolution; step 2 gives a ratio of 0.5.
  const int step = m_allResolutionSlider ? static_cast<int>(m_allResolutionSlider->value()) : 0;
  const bool known = step >= 0 && step < static_cast<int>(kRatios.size());
  ScreenManager::ChangeResolution(known ? kRatios[static_cast<size_t>(step)] : kRatios[0]);
  UIBase::SetText(m_allResolutionText, ResolutionAllText(RatioLabel(step)));
  OnChangeResolution();
}

void GraphicOptionTest::OnChangeResolution() {
  // Slider value 3 gives a share of 0.7; without a slider the share is 1.
  const float share = 1 - kResolutionStep * (m_slider ? m_slider->value() : 0);
  // The loop runs over a copy, so an action may add or remove entries while it is being called.
  for (const Action<float>& action : std::vector(m_onChangeOption)) action(share);
}

void GraphicOptionTest::OnChangeQuality(float value) {
  // Rounds up to a whole level, so 2.3 selects 3. The text is built before the level is applied,
  // so a level without a name throws before the quality changes.
  const int level = static_cast<int>(std::ceil(value));
  UIBase::SetText(m_qualityText, QualityText(level));
  QualitySettings::SetQualityLevel(level);
  m_qualityLevel = level;
}

void GraphicOptionTest::OnChangeLipSync(bool on) {
  RoomDateCharacterController::isLipForceOff() = !on;
}

void GraphicOptionTest::AddChangeOptionEvent(Action<float> action) {
  m_onChangeOption.push_back(std::move(action));
}

void GraphicOptionTest::RemoveChangeOptionEvent(const Action<float>& action) {
  // Removes every equal entry, so one call undoes repeated additions of the same action.
  std::erase(m_onChangeOption, action);
}

#endif  // TAVRO_DEVELOPER_SCENES
