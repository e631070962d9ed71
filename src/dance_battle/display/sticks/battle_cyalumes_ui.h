#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle::UI {

/// One glow stick of the crowd: its own colour and sway, or the acting dancer's during a skill.
class BattleCyalumesStickUI : public UIBase {
 public:
  static constexpr int kColourCycle = 30;
  static constexpr std::array<std::string_view, 8> colorAnimName = {
      "Stick_Light_01_Blue",   "Stick_Light_02_Yellow", "Stick_Light_03_Orange",
      "Stick_Light_04_Green",  "Stick_Light_05_Pink",   "Stick_Light_06_Red",
      "Stick_Light_07_Purple", "Stick_Light_08_Rainbow"};

  /// The colour clip of a glow stick; ids past the table take the first colour.
  static std::string_view ColourOf(int id);
  void Init(int id);
  void ChangeColor(int ID);
  void SkillChange(int ID);
  void ReturnColor();

  int baseColor = 0;

  Ref<Animation> colorAnim;
  Ref<Animation> moveAnim;
  FIELDS(BattleCyalumesStickUI, colorAnim, moveAnim)

 private:
  void Move(std::string_view clip);
};

/// The crowd's glow sticks, one group of anchors per team slot that holds a glow stick; they turn
/// to the colour of the acting dancer's glow stick while its skill plays.
class BattleCyalumesUI : public UIBase {
 public:
  void Init();
  void SetCyalume(int ID, const std::vector<Ref<Transform>>& group);
  void SkillIn(int charaPos);
  void SkillOut();
  const std::vector<Ref<BattleCyalumesStickUI>>& Sticks() const { return CyalumesStickUIs; }

  int haveNum = 0;

  Ref<Animation> anim;
  std::vector<Ref<Transform>> group1;
  std::vector<Ref<Transform>> group2;
  std::vector<Ref<Transform>> group3;
  Ref<GameObject> stickPrefab;
  FIELDS(BattleCyalumesUI, anim, group1, group2, group3, stickPrefab)

 private:
  std::vector<Ref<BattleCyalumesStickUI>> CyalumesStickUIs;
};

/// The overlay that tells a meeting came of the battle.
class BattleTouchOccurredUI : public UIBase {
 public:
  bool IsAnimation() const { return anim && anim->isPlaying(); }
  void DestroySelf() { Destroy(gameObject()); }

  OptionalRef<Animation> anim;
  FIELDS(BattleTouchOccurredUI, anim)
};

}  // namespace TAVRO::SceneBattle::UI
