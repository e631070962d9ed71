#include "rhythm_game/ui/timing_effect_ui.h"

#include "engine/anim/animation.h"
#include "engine/anim/particle_system.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/tree_copy.h"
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

void TimingEffectUI::Init(bool isFinish, bool isMultiTap, bool sparks,
                          const OptionalRef<TimingEffectUI>& first) {
  ReleaseStandIns();
  StandAlone();
  isFinish_ = isFinish;
  isMultiTap_ = isMultiTap;
  // Enabled, the sparks burst as the mark shows.
  particle->SetEnabled(sparks);
  const bool standsIn = first && CanStandInFor(*first);
  // A stand-in shows none of its parts, so that showing it wakes only the mark itself; its clips
  // play all the same, held where they begin with the first's.
  ShowParts(!standsIn);
  // Nor is it updated: it ends with the first.
  SetEnabled(!standsIn);
  gameObject()->SetActive(true);
  if (animationHitNormal && animationHitFinish)
    (isFinish ? animationHitFinish : animationHitNormal)->Play();
  if (animationMultiHit && isMultiTap) animationMultiHit->Play();
  animationMain->Stop();
  animationMain->Play();
  isInitialized_ = true;
  if (standsIn) {
    for (const Ref<Graphic>& graphic : Graphics()) graphic->DrawAsCopyOf(nullptr);
    Copy().DrawAsCopyOf(&first->Copy());
    first_ = first;
    first->standIns_.emplace_back(this);
  } else {
    DrawAsCopyOf(first);
  }
}

void TimingEffectUI::Prepare() {
  // Binding a clip to the parts it poses may add to them what it fades: each look's clips are
  // bound here, the last as the plainest look leaves them.
  Init(true, true, false);
  Init(false, false, false);
  // Marks started together stand in for one another through their tree copies; added during a
  // dense play, each was a component made in the frame of its mark's first judgement. With no
  // original, a copy draws its tree as itself.
  Copy();
  // The word is shaped and laid out once, as its first drawing would: a mark keeps its layout
  // while its text, style and box stay as they are.
  for (const Ref<Graphic>& graphic : Graphics()) {
    if (const Ref<Text> text = graphic.As<Text>()) text->layout();
  }
  Hide();
}

void TimingEffectUI::ShowParts(bool shown) {
  if (animationHitNormal && animationHitFinish) {
    animationHitFinish->gameObject()->SetActive(shown && isFinish_);
    animationHitNormal->gameObject()->SetActive(shown && !isFinish_);
  }
  if (animationMultiHit) animationMultiHit->gameObject()->SetActive(shown && isMultiTap_);
  particle->gameObject()->SetActive(shown);
  animationMain->gameObject()->SetActive(shown);
}

void TimingEffectUI::DrawAsCopyOf(const OptionalRef<TimingEffectUI>& other) {
  StandAlone();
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

bool TimingEffectUI::CanStandInFor(TimingEffectUI& other) {
  // Sparks are random, and copying a tree copies the sparks in it.
  if (&other == this || other.first_ || particle->enabled() || other.particle->enabled())
    return false;
  const Ref<Transform> mine = transform(), theirs = other.transform();
  return mine->parent() == theirs->parent() && mine->rect() == theirs->rect() &&
         mine->localToWorldMatrix() == theirs->localToWorldMatrix();
}

std::array<Animation*, 4> TimingEffectUI::ClipPlayers() const {
  return {animationMain.get(), animationHitNormal.get(), animationHitFinish.get(),
          animationMultiHit.get()};
}

TreeCopy& TimingEffectUI::Copy() {
  if (!copy_) copy_ = gameObject()->GetOrAddComponent<TreeCopy>();
  return *copy_;
}

void TimingEffectUI::StandAlone() {
  if (!first_) return;
  const std::array<Animation*, 4> own = ClipPlayers(), firsts = first_->ClipPlayers();
  ShowParts(true);
  SetEnabled(true);
  for (size_t i = 0; i < own.size(); ++i) {
    if (!own[i] || !firsts[i]) continue;
    const std::vector<Ref<AnimationState>>& mine = own[i]->states();
    const std::vector<Ref<AnimationState>>& theirs = firsts[i]->states();
    // A clip the first has finished leaves it as it last posed it: at the clip's end.
    for (size_t state = 0; state < mine.size() && state < theirs.size(); ++state) {
      if (mine[state]->enabled)
        mine[state]->time = theirs[state]->enabled ? theirs[state]->time : mine[state]->length();
    }
    own[i]->Sample();
    for (size_t state = 0; state < mine.size() && state < theirs.size(); ++state) {
      if (mine[state]->enabled && !theirs[state]->enabled) own[i]->Stop(mine[state]->name);
    }
  }
  LeaveFirst();
}

void TimingEffectUI::LeaveFirst() {
  if (!first_) return;
  copy_->DrawAsCopyOf({});
  first_ = nullptr;
}

void TimingEffectUI::ReleaseStandIns() {
  const bool ended = !animationMain->isPlaying();
  for (const Ref<TimingEffectUI>& standIn : std::exchange(standIns_, {})) {
    if (!standIn || standIn->first_.get() != this) continue;
    if (ended) {
      standIn->Hide();
    } else {
      standIn->StandAlone();
    }
  }
}

const std::vector<Ref<Graphic>>& TimingEffectUI::Graphics() {
  if (!graphics_) graphics_ = GetComponentsInChildren<Graphic>(true);
  return *graphics_;
}

bool TimingEffectUI::SparksAlive() const {
  return particle->isActiveAndEnabled() && particle->IsAlive(false);
}

float TimingEffectUI::ShowSeconds() const {
  const Ref<AnimationState> word = animationMain->DefaultState();
  return word ? word->length() : 0;
}

void TimingEffectUI::Hide() {
  ReleaseStandIns();
  if (first_) {
    // Its parts were never shown, so nothing stopped its clips.
    for (Animation* clips : ClipPlayers()) {
      if (clips) clips->Stop();
    }
    LeaveFirst();
  }
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
  isInitialized_ = false;
}

void TimingEffectUI::OnDestroy() {
  // A mark and its stand-ins hold each other.
  first_ = nullptr;
  standIns_.clear();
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
