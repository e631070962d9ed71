/*
 * Turns the touch visit's result and the character's absence into one of three states, and shows
 * the bars for it. Two states set the bars once, while NORMAL runs a coroutine that redraws them
 * at random intervals. State outlives a disable, so OnEnable can start the same display again.
 */
#include "home/ui/phone_waves_ui.h"

#include "core/app/play_parameter.h"
#include "engine/base/random.h"

namespace TAVRO::SceneHome::UI {
namespace {

using ReActionSystem::InputTableType;

/// The second bar shows on about half of the changes.
constexpr int kSecondBarChances = 100;
// A draw of 49 still hides the second bar; 50 shows it.
constexpr int kSecondBarAbove = 49;
constexpr float kShortestHoldSeconds = 0.3f;
constexpr float kLongestHoldSeconds = 2.0f;

}  // namespace

COMPONENT(PhoneWavesUI)

void PhoneWavesUI::OnDestroy() {
  StopUpdateWavesIcon();
  UIBase::OnDestroy();
}

void PhoneWavesUI::UpdateState(bool isNotCharacterSituation) {
  // Only a result strictly above NORMAL counts as good, and an absent character takes precedence
  // over it.
  const bool goodMood =
      ToInt(PlayParameter::PlayParameter::SkinshipResult()) > ToInt(InputTableType::NORMAL);
  StateChangedProc(isNotCharacterSituation ? PowerWavesState::NOT_CHARACTER
                   : goodMood              ? PowerWavesState::GOOD_MOOD
                                           : PowerWavesState::NORMAL);
}

void PhoneWavesUI::StateChangedProc(PowerWavesState state) {
  State = state;
  // Stopped before the new bars are set; a loop left running would soon overwrite them.
  StopUpdateWavesIcon();
  switch (state) {
    case PowerWavesState::NOT_CHARACTER:
      ShowBars(false, false);
      break;
    case PowerWavesState::GOOD_MOOD:
      ShowBars(true, true);
      break;
    case PowerWavesState::NORMAL:
      // A hidden widget starts nothing: it starts its bars again when it is shown.
      updateProc = StartCoroutine(NormalStateUpdateProc());
      break;
  }
}

void PhoneWavesUI::ShowBars(bool second, bool third) {
  SetActive(waves1, true);
  SetActive(waves2, second);
  SetActive(waves3, third);
}

Step PhoneWavesUI::NormalStateUpdateProc() {
  while (true) {
    ShowBars(Random::Range(0, kSecondBarChances) > kSecondBarAbove, false);
    co_await Seconds(Random::Range(kShortestHoldSeconds, kLongestHoldSeconds));
  }
}

}  // namespace TAVRO::SceneHome::UI
