#pragma once

#include "core/prelude.h"

namespace TAVRO::SceneBattle::UI {
class BattleSkillGaugeUI;
}

namespace TAVRO::SceneBattle::Character {

class CharacterControl;

/// A field's record of one position: the dancer and its skill gauge, which it fills each frame,
/// marks full and, under an automatic-skill effect, fires.
struct CharacterUI {
  void Init(int charaNo, bool isPlayer);
  void SetTurnFunc(Func<int> func);
  void Update();

  int charaNo = -1;
  bool isPlayer = true;
  bool skillFulled = false;
  Ref<CharacterControl> CharaUI;
  Ref<UI::BattleSkillGaugeUI> GaugeUI;

 private:
  void WhileFull(float ratio);
};

}  // namespace TAVRO::SceneBattle::Character
