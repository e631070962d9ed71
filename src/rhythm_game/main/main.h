#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/audio/cue_source.h"
#include "rhythm_game/character/player_character.h"
#include "rhythm_game/effects/running_character_type.h"
#include "rhythm_game/music_score/music_score_so.h"
#include "rhythm_game/notes/notes_types.h"
#include "rhythm_game/skill/skill_parameter.h"
#include "rhythm_game/ui/result/result_ui.h"
#include "title/entry.h"

namespace engine {
class Animation;
class Animator;
class Text;
}  // namespace engine
namespace OrbisUtil::Animation {
class AnimationInOut;
}  // namespace OrbisUtil::Animation
class ButtonExtention;
class DebugMenuUI;
class InGameDebugMenu;

namespace TAVRO::RhythmGame {

class NotesManager;
class MusicScoreManager;
class EffectUIManager;
namespace UI {
class LifeGaugeUI;
class ScoreGaugeUI;
class PauseUI;
class CountDownUI;
class RetryUI;
class ResultUI;
class InteractionCutInUI;
class ModalBattleRevival;
class NotesHitLineUI;
}  // namespace UI
namespace Stage {
class FeverStage;
class StageBackGround;
}  // namespace Stage
namespace Character {
class PlayerCharacter;
class PlayerVehicle;
}  // namespace Character

/// The rhythm game's scene controller: one play from the scene's start to the end menu. The
/// play clock follows the music; the note manager judges, and every beat result comes back here
/// to move score, combo, life and fever.
class Main : public Component {
 public:
  NESTED_ENUM(State, None = 0, DebugMenu, GameStart, GameMain, GameEnd, GameRetire, GameContinue)
  NESTED_ENUM(GameEndStatus, Normal = 0, FullCombo, FullPerfect)
  /// The pages of the end menu.
  using E_Display = SceneTitle_QN::E_Display;

  static constexpr int FeverGaugeMax = 200;
  static constexpr float FeverTimeLimit = 10.0f;
  /// What a judged note adds to the fever gauge outside a fever; other judgements add nothing.
  static const std::map<TimingType, int>& FeverGaugeUpperValues();
  static constexpr int ObstacleNotesCollisionType = 1;
  static constexpr int TargetFrameRate = 60;
  static constexpr int DefaultFrameRate = 30;
  /// Practice play counts and best scores, kept on the device.
  static constexpr const char* PlayCountKeyOnMusicScoreNormal1 = "NORMAL1";
  static constexpr const char* PlayCountKeyOnMusicScoreNormal2 = "NORMAL2";
  static constexpr const char* PlayCountKeyOnMusicScoreHard1 = "HARD1";
  static constexpr const char* PlayCountKeyOnMusicScoreHard2 = "HARD2";
  static constexpr const char* PlayCountKeyOnMusicScoreVeryHard = "VERYHARD";
  static constexpr const char* HighScoreKeyPrefix = "HIGH_SCORE";
  /// A quest chart's best, by its master row: those ids are no practice chart's.
  static constexpr const char* QuestHighScoreKeyPrefix = "QUEST_HIGH_SCORE";

  void SwitchState(State state);
  State currentState() const { return currentState_; }
  /// The play clock in seconds, negative during the lead-in.
  float elapsedTime() const { return elapsedTime_; }
  bool IsDispPauseButton() const;
  /// The judgement windows drawn over the hit marks, from the next play's start.
  void SetEnableDebugTimingUI(bool enable) { enableDebugNotesTimingUI = enable; }
  void OnPause();
  /// Stands the play still without the pause window: false, doing nothing, while the music is
  /// still preparing.
  bool ForcePause();
  void ForcePause(bool isPaused);
  /// Undoes a forced pause, back to how the play stood before it.
  void ForceResume();
  void PlayMainUIFadeAnimation(bool isFadeIn);
  void PlayViewAnimation(const std::string& anim);
  void SetViewAnimationSpeed(float speed);
  void Exit() { SwitchState(State::GameRetire); }
  /// A tap request on a lane; dropped outside the main play and while paused.
  void UpdateNotesHit(NotesLaneType targetLane, TapStatusType tapStatus);

  int score() const { return score_; }
  int currentComboCount() const { return currentComboCount_; }
  int arrivalComboCount() const { return arrivalComboCount_; }
  int playerHP() const { return playerHP_; }
  int InitPlayerHP() const { return initPlayerHP_; }
  float feverGaugeCount() const { return feverGaugeCount_; }
  bool isFever() const { return isFever_; }
  bool isPause() const { return isPause_; }
  const std::map<TimingType, int>& beatResults() const { return beatResults_; }
  const Ref<NotesManager>& notesManager() const { return notesManager_; }
  const CuePlayback& bgmPlayInfo() const { return m_bgmPlayInfo; }
  const Shared<MusicScoreSO>& LoadedMusicScore() const { return loadedMusicScore; }
  /// The open test's rule and difficulty dialog, which every practice play ends in.
  const Ref<GameObject>& ModalTutorial() const { return modalTutorial; }
  const std::vector<std::unique_ptr<SkillParameter>>& Skills() const { return skills; }
  /// The result screen shown, or none.
  const Ref<UI::ResultUI>& ShownResult() const { return shownResult; }
  const Ref<EffectUIManager>& EffectManager() const { return effectManager; }
  const Ref<UI::InteractionCutInUI>& InteractionCutIn() const { return interactionCutIn; }
  /// The sounds of the hold notes being held, oldest first.
  const std::vector<CuePlayback>& HoldSounds() const { return m_loopSEList; }
  /// The developers' option panel, while it is open.
  const Ref<DebugMenuUI>& DebugMenu() const { return debugMenu; }
  /// The runner on the field, or none.
  Ref<Character::PlayerCharacter> CurrentPlayerCharacter() const;
  const std::map<int, Ref<Character::PlayerCharacter>>& PlayerCharacters() const {
    return playerCharacters;
  }
  /// The play log: `cleared` for a finished play, else a game over.
  std::string OutputRhythmGameResultLog(bool cleared) const;
  /// A game over's chart time in the log: minutes, seconds and milliseconds, each of two digits
  /// at least.
  static std::string GameOverTime(int msec);
  static int HighScore(int musicScoreId);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct PlayLogEntry {
    Shared<const NotesData> notes;
    TimingType timing;
  };

  void UpdateGameMain();
  void KeepHoldSoundsGoing();
  void UpdateElapsedTime(float time);
  void PlayBGM();
  void SetPauseFlg(bool isPaused);
  /// What a pause stands still, without the music and the cut-in.
  void PauseFigures(bool isPaused);
  void Resume();
  Step ResumeCountDown();
  void OnPauseClosed(bool retired);

  void SettingTapWindow();
  void BindLane(const Ref<ButtonExtention>& button, NotesLaneType lane);
  void CheckBeatResult(OnBeatNotesResult& result);
  void CountTapTiming(OnBeatNotesResult& result);
  void UpdatePlayerHP(int value);
  void OnChangedSkillActiveFlag(SkillParameter* skill, int charaId, bool isActive);
  /// What an activation does at once: a larger life, or points.
  void ApplyInstantSkill(const SkillParameter& skill);
  /// The team's skills, made at the start of a play; gives the life they add at its start.
  int CreateSkills(const std::map<int, std::pair<Shared<Data::CharaCardData>, bool>>& lineUp);
  /// Where the current runner stands.
  NotesLaneType RunnerLane() const;
  /// The runner's answer to a beat result, or none.
  std::optional<Character::PlayerCharacter::PlayerAnimationParam> CalcAnimationParam(
      const OnBeatNotesResult& result, bool isAlive);
  /// By runner slot: the card and whether it is the subscriber's character.
  using LineUp = std::map<int, std::pair<Shared<Data::CharaCardData>, bool>>;
  /// One runner of a line-up; a line-up by character ids has no cards.
  struct RunnerEntry {
    int charaId = 0;
    bool isVip = false;
    Shared<Data::CharaCardData> card;
  };
  void InitilaizePlayer(const LineUp& characters, int stage, int maxHp);
  /// The runners and the vehicle by character ids, without help characters and life.
  void InitializePlayer(int charaIdLeft, int charaIdCenter, int charaIdRight, int stage,
                        RunningCharacterType vipCharaTarget);
  void CreateRunners(const std::map<int, RunnerEntry>& runners, int stage);
  /// The character of a runner slot; 0 for an empty one.
  static int RunnerCharaId(const std::map<int, RunnerEntry>& runners, RunningCharacterType slot);
  /// The vehicle of this stage, or none.
  Ref<Character::PlayerVehicle> Vehicle() const;
  void ChangeCurrentCharacter(RunningCharacterType type, bool playEnteringFx);
  void InitializeHelpCharacters(int leftCharacter, int centerCharacter, int rightCharacter,
                                RunningCharacterType vipCharaTarget);
  void ExitHelpCharacterImmediate(const Ref<Character::PlayerCharacter>& character);
  /// Sends back every help character that stands, not running, on the runner's lane.
  void ReturnHelpCharacters();
  void UpdatePlayer(float elapsedTime);

 public:
  /// While the runner holds a long note, a copy of a team member strikes on the other lane.
  void PlayHelpCharacterAttack(NotesLaneType lane);
  /// Back from the vehicle to the left runner. Nothing in the play calls these two.
  void GetOffVehicle();
  void RideVehicle() {}
  const std::map<int, Ref<Character::PlayerCharacter>>& HelpCharacters() const {
    return helpCharacters;
  }

 private:
  Ref<Character::PlayerCharacter> TemplateFor(int charaId, bool isVip) const;
  void UpdatePlayerMaxHP(int hp);
  void UpdateFeverGauge(float changedValue);
  void AddScore(int add);

  /// The developers' option panel, over the play until its start.
  void EnterDebugMenu();
  /// The launch record of the panel's choices.
  void LeaveDebugMenu();
  Step GameInitializeAsync();
  Step GameStartPerformanceAsync();
  /// The opening's boxes: the line-up's characters and their pictures.
  void PrepareInteractionCutIn(
      const std::map<int, std::pair<Shared<Data::CharaCardData>, bool>>& lineUp);
  void CreateStageBg(int stage);
  Step CreateNotesObjectAsync(int stage, std::vector<NotesAttribute> attributes);
  void InitializeParams();
  /// The score gauge, the pause button and the view's zoom, as a play starts.
  void InitializeViews();
  /// The debug bands and the notes' hit lines, as the debug timing display is set.
  void UpdateDebugTimingUI();
  Step GameEndAsync(GameEndStatus status);
  Step GameRetireAsync();
  Step GameContinueAsync();
  Step SendPlayLogAsync(std::string log);
  UI::ResultUI::InitilaizeResultParam CreateResultParamForOpenTest();
  Step ShowResultForOpenTestAsync(UI::ResultUI::InitilaizeResultParam resultParam);
  /// Shows the result chosen by its rank and waits until the player closes it.
  Step ShowResult(UI::ResultUI::InitilaizeResultParam resultParam);
  /// Opens the end menu on `type`; with a finished play's result, its questionnaire page gets the
  /// play log.
  Step ShowGameEndMenuAsync(E_Display type,
                            std::optional<UI::ResultUI::InitilaizeResultParam> resultParam);
  Step LeaveWithoutChartAsync();
  /// The quest's report of the play; the reply, or none when it failed.
  /// `playSuggestion`: a meeting follows the battle.
  StepOf<Shared<Network::Api::QuestEndBattle::ResponseData>> CallBattleEndApiAsync(
      bool isRetired, bool playSuggestion);
  Step ShowResultAysnc(Shared<Network::Api::QuestEndBattle::ResponseData> resultData,
                       Shared<Network::Response::Team::List> team,
                       Shared<Network::Response::User::List> user);
  /// Reports a quest's play and shows its result until the player closes it; false when the
  /// report failed and there is no result to show.
  StepOf<bool> ReportAndShowQuestResultAsync();
  /// On a quest's failed result: the AP the song took, and that the map offers it again.
  void ShowQuestLossNote(bool shown);
  /// The game's own questionnaire page over the end menu with `sendLogStr`, until it closes.
  Step ShowWebviewAsync(std::string sendLogStr);
  /// A quest's play goes back to the map, the part ended only when it was won.
  Step ReturnToQuestAsync(bool won);
  std::vector<Shared<Data::CharaCardData>> TeamCharaCards() const;
  void CountUpPlayMusicScore(int scoreNumber);
  /// Stores a new best under `key` and gives the one from before.
  int UpdateHighScore(const std::string& key);
  bool IsFullCombo() const { return currentComboCount_ >= expectedComboMax; }

  Ref<NotesManager> notesManager_;
  Ref<MusicScoreManager> musicScoreManager;
  Ref<GameObject> rootTapWindowReftRight;
  Ref<GameObject> rootTapWindowTopBottom;
  Ref<ButtonExtention> buttonBeatPointLeft;
  Ref<ButtonExtention> buttonBeatPointRight;
  Ref<ButtonExtention> buttonBeatPointTop;
  Ref<ButtonExtention> buttonBeatPointBottom;
  Ref<Animator> animatorView;
  Ref<Animation> animatorUI;
  Ref<UI::LifeGaugeUI> lifeGauge;
  Ref<UI::ScoreGaugeUI> scoreGauge;
  Ref<UI::PauseUI> pauseUI;
  Ref<UI::CountDownUI> countDownUI;
  /// The open test's dialogs, which the title owns.
  Ref<GameObject> modalTutorial;
  Ref<GameObject> modalWebView;
  Ref<EffectUIManager> effectManager;
  Ref<Stage::FeverStage> stageFever;
  Array<Ref<Stage::StageBackGround>> stageBgTemplates;
  Ref<Transform> rootStageBg;
  /// By character number less one.
  Array<Ref<Character::PlayerCharacter>> playerTemplates;
  OptionalRef<Character::PlayerCharacter> vipPlayerTemplate;
  /// By stage type; a stage without one has no vehicle.
  Array<OptionalRef<Character::PlayerVehicle>> vehicleTemplates;
  Ref<Transform> rootCharacter;
  Ref<Transform> rootHelpCharacter;
  Ref<Transform> pointTop;
  Ref<Transform> pointMiddle;
  Ref<Transform> pointBottom;
  Ref<UI::RetryUI> retryUI;
  Ref<UI::ResultUI> resultSuccess;
  Ref<UI::ResultUI> resultFailed;
  /// The failed result's word on the AP a quest's song took; hidden after a practice play.
  OptionalRef<Text> questLossNote;
  /// Darkens the play behind the result screen while it is shown.
  Ref<OrbisUtil::Animation::AnimationInOut> blurObject;
  OptionalRef<InGameDebugMenu> inGameDebugMenu;
  Ref<UI::InteractionCutInUI> interactionCutIn;
  Ref<UI::ModalBattleRevival> modalBattleRevival;
  /// Where the developers' option panel opens.
  OptionalRef<Transform> rootDebugMenu;
  OptionalRef<UI::NotesHitLineUI> debugNotesHitLine;
  /// Off unless a developer turns the timing display on.
  bool enableDebugNotesTimingUI = false;

  State currentState_ = State::None;
  float elapsedTime_ = 0;
  float offsetTime = 0;
  int64_t bgmLength = 0;
  bool isPlayedBGM = false;
  std::string playBgmName;
  int playBgmID = 0;
  CuePlayback m_bgmPlayInfo;
  bool isPause_ = false;
  /// The life ran out: the play is lost whatever its score had reached.
  bool isGameOver_ = false;
  bool m_prevPause = false;
  bool m_prevBlur = false;
  bool m_isCountDown = false;
  Coroutine resumeCountDown;
  bool tempEnableMulitap = false;
  int tapWindowSetting = 0;
  std::vector<CuePlayback> m_loopSEList;
  Shared<MusicScoreSO> loadedMusicScore;

  int score_ = 0;
  int currentComboCount_ = 0;
  int arrivalComboCount_ = 0;
  int comboPerfectCount = 0;
  int expectedComboMax = 0;
  int initPlayerHP_ = 0;
  int playerHP_ = 0;
  float feverGaugeCount_ = 0;
  bool isFever_ = false;
  /// The judgements that have a count from the start; any other (None) is added when counted.
  std::map<TimingType, int> beatResults_ = {{TimingType::Perfect, 0},
                                            {TimingType::Great, 0},
                                            {TimingType::Nice, 0},
                                            {TimingType::Bad, 0},
                                            {TimingType::Miss, 0}};
  std::vector<PlayLogEntry> playLogDataList;
  FIELDS(Main, notesManager_, musicScoreManager, rootTapWindowReftRight, rootTapWindowTopBottom,
         buttonBeatPointLeft, buttonBeatPointRight, buttonBeatPointTop, buttonBeatPointBottom,
         animatorView, animatorUI, lifeGauge, scoreGauge, pauseUI, countDownUI, modalTutorial,
         modalWebView, effectManager, stageFever, stageBgTemplates, rootStageBg, playerTemplates,
         vipPlayerTemplate, vehicleTemplates, rootCharacter, rootHelpCharacter, pointTop,
         pointMiddle, pointBottom, retryUI, resultSuccess, resultFailed, questLossNote, blurObject,
         inGameDebugMenu, interactionCutIn, modalBattleRevival, rootDebugMenu, debugNotesHitLine)

  Ref<UI::ResultUI> shownResult;
  Ref<DebugMenuUI> debugMenu;
  int loadMusicScoreIndex = 0;
  Ref<Stage::StageBackGround> backGround;
  /// By runner slot (`EffectUIManager::RunningCharacterType`).
  std::map<int, Ref<Character::PlayerCharacter>> playerCharacters;
  std::map<int, Ref<Character::PlayerCharacter>> helpCharacters;
  std::vector<std::unique_ptr<SkillParameter>> skills;
  unsigned int targetHelpCharacterIndex = 0;
};

}  // namespace TAVRO::RhythmGame
