#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "dance_battle/system/battle_types.h"
#include "dance_battle/ui/battle_cut_in_skill_ui.h"
#include "data/cards/passive_skill_controller.h"
#include "engine/anim/animation.h"

namespace TAVRO::Modal {
class ModalCommon;
}

namespace TAVRO::SceneBattle {

class ActiveSkillWordController;
class BattleHeartRootUI;
namespace Character {
class FieldController;
}
namespace UI {
class BattleBuffUI;
class BattleCyalumesUI;
class BattleGaugeUI;
class BattlePassiveSkillUI;
class BattlePosBuffEffectUI;
class BattleScoreSkillUI;
class BattleStageUI;
class BattleStageTitleUI;
class BattleTimerUI;
class BattleTextDirectionUI;
class BattleStageAnimation;
class BattlePauseModalUI;
}  // namespace UI

/// The battle's head-up display, the one door through which the rules change what the player
/// sees: the two fields of dancers, the score pop-ups and gauges, the activation display, the
/// stage with its curtain, title and fever looks, the clock and big words, glow sticks, balloons,
/// cut-ins, hearts, buff rows and passive rows. It decides nothing of the battle.
class BattleUI : public UIBase {
 public:
  using SkillBuffIconData = PassiveSkillController::SkillBuffIconData;
  using FieldController = Character::FieldController;

  static Ref<BattleUI> instance();

  // Set-up and clock.
  void Initialize();
  void SetTimeFunc(Func<float> time, Func<bool> isMove);
  void SetTurnFunc(Func<int> turn);
  void UpdateTimer(float time);
  Ref<Transform> SafeAreaTransform() const { return safeAreaRootObj; }
  Ref<RawImage> StageCurtainTexture() const { return stageCurtainTex; }

  // Dancers.
  void PlayPlayerDance(DanceType leftPos, DanceType centerPos, DanceType rightPos);
  void PlayEnemyDance(DanceType leftPos, DanceType centerPos, DanceType rightPos);
  void PlayWait();
  void PlayWin();
  void PlayLose();
  void PlayerStop();
  void EnemyStop();
  void Resume();
  bool IsPlayingDances() const;
  void SpotLightOut();
  void SetPlayerColliderEnable(bool enable);
  void DisableCharacterSkillEffect();
  void BattleStartBoostAnim();
  void SetMemoryCardAnim();

  // Skills.
  /// Starts the skill of the player's dancer at `pos`; false when it is refused.
  bool PlaySkillIn(CharaPosition pos, Action<> finishedEvt);
  bool EnemySkillIn(CharaPosition pos, Action<> finishedEvt);
  bool IsPlayingSkill() const;
  bool SkillAvailableWithAnim() const;
  void ActiveSkillWordIn(bool isPlayer, std::string serif_txt, int charaIconId);
  void CounterSkillWordIn(bool isPlayer, std::string serif_txt, int charaIconId);
  Step SkillWordOut(bool isPlayer);
  Ref<UI::BattleCutInSkillUI> SkillCutin(UI::BattleCutInSkillUI::CutInData cutInData);
  void SkillCutinEnd();
  void CyalumeSkillIn(int charaPos);
  void CyalumeSkillEnd();
  void BossStageChangeSkillSkillIn(Action<> finishEvt);

  // Score.
  void ScoreIn(bool isPlayer, int value, ScoreGrade grade);
  void ScoreInGauge(bool isPlayer, int totalScore);
  void ScoreInGaugeForBattleCut(int totalScore);
  bool ScoreGaugeMoveEnd() const;
  void UpdateScore(bool isPlayer);
  void SendPlayerScoreGrade(bool isPlayer, ScoreGrade grade);

  // Statuses and buffs.
  void StateAnim(bool isPlayer, int charaNo, int type);
  void SetBuffIcon(Shared<SkillBuffIconData> iconData);
  void PassiveIconCreate(Shared<BuffSendData> sendData, bool isPlayer);

  // Stage, fever, end and meeting.
  /// Shows the stage of that sin: its 3D stage in front of the others under the stage parent, or
  /// in the simple display its reduced background. A stage not loaded leaves the stage as it was.
  void SetStageModel(int stageSins);
  void SetStageCurtain(int stageSins, int boss);
  void SetStageTitle(int attribute);
  /// The stage that the next stage change brings in, at the moment the curtain hides the stage.
  void SetStageAttribute(int sins);
  Step PlayStageIn(bool bBattleCut);
  Step PlayStageOut();
  Step PlayStageChange(int nextSins);
  Step FeverStart();
  void FeverEnd();
  void EndBattle();
  Step PlayTimeupAnim();
  void SetWinOrLose(bool isWin);
  void SetActiveBattleUI(bool active);
  void SetActivePlayerCharacters(bool active);
  void SetActiveEnemyCharacters(bool active);
  void SetMeetingUI(bool active);
  Ref<GameObject> CurrentStageModel() const { return currentStageModel; }

  // Pause.
  /// The pause button, the back key and the app going to the background pause the battle until
  /// the pause dialog resumes or retires it.
  void OnClick_Pause();
  void OnApplicationPause(bool pause) override;
  bool isPause = false;
  bool GetPauseButtonEnabled() const { return !pauseBtn || pauseBtn->enabled(); }
  void SetPauseButtonEnabled(bool enabled);

  // For the display's tests.
  Ref<FieldController> Field(bool isPlayer) const { return isPlayer ? playerField : enemyField; }
  Ref<UI::BattleGaugeUI> Gauge(bool isPlayer) const;
  Ref<BattleHeartRootUI> Hearts() const { return heartUI; }
  Ref<UI::BattleScoreSkillUI> ActivationDisplay() const { return ScoreSkillUI; }
  Ref<UI::BattleCyalumesUI> Cyalumes() const { return cyalumesUI; }
  Ref<UI::BattleBuffUI> BuffRow(bool isPlayer) const { return isPlayer ? buffPlayer : buffEnemy; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Ref<FieldController> FieldOf(bool isPlayer) const { return isPlayer ? playerField : enemyField; }
  /// The back key pauses once the first run is past its second team edit.
  static bool IsBackKeyPause();
  Step PauseProc();
  /// The question before a retire, one step above the pause dialog.
  Ref<Modal::ModalCommon> OpenRetireConfirmation(const Ref<UI::BattlePauseModalUI>& modal,
                                                 Action<> onNo, Action<> onYes);
  /// Starts a dialog's closing on the persistent host; the flag turns true when it has closed.
  Shared<bool> FinishOnHost(const Ref<Object>& dialog);
  void PlayDances(bool isPlayer, DanceType leftPos, DanceType centerPos, DanceType rightPos);
  bool IsSkillRefused(bool isPlayer, int position) const;
  Step ScoreInProc(bool isPlayer, int value, ScoreGrade grade);
  Step SetBuffIconProc(Shared<SkillBuffIconData> iconData);
  Step StateAnimProc(bool isPlayer, int charaNo, int state);
  /// Sleep, blackout and scarecrow hold a dancer still through a running skill.
  Step SleepLikeWhileOn(bool isPlayer, int charaNo, int state);
  void WireScores();
  void WireTutorial();

  OptionalRef<GameObject> canvas2DObj;
  OptionalRef<GameObject> bgObj;
  OptionalRef<GameObject> rootObj;
  OptionalRef<GameObject> playerCharaObj;
  OptionalRef<GameObject> enemyCharaObj;
  OptionalRef<Transform> safeAreaRootObj;
  Ref<UI::BattleTimerUI> battleTimerUI;
  Ref<Button> pauseBtn;
  Ref<GameObject> pauseModalPrefab;
  OptionalRef<FieldController> playerField;
  OptionalRef<FieldController> enemyField;
  OptionalRef<UI::BattleGaugeUI> playerGaugeUI;
  OptionalRef<UI::BattleGaugeUI> enemyGaugeUI;
  Ref<Transform> playerScorePosObj;
  Ref<Transform> enemyScorePosObj;
  Ref<GameObject> scoreNumberPrefab;
  Ref<UI::BattleScoreSkillUI> ScoreSkillUI;
  OptionalRef<ActiveSkillWordController> playerSkillWordUI;
  OptionalRef<ActiveSkillWordController> enemySkillWordUI;
  Ref<Transform> cutinSkillRoot;
  Ref<GameObject> cutinSkillPlayerPrefab;
  Ref<GameObject> cutinSkillEnemyPrefab;
  Ref<BattleHeartRootUI> heartUI;
  OptionalRef<UI::BattleStageAnimation> stageAnim;
  OptionalRef<UI::BattleStageTitleUI> stageTitleUI;
  Ref<Transform> stageParentTrans;
  OptionalRef<RawImage> stageCurtainTex;
  OptionalRef<RawImage> imageBgReduction;
  OptionalRef<Graphic> curtain;
  OptionalRef<Animation> anm3D;
  OptionalRef<Animation> anmStageAnim;
  OptionalRef<GameObject> feverTime;
  OptionalRef<GameObject> feverTop;
  Ref<UI::BattleBuffUI> buffPlayer;
  Ref<UI::BattleBuffUI> buffEnemy;
  Ref<UI::BattlePosBuffEffectUI> posBuffEffect;
  Ref<UI::BattlePassiveSkillUI> passiveSkillPlayer;
  Ref<UI::BattlePassiveSkillUI> passiveSkillEnemy;
  OptionalRef<UI::BattleTextDirectionUI> textDirectionUI;
  OptionalRef<UI::BattleCyalumesUI> cyalumesUI;
  Ref<Transform> battleTimerRect;
  Ref<Transform> playerScoreGaugeRect;
  Ref<Transform> playerScoreGaugeArrowRect;
  Ref<Transform> playerScoreGaugeLineRect;
  Ref<Transform> playerScoreGaugeLineTweenRect;
  Ref<Transform> playerScoreGaugeTweenRect;
  Ref<Transform> enemyScoreGaugeRect;
  FIELDS(BattleUI, canvas2DObj, bgObj, rootObj, playerCharaObj, enemyCharaObj, safeAreaRootObj,
         battleTimerUI, pauseBtn, pauseModalPrefab, playerField, enemyField, playerGaugeUI,
         enemyGaugeUI, playerScorePosObj, enemyScorePosObj, scoreNumberPrefab, ScoreSkillUI,
         playerSkillWordUI, enemySkillWordUI, cutinSkillRoot, cutinSkillPlayerPrefab,
         cutinSkillEnemyPrefab, heartUI, stageAnim, stageTitleUI, stageParentTrans, stageCurtainTex,
         imageBgReduction, curtain, anm3D, anmStageAnim, feverTime, feverTop, buffPlayer, buffEnemy,
         posBuffEffect, passiveSkillPlayer, passiveSkillEnemy, textDirectionUI, cyalumesUI,
         battleTimerRect, playerScoreGaugeRect, playerScoreGaugeArrowRect, playerScoreGaugeLineRect,
         playerScoreGaugeLineTweenRect, playerScoreGaugeTweenRect, enemyScoreGaugeRect)

  Ref<GameObject> currentStageModel;
  Ref<UI::BattleStageUI> stageUI;
  Color curtainBaseColor{1, 1, 1, 1};
};

}  // namespace TAVRO::SceneBattle
