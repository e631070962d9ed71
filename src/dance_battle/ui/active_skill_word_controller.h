#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle {

namespace UI {

/// A speech balloon with the line a character says as it uses its skill.
class BattleActiveSkillWordUI : public UIBase {
 public:
  void Initialize(std::string skill_txt, bool IsPlayer, int charaIconId);
  Step PlaySkillIn();
  /// A counter's balloon sits with the other side's words, with the look of the speaker's side.
  Step PlayReceivedCounter();
  Step PlaySkillOut();
  Step PlayAnimation(std::string clipName);
  bool IsPlayingAnimation();
  void DestroySelf() { Destroy(gameObject()); }

  std::string skillIOutClipName = "Wid_Serif_Out";
  std::string counterPlayerClipName = "Wid_Serif_Counter_Player";
  std::string counterEnemyClipName = "Wid_Serif_Counter_Enemy";
  bool isPlayer = true;

 private:
  OptionalRef<Animation> anim;
  Ref<Text> serifLbl;
  Ref<RawImage> image;
  FIELDS(BattleActiveSkillWordUI, anim, serifLbl, image, skillIOutClipName, counterPlayerClipName,
         counterEnemyClipName)
};

}  // namespace UI

/// One side's skill words: its own lines in its slots, and the other side's counters in its
/// counter slots.
class ActiveSkillWordController : public BehaviourBase {
 public:
  void Initialize();
  void PlayActiveSkillWordIn(std::string serif_txt, int charaIconId);
  void PlayCounterSkillWordIn(std::string serif_txt, int charaIconId);
  /// Sends every balloon of both lists off, then calls `exit_evt` with true.
  Step SkillWordsOut(Action<bool> exit_evt);

  bool isPlayer = true;

 private:
  Ref<UI::BattleActiveSkillWordUI> Make(bool playerLook, const Ref<GameObject>& slot,
                                        std::string serif_txt, int charaIconId);

  std::vector<Ref<GameObject>> posObjs;
  std::vector<Ref<GameObject>> counterPosObjs;
  OptionalRef<Animation> anim;
  Ref<GameObject> playerWord;
  Ref<GameObject> enemyWord;
  FIELDS(ActiveSkillWordController, posObjs, counterPosObjs, anim, playerWord, enemyWord, isPlayer)

  std::vector<Ref<UI::BattleActiveSkillWordUI>> wordUIs;
  std::vector<Ref<UI::BattleActiveSkillWordUI>> counterUIs;
};

}  // namespace TAVRO::SceneBattle
