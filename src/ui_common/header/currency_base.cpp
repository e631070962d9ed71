/*
 * Keeps the header's counters in step with the item store. Once a frame Update compares the stored
 * total with the last one it took and starts a coroutine for the difference. A fall counts down
 * directly. A rise in a kind with a get clip goes through PlayGetAnimation, and the clip's event
 * then calls StartNumUp. Both directions end in CountTo, which writes the label through the kind's
 * own SetHaveNum.
 */
#include "ui_common/header/currency_base.h"

#include <algorithm>

#include "content/sound/se_player.h"
#include "data/items/item_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/anim/particle_system.h"

namespace TAVRO::Common::Header {
namespace {

// The first run hides the plus buttons of what can be bought with money.
bool IsFirstRun() {
  return Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                                   Tutorial::TutorialStep::TeamEdit2);
}

}  // namespace

COMPONENT(Billing)
COMPONENT(Virtual)
COMPONENT(ChangeItem)
COMPONENT(BattleRecovery)

void CurrencyBase::Awake() {
  for (const Ref<ParticleSystem>& particle : GetComponentsInChildren<ParticleSystem>(true))
    particles.push_back(particle->gameObject());
  if (textNumHave) defaultColor = textNumHave->color;
}

void CurrencyBase::Start() {
  // OnEnable does nothing until this is set, so the first showing happens here.
  started = true;
  ShowTotalNow();
}

void CurrencyBase::OnEnable() {
  if (started) ShowTotalNow();
}

// Puts back what an animation cut short would leave behind: the clip, the particles and the
// label's colour.
void CurrencyBase::OnDisable() {
  SetEnable(billingAnimation, false);
  for (const Ref<GameObject>& particle : particles) SetActive(particle, false);
  SetColor(textNumHave, defaultColor);
}

void CurrencyBase::ShowTotalNow() {
  // Taking the total as seen means that a change made while the counter was disabled appears
  // without animation.
  oldHaveCount = Total();
  SetHaveNum(oldHaveCount);
}

void CurrencyBase::Update() {
  // Leaving before oldHaveCount is touched lets changes add up: 100, then 80, then 130 while the
  // switch is off becomes one rise of 30 afterwards.
  if (!IsAutoUpdateOfKind()) return;
  const int total = Total();
  if (total == oldHaveCount) return;
  if (total < oldHaveCount) {
    StartCoroutine(NumDownProc(oldHaveCount, total, 1.0f, 0.5f));
  } else {
    OnRise(oldHaveCount, total);
  }
  // Taken at once, while the label is still moving; otherwise the next frame would start the same
  // count again.
  oldHaveCount = total;
}

void CurrencyBase::OnRise(int oldCount, int total) {
  StartCoroutine(NumUpProc(oldCount, total, 1.0f, 0.5f));
}

void CurrencyBase::SetHaveNum(int haveCount) { SetText(textNumHave, Format("{0:#,0}", haveCount)); }

void CurrencyBase::SetBuyListener(Action<> action, bool isOneShot) {
  SetButtonListener(buttonBuy,
                    {this,
                     [action] {
                       Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                       action();
                     }},
                    isOneShot);
}

void CurrencyBase::PlayGetAnimation(int gain) {
  if (!billingAnimation) {
    SetHaveNum(Total());
    return;
  }
  // Kept for StartNumUp, which the clip's event calls later without arguments.
  getCount = gain;
  StartCoroutine(_PlayNumUpAnimation());
}

Step CurrencyBase::_PlayNumUpAnimation() {
  const std::string clip = GetNumupClipName();
  if (clip.empty()) co_return;
  billingAnimation->SetEnabled(true);
  billingAnimation->Play(clip);
  while (billingAnimation->isPlaying()) co_await NextFrame();
  billingAnimation->SetEnabled(false);
}

void CurrencyBase::StartNumUp() {
  // The start is worked out backwards: a total of 150 after a gain of 50 counts from 100 to 150.
  const int total = Total();
  StartCoroutine(NumUpProc(total - getCount, total, 1.0f, 0.5f));
}

void CurrencyBase::OnClipEvent(const engine::ClipEvent& event) {
  if (event.call == "StartNumUp") StartNumUp();
}

std::string CurrencyBase::GetNumupClipName() const {
  const Ref<Transform> parent = transform()->parent();
  if (!parent) return "";
  const std::vector<Ref<CurrencyBase>> counters =
      parent->gameObject()->GetComponentsInChildren<CurrencyBase>();
  if (counters.empty()) return "";
  const auto found =
      std::ranges::find(counters, Ref<CurrencyBase>(const_cast<CurrencyBase*>(this)));
  // The first place and those from the fourth on share "Num_Up_R".
  switch (found - counters.begin()) {
    case 2:
      return "Num_Up_L";
    case 1:
      return "Num_Up_C";
    default:
      return "Num_Up_R";
  }
}

// The shown number moves from `oldCount` towards `nextCount` and never past it.
Step CurrencyBase::CountTo(int oldCount, int nextCount, float changeInterval, float waitTime) {
  // After the wait the value follows the elapsed share of the interval: from 100 to 200 over one
  // second, 0.25 s shows 125.
  co_await Seconds(waitTime);
  const bool up = nextCount >= oldCount;
  for (float t = 0; t <= changeInterval;) {
    t += Time::deltaTime();
    const float v = Lerp(static_cast<float>(oldCount), static_cast<float>(nextCount),
                         std::clamp(t / changeInterval, 0.0f, 1.0f));
    const bool reached =
        up ? v >= static_cast<float>(nextCount) : v <= static_cast<float>(nextCount);
    // The end value comes from the integer, because a float holds whole numbers exactly only up to
    // 16,777,216.
    SetHaveNum(reached ? nextCount : static_cast<int>(v));
    co_await NextFrame();
  }
  SetHaveNum(nextCount);
}

Step CurrencyBase::NumUpProc(int oldCount, int nextCount, float changeInterval, float waitTime) {
  return CountTo(oldCount, nextCount, changeInterval, waitTime);
}

Step CurrencyBase::NumDownProc(int oldCount, int nextCount, float changeInterval, float waitTime) {
  return CountTo(oldCount, nextCount, changeInterval, waitTime);
}

template <class Kind, int kItemType, bool kHasGetClip>
void ItemCounter<Kind, kItemType, kHasGetClip>::SetHaveNum(int haveCount) {
  // Only the label is clamped: 100,000,000 shows as 99,999,999, while Update goes on comparing the
  // real totals.
  SetText(textNumHave, Format("{0:#,0}", std::clamp(haveCount, 0, MaxVisible::DEFAULT)));
}

template <class Kind, int kItemType, bool kHasGetClip>
int ItemCounter<Kind, kItemType, kHasGetClip>::Total() const {
  return Data::ItemDataManager::TotalCountByItemType(kItemType);
}

// The member templates are defined in this source file, so each kind must be instantiated here for
// other files to link.
template class ItemCounter<Billing, 1, true>;
template class ItemCounter<Virtual, 2, true>;
template class ItemCounter<ChangeItem, 3, false>;
template class ItemCounter<BattleRecovery, 16, true>;

template <class Kind, int kItemType>
void PurchasedItemCounter<Kind, kItemType>::Awake() {
  CurrencyBase::Awake();
  if (IsFirstRun()) this->SetActive(this->buttonBuy, false);
}

template <class Kind, int kItemType>
void PurchasedItemCounter<Kind, kItemType>::SetButtonVisible(bool flag) {
  // Hiding works at any time; showing is refused during the first run.
  this->SetActive(this->buttonBuy, flag && !IsFirstRun());
}

template <class Kind, int kItemType>
void PurchasedItemCounter<Kind, kItemType>::OnEnable() {
  // The switch belongs to the whole kind, so enabling one counter also ends a hold that a flow had
  // placed on the others.
  this->SetIsAutoUpdate(true);
  CurrencyBase::OnEnable();
}

template class PurchasedItemCounter<Billing, 1>;
template class PurchasedItemCounter<BattleRecovery, 16>;

// Replaces the sum by item type for both the label and the comparison in Update.
int Billing::Total() const { return Data::ItemDataManager::NoctaCardTotalCount(); }

void ChangeItem::OnEnable() {
  SetIsAutoUpdate(true);
  CurrencyBase::OnEnable();
}

}  // namespace TAVRO::Common::Header
