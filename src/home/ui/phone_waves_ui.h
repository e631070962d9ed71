#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneHome::UI {

/// The phone's signal bars, which follow the mood of the last touch visit: full after a good one,
/// one bar while no character is there, and otherwise a signal that comes and goes.
class PhoneWavesUI : public UIBase {
 public:
  NESTED_ENUM(PowerWavesState, NORMAL = 0, GOOD_MOOD = 1, NOT_CHARACTER = 2)

  void UpdateState(bool isNotCharacterSituation);
  void StateChangedProc(PowerWavesState state);
  void StopUpdateWavesIcon() { std::exchange(updateProc, {}).Stop(); }

  PowerWavesState State = PowerWavesState::NORMAL;

 protected:
  void Awake() override { UpdateState(false); }
  void OnEnable() override { StateChangedProc(State); }
  void OnDisable() override { StopUpdateWavesIcon(); }
  void OnDestroy() override;

 private:
  Step NormalStateUpdateProc();
  void ShowBars(bool second, bool third);

  OptionalRef<GameObject> waves1;
  OptionalRef<GameObject> waves2;
  OptionalRef<GameObject> waves3;
  OptionalRef<GameObject> wavesIcon;
  Coroutine updateProc;
  FIELDS(PhoneWavesUI, waves1, waves2, waves3, wavesIcon, State)
};

}  // namespace TAVRO::SceneHome::UI
