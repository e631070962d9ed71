#include "rhythm_game/effects/effect_ui_manager.h"

#include <charconv>

#include "engine/render/texture.h"
#include "rhythm_game/ui/combo_counter_ui.h"
#include "rhythm_game/ui/dir_text_ui.h"

namespace TAVRO::RhythmGame {

COMPONENT(EffectUIManager)

namespace {

constexpr int kLevelShort = 1;
constexpr int kLevelLong = 2;

int CodeNumber(const std::string& code) {
  int number = 0;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
  return error == std::errc() && end == code.data() + code.size() ? number : 0;
}

}  // namespace

Ref<EffectUIManager>& EffectUIManager::instance() {
  static Ref<EffectUIManager> current;
  return current;
}

void EffectUIManager::Awake() {
  if (!instance()) instance() = this;
}

void EffectUIManager::OnDestroy() {
  if (instance().get() == this) instance() = nullptr;
}

void EffectUIManager::Initialize() { DisableFinishGameTexts(); }

void EffectUIManager::PlayStartGameAnimation(Action<> onEnd) {
  if (!dirTextStart) {
    if (onEnd) onEnd();
    return;
  }
  dirTextStart->gameObject()->SetActive(true);
  dirTextStart->PlayAnimation(std::move(onEnd));
}

void EffectUIManager::PlayFinishGameAnimation(Main::GameEndStatus status, Action<> onEnd) {
  Ref<UI::DirTextUI> banner;
  switch (status) {
    case Main::GameEndStatus::Normal:
      banner = dirTextFinish;
      break;
    case Main::GameEndStatus::FullCombo:
      banner = dirTextComboFinish;
      break;
    case Main::GameEndStatus::FullPerfect:
      banner = dirTextPerfectFinish;
      break;
  }
  if (!banner) return;
  banner->gameObject()->SetActive(true);
  banner->PlayAnimation(std::move(onEnd));
}

void EffectUIManager::DisableFinishGameTexts() {
  for (const Ref<UI::DirTextUI>& banner : {dirTextFinish, dirTextComboFinish, dirTextPerfectFinish})
    banner->gameObject()->SetActive(false);
}

void EffectUIManager::SetComboCounter(int count) {
  if (count > 1) {
    comboCounter->SetCount(count, count < BorderComboLv2 ? kLevelShort : kLevelLong);
  } else {
    comboCounter->FadeOut();
  }
}

Ref<Texture> EffectUIManager::GetTestSkillCutInTexture(const std::string& code, bool isVip) const {
  if (isVip) {
    return testVipCharaSkillCutInTexture.empty()
               ? nullptr
               : Resources::Load<Texture>(testVipCharaSkillCutInTexture);
  }
  const int number = CodeNumber(code);
  for (const int art : {0, 1}) {
    const std::string path = fmt::format("{}/Cutin_{}_{}", testSkillCutInTextures, number, art);
    if (Resources::Exists<Texture>(path)) return Resources::Load<Texture>(path);
  }
  return nullptr;
}

}  // namespace TAVRO::RhythmGame
