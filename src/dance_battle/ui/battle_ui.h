#pragma once

#include <array>
#include <vector>

#include "core/ui/ui_base.h"
#include "dance_battle/system/battle_types.h"
#include "dance_battle/ui/battle_cut_in_skill_ui.h"

namespace TAVRO::Modal {
class ModalCommon;
}

namespace TAVRO::SceneBattle {

class BattleDancerView;
class ActiveSkillWordController;
namespace UI {
class BattlePassiveSkillUI;
class BattleStageUI;
class BattleStageTitleUI;
class BattleTimerUI;
class BattleTextDirectionUI;
class BattleStageAnimation;
class BattlePauseModalUI;
}  // namespace UI

/// The battle's head-up display: the stage (the 3D stage or, in the simple display, its reduced
/// background) with its curtain, title and fever looks, the clock and the big words, three tappable
/// dancers a side with their dance, spotlight and charge, the two score bars with their totals, and
/// the pause button. Turn and skill scores are added at once.
class BattleUI : public UIBase {
 public:
  static Ref<BattleUI> instance();

  void Initialize();
  void SetTimeFunc(Func<float> time, Func<bool> isMove);
  void SetTurnFunc(Func<int> turn) { getTurnFunc = std::move(turn); }
  void UpdateTimer(float time);
  void SendPlayerScoreGrade(bool isPlayer, ScoreGrade grade);
  void PlayPlayerDance(DanceType left, DanceType center, DanceType right);
  void PlayEnemyDance(DanceType left, DanceType center, DanceType right);
  void UpdateScore(bool isPlayer);
  void SpotLightOut();
  void SetPlayerColliderEnable(bool enabled) { playerTouchable = enabled; }
  /// No field is playing a skill.
  bool SkillAvailableWithAnim() const { return skillsPlaying == 0; }
  /// Starts the skill of the player's dancer at `pos`; false when it is refused.
  bool PlaySkillIn(CharaPosition pos, Action<> onFinished);
  bool EnemySkillIn(CharaPosition pos, Action<> onFinished);
  void Resume() { isPlayerStop = isEnemyStop = false; }
  void EnemyStop() { isEnemyStop = true; }
  void PlayerStop() { isPlayerStop = true; }
  void EndBattle();
  void PlayWait() {}
  /// Shows the stage of that sin: its 3D stage in front of the others under the stage parent, or
  /// in the simple display its reduced background. A stage not loaded leaves the stage as it was.
  void SetStageModel(int stageSins);
  void SetStageCurtain(int stageSins, int boss);
  void SetStageTitle(int attribute);
  /// The stage that the next stage change brings in, at the moment the curtain hides the stage.
  void SetStageAttribute(int sins);
  Ref<RawImage> StageCurtainTexture() const { return stageCurtainTex; }
  Ref<GameObject> CurrentStageModel() const { return currentStageModel; }
  bool ScoreGaugeMoveEnd() const { return true; }
  int HeartNum() const { return 0; }
  void BossStageChangeSkillSkillIn(Action<> onFinished);
  Step PlayStageChange(int nextSins);
  Step FeverStart();
  void FeverEnd();
  /// The pause button, the back key and the app going to the background pause the battle until
  /// the pause dialog resumes or retires it.
  void OnClick_Pause();
  void OnApplicationPause(bool pause) override;
  bool isPause = false;
  bool GetPauseButtonEnabled() const { return pauseEnabled; }
  void SetPauseButtonEnabled(bool enabled);
  Step PlayStageIn(bool isBattleCut);
  void PlayWin() {}
  void PlayLose() {}
  Step PlayTimeupAnim();
  void SetWinOrLose(bool won);
  Step PlayStageOut();
  void DisableCharacterSkillEffect() {}
  void UpdateScoreForBattleCut();
  /// A player's dancer was tapped.
  void OnTapDancer(int position);

  /// The words and the last skill's place, for the rules' tests.
  int skillsPlaying = 0;
  bool isEndSkillCutInScoreDivisionAnim = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  /// The back key pauses once the first run is past its second team edit.
  static bool IsBackKeyPause();
  Step PauseProc();
  /// The question before a retire, one step above the pause dialog.
  Ref<Modal::ModalCommon> OpenRetireConfirmation(const Ref<UI::BattlePauseModalUI>& modal,
                                                 Action<> onNo, Action<> onYes);
  /// Starts a dialog's closing on the persistent host; the flag turns true when it has closed.
  Shared<bool> FinishOnHost(const Ref<Object>& dialog);
  Step FieldSkill(bool isPlayer, int position, Action<> onFinished);
  bool IsSkillRefused(bool isPlayer, int position) const;
  Ref<UI::BattleCutInSkillUI> SkillCutin(UI::BattleCutInSkillUI::CutInData data);
  void ScoreIn(bool isPlayer, int addScore, ScoreGrade grade);
  void ScoreInGauge(bool isPlayer, int totalScore);
  void ReflectScore(int ratio, int newScore, int skillUseNum);
  void SkillCutinEnd();
  void ShowBanner(std::string text);
  void RefreshDancers();
  std::string SkillWords(bool isPlayer, int position, int wordType, int& lineNo);
  Step WordsOut();

  std::vector<Ref<BattleDancerView>> playerDancers;
  std::vector<Ref<BattleDancerView>> enemyDancers;
  Ref<Text> playerScoreLbl;
  Ref<Text> enemyScoreLbl;
  Ref<Image> playerGauge;
  Ref<Image> enemyGauge;
  Ref<UI::BattleTimerUI> battleTimerUI;
  OptionalRef<UI::BattleStageTitleUI> stageTitleUI;
  OptionalRef<UI::BattleTextDirectionUI> textDirectionUI;
  OptionalRef<UI::BattleStageAnimation> stageAnim;
  Ref<Transform> battleTimerRect;
  Ref<Transform> stageParentTrans;
  OptionalRef<RawImage> stageCurtainTex;
  OptionalRef<RawImage> imageBgReduction;
  OptionalRef<Graphic> curtain;
  OptionalRef<GameObject> feverTime;
  OptionalRef<GameObject> feverTop;
  Ref<Text> bannerLbl;
  Ref<ActiveSkillWordController> playerWords;
  Ref<ActiveSkillWordController> enemyWords;
  Ref<Button> pauseButton;
  Ref<GameObject> pauseModalPrefab;
  Ref<Transform> cutInRoot;
  Ref<GameObject> playerCutIn;
  Ref<GameObject> enemyCutIn;
  Ref<Transform> playerGaugeRect;
  Ref<Transform> enemyGaugeRect;
  Ref<UI::BattlePassiveSkillUI> passiveSkillPlayer;
  Ref<UI::BattlePassiveSkillUI> passiveSkillEnemy;
  FIELDS(BattleUI, playerDancers, enemyDancers, playerScoreLbl, enemyScoreLbl, playerGauge,
         enemyGauge, battleTimerUI, stageTitleUI, textDirectionUI, stageAnim, battleTimerRect,
         stageParentTrans, stageCurtainTex, imageBgReduction, curtain, feverTime, feverTop,
         bannerLbl, playerWords, enemyWords, pauseButton, pauseModalPrefab, cutInRoot, playerCutIn,
         enemyCutIn, playerGaugeRect, enemyGaugeRect, passiveSkillPlayer, passiveSkillEnemy)

  Func<float> getTimeFunc;
  Func<bool> isTimerMove;
  Func<int> getTurnFunc;
  std::array<DanceType, 3> playerTypes{};
  std::array<DanceType, 3> enemyTypes{};
  bool playerTouchable = true;
  bool pauseEnabled = true;
  bool isPlayerStop = false;
  bool isEnemyStop = false;
  float maxScore = 1;
  Ref<GameObject> currentStageModel;
  Ref<UI::BattleStageUI> stageUI;
  Color curtainBaseColor{1, 1, 1, 1};
};

/// One dancer of the plain display: its name, dance, spotlight and skill charge; the player's
/// are tapped to use their skill.
class BattleDancerView : public UIBase {
 public:
  void Show(std::string name, std::string dance, bool spotlight, float charge, bool ready);

  Ref<Button> button;
  Ref<Text> nameLbl;
  Ref<Text> danceLbl;
  Ref<Image> chargeBar;
  Ref<GameObject> spotlight;
  Ref<GameObject> readyMark;
  FIELDS(BattleDancerView, button, nameLbl, danceLbl, chargeBar, spotlight, readyMark)
};

}  // namespace TAVRO::SceneBattle
