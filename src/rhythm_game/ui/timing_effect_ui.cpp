#include "rhythm_game/ui/timing_effect_ui.h"

#include "engine/anim/animation.h"
#include "engine/anim/particle_system.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/shadow.h"
#include "engine/ui/text/text.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(TimingEffectUI)
COMPONENT(TextEffectUI)

namespace {

// As EffectUIManager::TextEffectType.
constexpr int kDamage = 0;
constexpr int kScore = 1;
constexpr int kHP = 2;

}  // namespace

void TimingEffectUI::Init(bool isFinish, bool isMultiTap, bool sparks) {
  // Enabled, the sparks burst as the mark shows.
  particle->SetEnabled(sparks);
  gameObject()->SetActive(true);
  if (animationHitNormal && animationHitFinish) {
    animationHitFinish->gameObject()->SetActive(isFinish);
    animationHitNormal->gameObject()->SetActive(!isFinish);
    (isFinish ? animationHitFinish : animationHitNormal)->Play();
  }
  if (animationMultiHit) {
    animationMultiHit->gameObject()->SetActive(isMultiTap);
    if (isMultiTap) animationMultiHit->Play();
  }
  animationMain->Stop();
  animationMain->Play();
  isInitialized_ = true;
}

void TimingEffectUI::DrawAsCopyOf(const OptionalRef<TimingEffectUI>& other) {
  const std::vector<Ref<Graphic>>& own = Graphics();
  static const std::vector<Ref<Graphic>> kNone;
  const std::vector<Ref<Graphic>>& others = other ? other->Graphics() : kNone;
  // The same template gives the same graphics in the same order.
  const bool paired = others.size() == own.size();
  for (size_t i = 0; i < own.size(); ++i) {
    const bool random = static_cast<bool>(own[i].As<ParticleSystem>());
    own[i]->DrawAsCopyOf(paired && !random ? others[i] : nullptr);
  }
}

const std::vector<Ref<Graphic>>& TimingEffectUI::Graphics() {
  if (!graphics_) graphics_ = GetComponentsInChildren<Graphic>(true);
  return *graphics_;
}

bool TimingEffectUI::SparksAlive() const {
  return particle->isActiveAndEnabled() && particle->IsAlive(false);
}

void TimingEffectUI::Hide() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
  isInitialized_ = false;
}

void TimingEffectUI::LateUpdate() {
  if (isInitialized_ && !animationMain->isPlaying()) Hide();
}

void TextEffectUI::Init(int value, int type) {
  switch (type) {
    case kDamage:
      Init(fmt::format("-{}", value));
      break;
    case kScore:
    case kHP:
      Init(fmt::format("+{}", value));
      break;
    default:
      Init(std::string());
      break;
  }
}

void TextEffectUI::Init(const std::string& str) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  for (const Ref<Text>& text : textNumber) {
    if (text->text != str) text->text = str;
  }
  animationMain->Stop();
  animationMain->Play();
  isInitialized_ = true;
}

void TextEffectUI::Update() {
  if (isInitialized_ && !animationMain->isPlaying()) isInitialized_ = false;
}

}  // namespace TAVRO::RhythmGame::UI
