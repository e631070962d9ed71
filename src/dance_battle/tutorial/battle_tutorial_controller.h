#pragma once

#include "core/behaviour/behaviour_base.h"

namespace TAVRO::Tutorial {
class Filter;
class Message;
class Arrow;
}  // namespace TAVRO::Tutorial

namespace TAVRO::SceneBattle {

class BattleTimer;

/// The guided first battle of the first run: the score and the clock are shown before the clock
/// first runs, the tutorial character's skill when it is first ready, and a word after it. Until
/// that skill lesson, the player's skills are refused.
class BattleTutorialController : public BehaviourBase {
 public:
  static Ref<BattleTutorialController> instance();

  void Init();
  bool IsCanSkill(int charaNo) const;
  void SetTimer(Ref<BattleTimer> battleTimer) { timer = std::move(battleTimer); }
  void SetScoreGaugeRect(Ref<Transform> rect, Ref<Transform> arrowRect, Ref<Transform> lineRect,
                         Ref<Transform> lineTweenRect, Ref<Transform> tweenRect,
                         Ref<Transform> rect_enemy);
  void SetTimerRect(Ref<Transform> rect) { timerRect = std::move(rect); }
  void SetCharaAnimAction(Action<> animStop, Action<> animResume);
  void SetCharaRect(Ref<Transform> rect, int charaNo);
  /// Before the clock first runs.
  Step StartStepProc();
  /// The tutorial character's skill is ready; the first call starts the skill lesson.
  void SkillGaugeStep();
  /// After a skill has closed; only the first one in the guided battle has words.
  Step SkillEndStepProc();

  bool IsTutorial = false;
  bool isEndSkillGaugeStep = false;
  bool isEndSkillEndStep = false;
  bool isPlaySkillEndStep = false;
  int skillCharaNo = -1;
  bool isWaitTap = false;

 private:
  Step SkillGaugeStepProc();
  Step Say(Ref<Tutorial::Message> message, std::string key, bool isSpecial = false);
  Step TapAnywhere(Ref<Tutorial::Filter> filter);
  void ShowTween(const Ref<Transform>& rect, bool shown);
  void StopClock();
  void StartClock();

  Ref<Transform> scoreGaugeArrowRect;
  Ref<Transform> scoreGaugeRect;
  Ref<Transform> scoreGaugeRect_enemy;
  Ref<Transform> scoreGaugeLineRect;
  Ref<Transform> scoreGaugeLineTweenRect;
  Ref<Transform> scoreGaugeTweenRect;
  Ref<Transform> timerRect;
  Ref<Transform> charaRect;
  Ref<BattleTimer> timer;
  Action<> StopChara;
  Action<> resumeChara;
};

}  // namespace TAVRO::SceneBattle
