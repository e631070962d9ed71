#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/ui/graphics/canvas.h"
#include "weekly_quest/game/minigame_data.h"

namespace OrbisUtil::Animation {
class AnimationEventFunc;
}
namespace UI {
class TextButton;
}

namespace TAVRO::SceneWeekQuest::Game {

class CircleRoot;
class CircleSpellObj;
class CountdownObj;
class HpObj;
class MinigameResult;
class SheepObj;
class SpellCount;
class SpellText;
class TimerObj;
namespace Sequence {
class MinigameSeqManager;
}

/// The spell-tracing game of one weekly quest: an order of spells to touch, or slide through, on
/// the magic circles in turn within ten seconds, three orders a game. A wrong circle or a
/// time-out costs a life. Its flow is the state machine; this holds the pieces it drives.
class MinigameMain : public UIBase {
 public:
  NESTED_ENUM(TouchState, None = 0, Success = 1, Failure = 2)

  /// The game ended with a result / the player retired. Set after Init.
  Action<> OnSuccess;
  Action<> OnFailure;

  void Init(Network::DifficultyType difficultyType, Shared<MinigameData::WeekQuestRow> weekQuest);

  void InitGame();
  void InitChallenge();
  Step PlayStart();
  TouchState CheckTouchSpell();
  Step SuccessOrder();
  Step FailuerOrder(bool bTimeout);
  bool NextChallenge();
  Step PlayEnd();
  Step Resume();
  void PlayCountFrame();
  void ResetAnimator();
  void SetTimer();
  void SetSpellCount();
  void SetPauseButtonEnable(bool flag);
  void SetBackButton();
  void RemoveBackButton();
  void OnBack();

  MinigameData& Data() { return *data; }
  bool HasData() const { return static_cast<bool>(data); }
  Ref<GameObject> PauseDialogPrefab() const { return pauseDialogPrefab; }
  Ref<Animator> StateAnimator() const { return animator; }
  const std::vector<Ref<CircleSpellObj>>& Circles() const { return circleSpells; }
  const std::vector<Ref<SpellText>>& OrderRow() const { return spellTexts; }
  const std::vector<Ref<HpObj>>& Lives() const { return hpObjs; }
  const std::vector<Ref<CircleRoot>>& Layouts() const { return circleRoots; }
  /// The circle showing that spell among those shown; none when no shown circle does.
  Ref<CircleSpellObj> ShownCircleOf(int spellNo) const;
  /// The scale a line effect between two circles takes: 100 for circles 436 apart.
  static float LineScale(Vec2 from, Vec2 to);
  /// Line effects of the running order still alive.
  int LiveLineEffects() const;

  static constexpr float kLineUnit = 436;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnAnimationCue(int cue);
  void CrossFade(std::string_view state);
  Step WaitSpellAnimation();
  /// The screen position of the first touch still down; none without one.
  std::optional<Vec2> TouchPosition() const;
  Vec3 ToWorld(Vec2 screen) const;
  void PlaySuccessEffect();
  Step TouchEffectLoop();
  Step FollowTouch(Ref<GameObject> effect);
  /// Destroys the copy once all its particles are gone.
  Step DestroyWhenDone(Ref<GameObject> effect);
  Ref<Transform> SlotOf(const Ref<CircleSpellObj>& circle) const;

  std::vector<Ref<Sprite>> spells;
  Ref<GameObject> pauseDialogPrefab;
  OptionalRef<Canvas> canvas;
  OptionalRef<Animator> animator;
  OptionalRef<OrbisUtil::Animation::AnimationEventFunc> animationEvent;
  OptionalRef<SheepObj> sheepObj;
  std::vector<Ref<SpellText>> spellTexts;
  OptionalRef<Transform> transSpellCursor;
  std::vector<Ref<HpObj>> hpObjs;
  OptionalRef<TimerObj> timer;
  OptionalRef<SpellCount> spellCount;
  OptionalRef<::UI::TextButton> buttonPause;
  std::vector<Ref<CircleRoot>> circleRoots;
  std::vector<Ref<CircleSpellObj>> circleSpells;
  OptionalRef<GameObject> transTouchEffect;
  OptionalRef<MinigameResult> result;
  OptionalRef<CountdownObj> countdown;
  OptionalRef<GameObject> goFxIncantationKira;
  OptionalRef<GameObject> goFxTapKira;
  OptionalRef<Sequence::MinigameSeqManager> seqManager;
  FIELDS(MinigameMain, spells, pauseDialogPrefab, canvas, animator, animationEvent, sheepObj,
         spellTexts, transSpellCursor, hpObjs, timer, spellCount, buttonPause, circleRoots,
         circleSpells, transTouchEffect, result, countdown, goFxIncantationKira, goFxTapKira,
         seqManager)

  std::unique_ptr<MinigameData> data;
  Weak<CircleSpellObj> prevTouchSpell;
  Coroutine coTouchEffect;
  std::vector<Ref<ParticleSystem>> tapKiras;
  std::vector<Ref<GameObject>> lineEffects;
  bool bPlaySeMinigameIn = false;
};

}  // namespace TAVRO::SceneWeekQuest::Game
