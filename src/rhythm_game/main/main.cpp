#include "rhythm_game/main/main.h"

#include <fmt/chrono.h>

#include <chrono>

#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/sound_manager.h"
#include "core/animation/animation_in_out.h"
#include "core/fade/fade_manager.h"
#include "core/fade/mask_fade.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/camera_blur.h"
#include "core/ui/button_extention.h"
#include "dance_battle/entry.h"
#include "data/cards/card_data.h"
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"
#include "data/teams/team_data.h"
#include "data/teams/team_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "debug/in_game_debug_menu.h"
#include "debug/rhythm_debug_menu_ui.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/base/preferences.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "home/entry.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/server_config.h"
#include "platform/identity/kov_plugin.h"
#include "quest/entry.h"
#include "rhythm_game/character/player_vehicle.h"
#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/main/play_clock.h"
#include "rhythm_game/music_score/music_score_manager.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/stage/stage_back_ground.h"
#include "rhythm_game/ui/cut_in/interaction_cut_in_ui.h"
#include "rhythm_game/ui/modal_battle_revival.h"
#include "rhythm_game/ui/notes_hit_line_ui.h"
#include "rhythm_game/ui/play_widgets.h"
#include "rhythm_game/ui/retry_ui.h"
#include "rhythm_game/ui/score_gauge_ui.h"
#include "title/open_test/modal_web_view_qn.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::RhythmGame {

COMPONENT(Main)

using ResultType = OnBeatNotesResult::ResultType;
using ComboResult = OnBeatNotesResult::ComboResult;
using TextEffect = EffectUIManager::TextEffectType;
using Slot = EffectUIManager::RunningCharacterType;

namespace {

constexpr float kMillisecondsToSeconds = 0.001f;
constexpr int kMusicCue = 0;
constexpr float kAfterFinishSeconds = 1.0f;
constexpr float kAfterGameOverSeconds = 0.5f;
constexpr const char* kUiIn = "BattleUI_In";
constexpr const char* kUiOut = "BattleUI_Out";
constexpr int kQuestWon = 1;
constexpr int kQuestLost = 2;
constexpr const char* kResultMusic = "bgm010";
constexpr const char* kDebugMenuLayout = "Debug/RhythmDebugMenu";
constexpr int kDebugMemoryCards[] = {101, 102, 103};
/// Pride twice on the later stages, pride and lust on the first.
constexpr std::array<int, 2> kDebugStageSins = {1, 1};
constexpr std::array<int, 2> kDebugFirstStageSins = {1, 5};
constexpr float kStartFadeSeconds = 0.5f;
/// Left, centre and right: a team's later members do not run.
constexpr int kRunnerSlots = 3;

namespace Cue {
constexpr int kEmptyTap = 0;
constexpr int kHoldLoop = 3;
constexpr int kHit = 5;
constexpr int kHoldEnd = 9;
constexpr int kPresent = 19;
}  // namespace Cue

float FeverGain(TimingType timing) {
  const auto& gains = Main::FeverGaugeUpperValues();
  const auto gain = gains.find(timing);
  return gain == gains.end() ? 0 : static_cast<float>(gain->second);
}

/// The share of the points that the combo adds.
float ComboBonusRate(int combo) {
  if (combo > 150) return 0.03f;
  if (combo > 100) return 0.02f;
  if (combo >= 51) return 0.01f;
  return 0;
}

bool IsPresent(NotesType kind) {
  return IsAny(kind, {NotesType::Healing, NotesType::ScoreUp, NotesType::HealingNotes,
                      NotesType::ScoreUpNotes});
}

/// The practice chart's play-count key, or none.
const char* PlayCountKey(int scoreNumber) {
  switch (scoreNumber) {
    case 0:
      return Main::PlayCountKeyOnMusicScoreVeryHard;
    case 1:
      return Main::PlayCountKeyOnMusicScoreHard1;
    case 2:
      return Main::PlayCountKeyOnMusicScoreHard2;
    case 3:
      return Main::PlayCountKeyOnMusicScoreNormal1;
    case 4:
      return Main::PlayCountKeyOnMusicScoreNormal2;
    default:
      return nullptr;
  }
}

std::string DifficultyName(int musicScoreId) {
  const auto& charts = RhythmGameOption::MusicScoreValues();
  const auto chart = charts.find(musicScoreId);
  if (chart == charts.end()) return "";
  switch (chart->second.difficulty) {
    case MusicScoreUtil::DifficultyType::Normal:
      return "NORMAL";
    case MusicScoreUtil::DifficultyType::Hard:
      return "HARD";
    case MusicScoreUtil::DifficultyType::VeryHard:
      return "VERYHARD";
  }
  return "";
}

std::string LocalNow() {
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:%Y/%m/%d %H:%M:%S}", local);
}

}  // namespace

void Main::Awake() {
  // As every battle scene does: the quick-launch button would sit in the bottom lane's half, and
  // a tap meant for a note would open the app panel in the middle of the song.
  Home::SetLauncherEnable(false);
  Sound::Manager::StopBGM(0);
  Screen::SetTargetFrameRate(TargetFrameRate);
  Screen::SetNeverSleep(true);
  tempEnableMulitap = Input::multiTouchEnabled();
  Input::SetMultiTouchEnabled(gameObject()->scene(), true);
}

void Main::Start() {
  notesManager_->onBeatAction = {this, &Main::CheckBeatResult};
  scoreGauge->Init();
  pauseUI->SetOnPressedPauseButton({this, &Main::OnPause});
  pauseUI->SetEnable(false);
  modalTutorial->gameObject()->SetActive(false);
  modalWebView->gameObject()->SetActive(false);
  countDownUI->gameObject()->SetActive(false);
  retryUI->gameObject()->SetActive(false);
  stageFever->gameObject()->SetActive(false);
  resultSuccess->gameObject()->SetActive(false);
  resultFailed->gameObject()->SetActive(false);
  interactionCutIn->gameObject()->SetActive(false);
  // No flow of the play offers a revival.
  modalBattleRevival->gameObject()->SetActive(false);
  if (animatorUI) animatorUI->Play(kUiOut);
  // Only the developers' start asks for the option panel; no step of a play reaches it.
  SwitchState(TAVRO_DEVELOPER_SCENES && DebugMenuUI::TakeDebugStartRequest() ? State::DebugMenu
                                                                             : State::GameStart);
}

void Main::OnDestroy() {
  Screen::SetTargetFrameRate(DefaultFrameRate);
  Screen::SetNeverSleep(false);
  Time::SetTimeScale(1);
  if (CRISoundManager::IsInstance()) {
    CRISoundManager::BGM()->Source()->startTime = 0;
    CRISoundManager::Resume();
  }
  Input::SetMultiTouchEnabled(gameObject()->scene(), tempEnableMulitap);
  if (!playBgmName.empty()) CRISoundManager::UnLoadQueSheet(playBgmName);
  NotesManager::ResetStatics();
}

void Main::SwitchState(State state) {
  if (state == currentState_) return;
  const State leaving = currentState_;
  if (leaving == State::GameEnd && inGameDebugMenu) inGameDebugMenu->gameObject()->SetActive(false);
  if (leaving == State::DebugMenu) LeaveDebugMenu();
  currentState_ = state;
  switch (state) {
    case State::DebugMenu:
      EnterDebugMenu();
      break;
    case State::GameStart:
      StartCoroutine(GameInitializeAsync());
      break;
    case State::GameMain:
      // The battle preparation hands the play over with UI input off: the play takes taps from
      // here on, whoever loaded the scene.
      EventSystemInstance::SetEnabled(true);
      if (elapsedTime_ == 0) PlayBGM();
      break;
    case State::GameEnd: {
      pauseUI->SetEnable(false);
      const bool fullCombo = currentComboCount_ >= expectedComboMax;
      const bool fullPerfect = fullCombo && expectedComboMax == comboPerfectCount;
      StartCoroutine(GameEndAsync(fullPerfect ? GameEndStatus::FullPerfect
                                  : fullCombo ? GameEndStatus::FullCombo
                                              : GameEndStatus::Normal));
      break;
    }
    case State::GameRetire:
      StartCoroutine(GameRetireAsync());
      break;
    case State::GameContinue:
      StartCoroutine(GameContinueAsync());
      break;
    default:
      break;
  }
}

void Main::Update() {
  switch (currentState_) {
    case State::GameMain:
      UpdateGameMain();
      break;
    case State::GameEnd:
      // The notes and the runners run off while the finish plays; the play clock stands.
      UpdatePlayer(Time::deltaTime());
      notesManager_->UpdateTime(Time::deltaTime());
      break;
    case State::GameContinue:
      UpdatePlayer(Time::deltaTime());
      break;
    default:
      break;
  }
  if (inGameDebugMenu) {
    inGameDebugMenu->SetGameTimers(
        elapsedTime_, notesManager_->timer(),
        static_cast<float>(m_bgmPlayInfo.GetTime()) * kMillisecondsToSeconds, offsetTime);
  }
}

void Main::UpdateGameMain() {
  if (!isPause_) {
    const PlayClockStep step =
        PlayClockStep::Next(m_bgmPlayInfo.status(), isPlayedBGM, elapsedTime_, Time::deltaTime(),
                            m_bgmPlayInfo.GetSeconds());
    if (step.musicEnded) {
      SwitchState(State::GameEnd);
      return;
    }
    if (step.startMusic) PlayBGM();
    if (step.advance > 0 || step.startMusic) UpdateElapsedTime(step.advance);
    KeepHoldSoundsGoing();
  }
  pauseUI->SetEnable(IsDispPauseButton());
}

// The effects channel plays each cue once, the hold's too: one that has run out while its note is
// still held starts again, so that it sounds until the note is let go.
void Main::KeepHoldSoundsGoing() {
  const Ref<SoundSource> se = CRISoundManager::SE();
  for (CuePlayback& sound : m_loopSEList) {
    if (sound.status() == CuePlayback::Status::Removed)
      sound = se->GetPlayback(se->Play(Cue::kHoldLoop));
  }
}

void Main::UpdateElapsedTime(float time) {
  elapsedTime_ += time;
  UpdatePlayer(time);
  notesManager_->UpdateTime(time);
  for (const auto& skill : skills) {
    skill->UpdateTime(time);
    if (skill->CharaID() != -1)
      effectManager->UpdateSkillGauge(skill->CharaID(), skill->Progress());
  }
  if (isFever_) UpdateFeverGauge(-time / FeverTimeLimit * static_cast<float>(FeverGaugeMax));
  ReturnHelpCharacters();
}

void Main::PlayBGM() {
  const Ref<SoundSource> music = CRISoundManager::BGM();
  music->StopAll();
  // The result loops its music on this channel; the song plays once, and its end ends the play.
  music->Source()->loop = false;
  m_bgmPlayInfo = music->GetPlayback(music->Play(kMusicCue));
  scoreGauge->Init(m_bgmPlayInfo, bgmLength);
  isPlayedBGM = true;
}

bool Main::IsDispPauseButton() const {
  return currentState_ == State::GameMain && (!isPause_ || resumeCountDown.IsRunning()) &&
         !notesManager_->IsEnded();
}

void Main::OnApplicationPause(bool paused) {
  // Going to the background pauses a running play; an open pause window stays as it is.
  if (paused && (!isPause_ || resumeCountDown.IsRunning())) OnPause();
}

void Main::OnPause() {
  if (currentState_ != State::GameMain) return;
  if (resumeCountDown.IsRunning()) {
    resumeCountDown.Stop();
    countDownUI->gameObject()->SetActive(false);
    SetPauseFlg(false);
  }
  if (isPause_) {
    pauseUI->Close();
    return;
  }
  CRISoundManager::Suspend();
  SetPauseFlg(true);
  pauseUI->Open(bgmLength - m_bgmPlayInfo.GetTime(), {this, &Main::OnPauseClosed});
}

void Main::OnPauseClosed(bool retired) {
  if (retired) {
    SwitchState(State::GameRetire);
  } else {
    Resume();
  }
}

void Main::CreateStageBg(int stage) {
  if (stageBgTemplates.empty()) return;
  const int index = stage >= 0 && stage < stageBgTemplates.size() ? stage : 0;
  backGround = Instantiate(stageBgTemplates[index], rootStageBg);
  backGround->gameObject()->SetActive(true);
}

void Main::PauseFigures(bool isPaused) {
  if (backGround) {
    backGround->SetEnableAnimations(!isPaused);
    backGround->SetEnableParticles(!isPaused);
  }
  notesManager_->UpdateGamePauseStatus(isPaused);
  if (const auto runner = CurrentPlayerCharacter()) runner->OnChangedPauseGame(isPaused);
  effectManager->UpdateGamePauseStatus(isPaused);
  if (stageFever->gameObject()->activeSelf()) stageFever->SetEnableAnimations(!isPaused);
  SetViewAnimationSpeed(isPaused ? 0 : 1);
}

void Main::SetPauseFlg(bool isPaused) {
  isPause_ = isPaused;
  PauseFigures(isPaused);
  // The music waits where the play clock stands, so that play goes on in step with it.
  if (isPaused && currentState_ == State::GameMain && isPlayedBGM &&
      m_bgmPlayInfo.status() != CuePlayback::Status::Prep &&
      static_cast<float>(m_bgmPlayInfo.GetTime()) * kMillisecondsToSeconds > elapsedTime_) {
    const Ref<SoundSource> music = CRISoundManager::BGM();
    music->StopAll();
    music->Source()->startTime = static_cast<int>(elapsedTime_ * 1000);
    m_bgmPlayInfo = music->GetPlayback(music->Play(playBgmName));
    m_bgmPlayInfo.SetPaused(true);
    scoreGauge->BGMInfo(m_bgmPlayInfo);
  }
  interactionCutIn->SetPauseAnimation(isPaused);
}

bool Main::ForcePause() {
  if (m_bgmPlayInfo.status() == CuePlayback::Status::Prep) return false;
  m_prevPause = isPause_;
  m_prevBlur = CameraBlur::IsInstance() && CameraBlur::Instance()->IsEnable();
  CRISoundManager::Suspend();
  ForcePause(true);
  return true;
}

void Main::ForcePause(bool isPaused) {
  isPause_ = isPaused;
  if (isPaused && resumeCountDown.IsRunning()) {
    resumeCountDown.Stop();
    countDownUI->gameObject()->SetActive(false);
    resumeCountDown = {};
    m_isCountDown = true;
  }
  PauseFigures(isPaused);
}

void Main::ForceResume() {
  if (!m_prevPause) CRISoundManager::Resume();
  if (!m_prevBlur && CameraBlur::IsInstance()) CameraBlur::Instance()->SetDisable(false, false);
  ForcePause(m_prevPause);
  if (m_isCountDown) {
    resumeCountDown = StartCoroutine(ResumeCountDown());
    m_isCountDown = false;
  }
}

void Main::PlayMainUIFadeAnimation(bool isFadeIn) {
  if (animatorUI) animatorUI->Play(isFadeIn ? kUiIn : kUiOut);
}

void Main::PlayViewAnimation(const std::string& anim) {
  if (animatorView) animatorView->Play(anim);
}

void Main::SetViewAnimationSpeed(float speed) {
  if (animatorView) animatorView->speed = speed;
}

void Main::Resume() {
  if (!resumeCountDown.IsRunning()) resumeCountDown = StartCoroutine(ResumeCountDown());
}

Step Main::ResumeCountDown() {
  countDownUI->gameObject()->SetActive(true);
  co_await NextFrame();
  while (countDownUI->IsPlaying()) co_await NextFrame();
  countDownUI->gameObject()->SetActive(false);
  CRISoundManager::Resume();
  SetPauseFlg(false);
}

// --- Taps and beat results ---

void Main::SettingTapWindow() {
  tapWindowSetting = RhythmGameOption::option().tapSettingForOpenTest;
  const bool leftRight = tapWindowSetting == 0;
  rootTapWindowReftRight->SetActive(leftRight);
  rootTapWindowTopBottom->SetActive(!leftRight);
  BindLane(leftRight ? buttonBeatPointLeft : buttonBeatPointTop, NotesLaneType::Top);
  BindLane(leftRight ? buttonBeatPointRight : buttonBeatPointBottom, NotesLaneType::Bottom);
}

void Main::BindLane(const Ref<ButtonExtention>& button, NotesLaneType lane) {
  button->SetLongPressIntervalSeconds(0);
  button->onPress.RemoveAllListeners();
  button->onLongPress.RemoveAllListeners();
  button->onLongPressing.RemoveAllListeners();
  button->onPressEnded.RemoveAllListeners();
  button->onPress.AddListener({this, [this, lane] { UpdateNotesHit(lane, TapStatusType::Tap); }});
  const Event<>::Listener hold{this,
                               [this, lane] { UpdateNotesHit(lane, TapStatusType::LongTap); }};
  button->onLongPress.AddListener(hold);
  button->onLongPressing.AddListener(hold);
  button->onPressEnded.AddListener(
      {this, [this, lane] { UpdateNotesHit(lane, TapStatusType::LongTapEnd); }});
}

void Main::UpdateNotesHit(NotesLaneType targetLane, TapStatusType tapStatus) {
  if (currentState_ != State::GameMain || isPause_) return;
  notesManager_->CheckHitNotes({targetLane, tapStatus});
}

void Main::CheckBeatResult(OnBeatNotesResult& result) {
  const Ref<Character::PlayerCharacter> runner = CurrentPlayerCharacter();
  if (const auto reaction = CalcAnimationParam(result, true); reaction && runner)
    runner->ChangeAnimation(*reaction);
  const Ref<SoundSource> se = CRISoundManager::SE();
  const NotesType kind = result.notesData ? result.notesData->notesType : NotesType::None;
  switch (result.resultType) {
    case ResultType::None:
      if (result.tapStatus.type == TapStatusType::Tap) se->Play(Cue::kEmptyTap);
      break;
    case ResultType::Hit:
    case ResultType::MultiHit:
      CountTapTiming(result);
      se->Play(IsPresent(kind) ? Cue::kPresent : Cue::kHit);
      break;
    case ResultType::Pass:
      CountTapTiming(result);
      break;
    case ResultType::LongHitStart:
      CountTapTiming(result);
      if (IsGoodTiming(result.timing))
        m_loopSEList.push_back(se->GetPlayback(se->Play(Cue::kHoldLoop)));
      break;
    case ResultType::LongHitEnd:
      CountTapTiming(result);
      if (ToInt(result.timing) <= ToInt(TimingType::Nice)) se->Play(Cue::kHoldEnd);
      if (!m_loopSEList.empty()) {
        m_loopSEList.front().Stop();
        m_loopSEList.erase(m_loopSEList.begin());
      }
      break;
    case ResultType::BarrageStart:
      if (animatorView) animatorView->Play("barrage_in");
      effectManager->InitBarrageUI(result.barrageCount.targetCount);
      break;
    case ResultType::DuringBarrage:
      if (animatorView) {
        if (animatorView->GetCurrentStateInfo(0).IsName("barrage_noise")) {
          animatorView->speed = 1;
        } else {
          animatorView->Play("barrage_noise");
        }
      }
      se->Play(Cue::kHit);
      effectManager->SetBarrageCount(result.barrageCount.currentCount);
      break;
    case ResultType::PauseBarrage:
      if (animatorView) animatorView->speed = 0;
      if (runner) runner->ChangeAnimation({Character::PlayerState::Run, NotesLaneType::Bottom});
      effectManager->PauseBarrageUI();
      break;
    case ResultType::BarrageEnd:
      PlayViewAnimation(effectManager->CurrentRunningCharacter() ==
                                EffectUIManager::RunningCharacterType::All
                            ? "zoom_out"
                            : "barrage_out");
      SetViewAnimationSpeed(1);
      effectManager->EndBarrageUI();
      CountTapTiming(result);
      break;
    case ResultType::DetectionInRange:
      if (runner && runner->GetCurrentPlayerHeight() == result.GetTargetLane()) {
        CountTapTiming(result);
        if (result.notes) result.notes->Checked(false);
      }
      break;
    case ResultType::ChangePlayableCharacter: {
      const int slot = std::min(ToInt(effectManager->CurrentRunningCharacter()) + 1,
                                ToInt(EffectUIManager::RunningCharacterType::All));
      ChangeCurrentCharacter(slot, true);
      break;
    }
    default:
      break;
  }
  if (runner && result.CalcFluctuationHP(runner.get()) < 0) runner->SetDamageColor();
  if (playerHP_ <= 0 && currentState_ == State::GameMain) SwitchState(State::GameContinue);
}

void Main::CountTapTiming(OnBeatNotesResult& result) {
  const NotesType kind = result.notesData ? result.notesData->notesType : NotesType::None;
  // Each assist judges the timing the notes gave; the best answer wins.
  if (result.timing != TimingType::None) {
    TimingType best = result.timing;
    for (const auto& skill : skills) {
      TimingType assisted = result.timing;
      if (skill->CheckTimingAssistSkills(assisted) && assisted != TimingType::None &&
          ToInt(assisted) < ToInt(best))
        best = assisted;
    }
    result.timing = best;
  }
  const bool multiTap = IsAny(kind, {NotesType::MultiTap, NotesType::MultiTapNotes});
  if (result.notesData && result.IsShowTimingEffect()) {
    effectManager->CreateTimingEffect(result.timing,
                                      multiTap ? NotesLaneType::Top : result.GetTargetLane(),
                                      result.resultType == ResultType::BarrageEnd, multiTap);
  }
  const Ref<Character::PlayerCharacter> runner = CurrentPlayerCharacter();
  int change = result.CalcFluctuationHP(runner.get());
  for (const auto& skill : skills) {
    int cut = change;
    if (skill->CheckDamageCutSkills(cut) && cut > change) change = cut;
  }
  if (change > 0) effectManager->CreateTextEffect(TextEffect::HP, RunnerLane(), change);
  if (change < 0) effectManager->CreateTextEffect(TextEffect::Damage, RunnerLane(), -change);
  UpdatePlayerHP(change);

  const ComboResult status = result.GetComboStatus(runner.get());
  const int units = MusicScoreSO::GetComboCount(kind);
  if (status == ComboResult::Upper) currentComboCount_ += units;
  if (status == ComboResult::Reset) currentComboCount_ = 0;
  arrivalComboCount_ = std::max(arrivalComboCount_, currentComboCount_);
  if (status != ComboResult::Keep) {
    effectManager->SetComboCounter(currentComboCount_);
    for (const auto& skill : skills) skill->UpdateCombo(currentComboCount_);
  }
  float feverGain = 0;
  if (status != ComboResult::Keep && !isFever_ && status == ComboResult::Upper &&
      kind != NotesType::ComboUp && kind != NotesType::ComboUpNotes)
    feverGain = FeverGain(result.timing);

  const int base = result.CalcAcquiredScore();
  if (base > 0) {
    float bonus = ComboBonusRate(currentComboCount_);
    float sum = 0;
    for (const auto& skill : skills) {
      float up = 0;
      if (result.notesData &&
          skill->CheckScoreUpSkills(runner.get(), *result.notesData, result.timing, up))
        sum += up;
      float comboUp = 0;
      if (skill->CheckComboBonusUpSkills(comboUp)) bonus *= 1 + comboUp;
    }
    const int points =
        static_cast<int>(std::floor((1.0f + sum + bonus) * static_cast<float>(base)));
    if (IsAny(kind, {NotesType::ScoreUp, NotesType::ScoreUpNotes}))
      effectManager->CreateTextEffect(TextEffect::Score, RunnerLane(), points);
    AddScore(points);
  }
  if (result.timing == TimingType::Perfect) {
    comboPerfectCount += units;
    for (const auto& skill : skills) skill->UpdatePerfectCount(comboPerfectCount);
  }

  const TimingType counted = kind == NotesType::Obstacle && result.timing == TimingType::Perfect
                                 ? TimingType::Miss
                                 : result.timing;
  ++beatResults_[counted];
  playLogDataList.push_back({result.notesData, result.timing});
  UpdateFeverGauge(feverGain);
}

NotesLaneType Main::RunnerLane() const {
  // With no runner on the field the numbers rise where a runner would stand.
  const auto runner = CurrentPlayerCharacter();
  return runner ? runner->GetCurrentPlayerHeight() : NotesLaneType::Bottom;
}

void Main::UpdatePlayerHP(int value) {
  if (value == 0) return;
  playerHP_ = std::clamp(playerHP_ + value, 0, initPlayerHP_);
  lifeGauge->Set(playerHP_);
  for (const auto& skill : skills) skill->UpdateCurrentHP(playerHP_);
}

void Main::UpdatePlayerMaxHP(int hp) {
  initPlayerHP_ = hp;
  playerHP_ = hp;
  lifeGauge->Init(hp);
  for (const auto& skill : skills) skill->UpdateMaxHP(hp);
}

void Main::UpdateFeverGauge(float changedValue) {
  feverGaugeCount_ =
      std::clamp(feverGaugeCount_ + changedValue, 0.0f, static_cast<float>(FeverGaugeMax));
  effectManager->SetFeverGauge(feverGaugeCount_ / static_cast<float>(FeverGaugeMax));
  if (isFever_ && feverGaugeCount_ <= 0) {
    isFever_ = false;
    effectManager->StopFeverGaugeAnimation();
    stageFever->FadeOut();
    for (const auto& skill : skills) skill->UpdateFever(false);
  } else if (!isFever_ && feverGaugeCount_ >= static_cast<float>(FeverGaugeMax)) {
    isFever_ = true;
    effectManager->PlayFeverGaugeAnimation();
    stageFever->FadeIn();
    for (const auto& skill : skills) skill->UpdateFever(true);
  }
}

void Main::AddScore(int add) {
  score_ += add;
  scoreGauge->SetScore(score_);
}

// --- Card skills ---

int Main::CreateSkills(const std::map<int, std::pair<Shared<Data::CharaCardData>, bool>>& lineUp) {
  skills.clear();
  for (const auto& [slot, entry] : lineUp) {
    auto skill = std::make_unique<SkillParameter>();
    skill->Initialize(entry.first->master_charaCard()->chara_id, entry.first);
    skills.push_back(std::move(skill));
  }
  if (const auto& team = RhythmGameOption::option().team) {
    for (const auto& memory : team->memory_id_list) {
      if (!memory) continue;
      if (auto card = Data::CardDataManager::GetMemoryCardByCardID(memory->id)) {
        auto skill = std::make_unique<SkillParameter>();
        skill->Initialize(std::move(card));
        skills.push_back(std::move(skill));
      }
    }
  }
  int bonus = 0;
  for (const auto& skill : skills) {
    skill->OnChangedActiveStatus = {this, &Main::OnChangedSkillActiveFlag};
    if (skill->CheckGameStartTriggerSkills() &&
        skill->EffectType() == SkillParameter::SkillEffectType::MaxHealthUp)
      bonus += skill->MasterSkillData()->value;
  }
  return bonus;
}

void Main::OnChangedSkillActiveFlag(SkillParameter* skill, int charaId, bool isActive) {
  if (isActive) {
    if (charaId == -1) {
      effectManager->AddMemorySkillParameter(skill->memoryCard());
    } else {
      // The cut-in turns the icon off again once it has played.
      effectManager->SetActiveSkillIcon(charaId, true);
      effectManager->AddSkillCutInParameter(charaId, skill->charaCard());
    }
  }
  if (charaId != -1) effectManager->SetActiveSkillEffect(charaId, isActive);
  if (!isActive || !skill->MasterSkillData()) return;
  const int value = skill->MasterSkillData()->value;
  if (skill->EffectType() == SkillParameter::SkillEffectType::MaxHealthUp)
    UpdatePlayerMaxHP(initPlayerHP_ + value);
  if (skill->EffectType() == SkillParameter::SkillEffectType::ScorePlus) AddScore(value);
}

// --- Runners ---

Ref<Character::PlayerCharacter> Main::CurrentPlayerCharacter() const {
  const auto found = playerCharacters.find(ToInt(effectManager->CurrentRunningCharacter()));
  return found == playerCharacters.end() ? nullptr : found->second;
}

void Main::InitilaizePlayer(const LineUp& characters, int stage, int maxHp) {
  std::map<int, RunnerEntry> runners;
  for (const auto& [slot, entry] : characters)
    runners[slot] = {entry.first->master_charaCard()->chara_id, entry.second, entry.first};
  CreateRunners(runners, stage);
  InitializeHelpCharacters(RunnerCharaId(runners, ToInt(Slot::Left)),
                           RunnerCharaId(runners, ToInt(Slot::Center)),
                           RunnerCharaId(runners, ToInt(Slot::Right)), ToInt(Slot::None));
  UpdatePlayerMaxHP(maxHp);
}

void Main::InitializePlayer(int charaIdLeft, int charaIdCenter, int charaIdRight, int stage,
                            int vipCharaTarget) {
  std::map<int, RunnerEntry> runners;
  const std::pair<Slot, int> slots[] = {
      {Slot::Left, charaIdLeft}, {Slot::Center, charaIdCenter}, {Slot::Right, charaIdRight}};
  for (const auto& [slot, charaId] : slots) {
    if (charaId > 0) runners[ToInt(slot)] = {charaId, ToInt(slot) == vipCharaTarget, nullptr};
  }
  CreateRunners(runners, stage);
}

int Main::RunnerCharaId(const std::map<int, RunnerEntry>& runners, int slot) {
  const auto found = runners.find(slot);
  return found == runners.end() ? 0 : found->second.charaId;
}

void Main::CreateRunners(const std::map<int, RunnerEntry>& runners, int stage) {
  for (const auto& [slot, runner] : playerCharacters) {
    if (runner) Destroy(runner->gameObject());
  }
  playerCharacters.clear();
  for (const auto& [slot, entry] : runners) {
    const Ref<Character::PlayerCharacter> original = TemplateFor(entry.charaId, entry.isVip);
    if (!original) {
      ReportError(
          Format("プレイヤーキャラの生成に失敗: CharaID:{0} Vip:{1}", entry.charaId, entry.isVip));
      continue;
    }
    const Ref<Character::PlayerCharacter> runner = Instantiate(original, rootCharacter);
    runner->Initialize(
        {{pointTop, pointMiddle, pointBottom}, entry.charaId, false, entry.isVip, entry.card});
    runner->gameObject()->SetActive(false);
    playerCharacters[slot] = runner;
  }
  if (stage >= 0 && stage < vehicleTemplates.size() && vehicleTemplates[stage]) {
    const Ref<Character::PlayerVehicle> vehicle =
        Instantiate(vehicleTemplates[stage], rootCharacter);
    Character::PlayerVehicle::InitializeParamVehicle param;
    static_cast<Character::PlayerCharacter::InitializeParamBase&>(param) = {pointTop, pointMiddle,
                                                                            pointBottom};
    for (const auto& [slot, entry] : runners) param.charaDatas[slot] = {entry.card, entry.isVip};
    vehicle->Initialize(std::move(param));
    vehicle->gameObject()->SetActive(false);
    playerCharacters[ToInt(Slot::All)] = vehicle;
  }
  Slot vip = Slot::None;
  for (const auto& [slot, entry] : runners) {
    if (entry.isVip) {
      vip = static_cast<Slot>(slot);
      break;
    }
  }
  effectManager->SetCharacters(RunnerCharaId(runners, ToInt(Slot::Left)),
                               RunnerCharaId(runners, ToInt(Slot::Center)),
                               RunnerCharaId(runners, ToInt(Slot::Right)), vip);
  if (playerCharacters.size() == 1) {
    // A lone runner cannot be switched to: it runs from the start.
    const auto& [slot, runner] = *playerCharacters.begin();
    runner->Entering(false);
    effectManager->SetCurrentRunningCharacter(static_cast<Slot>(slot));
  } else {
    ChangeCurrentCharacter(ToInt(Slot::Left), false);
  }
}

Ref<Character::PlayerVehicle> Main::Vehicle() const {
  const auto found = playerCharacters.find(ToInt(Slot::All));
  if (found == playerCharacters.end() || !found->second) return nullptr;
  return found->second.As<Character::PlayerVehicle>();
}

void Main::GetOffVehicle() {
  ChangeCurrentCharacter(ToInt(Slot::Left), true);
  PlayViewAnimation("zoom_in");
}

Ref<Character::PlayerCharacter> Main::TemplateFor(int charaId, bool isVip) const {
  if (isVip && vipPlayerTemplate) return vipPlayerTemplate;
  if (charaId >= 1 && charaId <= playerTemplates.size()) return playerTemplates[charaId - 1];
  return nullptr;
}

void Main::InitializeHelpCharacters(int leftCharacter, int centerCharacter, int rightCharacter,
                                    int vipCharaTarget) {
  for (const auto& [slot, helper] : helpCharacters) {
    if (helper) Destroy(helper->gameObject());
  }
  helpCharacters.clear();
  const std::pair<Slot, int> slots[] = {
      {Slot::Left, leftCharacter}, {Slot::Center, centerCharacter}, {Slot::Right, rightCharacter}};
  for (const auto& [slot, charaId] : slots) {
    const bool isVip = ToInt(slot) == vipCharaTarget;
    const Ref<Character::PlayerCharacter> original = TemplateFor(charaId, isVip);
    if (!original) continue;
    const Ref<Character::PlayerCharacter> helper = Instantiate(original, rootHelpCharacter);
    helper->Initialize({{pointTop, pointMiddle, pointBottom}, charaId, true, isVip, nullptr});
    // Back from its strike, the member shows again in the vehicle.
    helper->OnExitHelpCharacter = {this, [this, slot] {
                                     const auto vehicle = Vehicle();
                                     if (effectManager->CurrentRunningCharacter() == Slot::All &&
                                         vehicle && CurrentPlayerCharacter() == vehicle)
                                       vehicle->SetEnableCharacter(ToInt(slot), true);
                                   }};
    helper->gameObject()->SetActive(false);
    helpCharacters[ToInt(slot)] = helper;
  }
}

void Main::ExitHelpCharacterImmediate(const Ref<Character::PlayerCharacter>& character) {
  character->ChangeAnimation({Character::PlayerState::Run, NotesLaneType::Bottom, false});
}

void Main::PlayHelpCharacterAttack(NotesLaneType lane) {
  for (const auto& [slot, helper] : helpCharacters) {
    if (helper->GetCurrentPlayerState() != Character::PlayerState::Run &&
        helper->GetCurrentPlayerHeight() == lane)
      ExitHelpCharacterImmediate(helper);
  }
  const int inUse = ToInt(effectManager->CurrentRunningCharacter());
  std::vector<Ref<Character::PlayerCharacter>> candidates;
  for (const auto& [slot, helper] : helpCharacters) {
    if (slot != inUse || helpCharacters.size() == 1) candidates.push_back(helper);
  }
  if (candidates.empty()) return;
  const Ref<Character::PlayerCharacter> attacker = targetHelpCharacterIndex < candidates.size()
                                                       ? candidates[targetHelpCharacterIndex]
                                                       : candidates.front();
  if (inUse == ToInt(Slot::All)) {
    if (const auto vehicle = Vehicle()) {
      for (const auto& [slot, helper] : helpCharacters) {
        if (helper == attacker) vehicle->SetEnableCharacter(slot, false);
      }
    }
  }
  const bool allRunning = std::ranges::all_of(candidates, [](const auto& helper) {
    return helper->GetCurrentPlayerState() == Character::PlayerState::Run;
  });
  attacker->transform()->SetAsLastSibling();
  if (!attacker->gameObject()->activeSelf()) attacker->gameObject()->SetActive(true);
  attacker->ChangeAnimation({Character::PlayerState::Attack, lane, allRunning,
                             inUse == ToInt(EffectUIManager::RunningCharacterType::All)});
  ++targetHelpCharacterIndex;
  if (targetHelpCharacterIndex >= candidates.size()) targetHelpCharacterIndex = 0;
}

void Main::ReturnHelpCharacters() {
  const auto runner = CurrentPlayerCharacter();
  if (!runner) return;
  for (const auto& [slot, helper] : helpCharacters) {
    if (helper->GetCurrentPlayerState() != Character::PlayerState::Run &&
        helper->GetCurrentPlayerHeight() == runner->GetCurrentPlayerHeight())
      helper->ChangeAnimation(
          {Character::PlayerState::Run, helper->GetCurrentPlayerHeight(), true});
  }
}

void Main::ChangeCurrentCharacter(int type, bool playEnteringFx) {
  const int inUse = ToInt(effectManager->CurrentRunningCharacter());
  if (type == inUse || playerCharacters.size() <= 1) return;
  // A slot without a figure (All with no vehicle) keeps the runner in place, so that scoring
  // and the game over always have one.
  if (!playerCharacters.contains(type) && CurrentPlayerCharacter()) return;
  if (const auto runner = CurrentPlayerCharacter()) runner->Exiting();
  if (const auto found = playerCharacters.find(type); found != playerCharacters.end())
    found->second->Entering(playEnteringFx);
  effectManager->SetCurrentRunningCharacter(
      static_cast<EffectUIManager::RunningCharacterType>(type));
}

void Main::UpdatePlayer(float time) {
  if (const auto runner = CurrentPlayerCharacter()) runner->UpdateTime(time);
  for (const auto& [slot, helper] : helpCharacters) helper->UpdateTime(time);
}

std::optional<Character::PlayerCharacter::PlayerAnimationParam> Main::CalcAnimationParam(
    const OnBeatNotesResult& result, bool isAlive) {
  using Character::PlayerState;
  using Param = Character::PlayerCharacter::PlayerAnimationParam;
  const auto runner = CurrentPlayerCharacter();
  const NotesLaneType lane = runner ? runner->GetCurrentPlayerHeight() : NotesLaneType::Bottom;
  if (!isAlive) return Param{PlayerState::Dead, lane};
  const NotesType kind = result.notesData ? result.notesData->notesType : NotesType::None;
  const bool hurts = result.CalcFluctuationHP(runner.get()) < 0;
  if (hurts && (IsAny(kind, {NotesType::Obstacle, NotesType::ObstacleNotes}) ||
                result.resultType == ResultType::BarrageEnd))
    return Param{PlayerState::Damage, lane};
  const bool holding = runner && runner->GetCurrentPlayerState() == PlayerState::Attack_Long;
  const NotesLaneType tapLane = result.tapStatus.targetLane;
  switch (result.resultType) {
    case ResultType::None:
    case ResultType::DetectionInRange:
      if (holding || result.tapStatus.type != TapStatusType::Tap) return std::nullopt;
      return Param{tapLane == NotesLaneType::Top ? PlayerState::Jump : PlayerState::Attack,
                   tapLane};
    case ResultType::Hit:
      if (result.tapStatus.type == TapStatusType::None) return std::nullopt;
      if (holding && runner->currentAnimationParam().position != result.GetTargetLane()) {
        PlayHelpCharacterAttack(result.GetTargetLane());
        return std::nullopt;
      }
      return Param{PlayerState::Attack,
                   IsAny(kind, {NotesType::BossEnemyRushAttack, NotesType::BossAttackRush})
                       ? NotesLaneType::Middle
                       : tapLane};
    case ResultType::MultiHit:
      return Param{PlayerState::Attack_Double, NotesLaneType::Middle};
    case ResultType::LongHitStart:
      return Param{PlayerState::Attack_Long,
                   holding && runner->currentAnimationParam().position != tapLane
                       ? NotesLaneType::Middle
                       : tapLane};
    case ResultType::LongHitEnd:
      if (holding && runner->currentAnimationParam().position == NotesLaneType::Middle) {
        return Param{PlayerState::Attack_Long, result.GetTargetLane() == NotesLaneType::Top
                                                   ? NotesLaneType::Bottom
                                                   : NotesLaneType::Top};
      }
      return Param{PlayerState::Run, NotesLaneType::Bottom};
    case ResultType::DuringBarrage:
      return Param{PlayerState::Attack_Barrage, NotesLaneType::Middle};
    case ResultType::BarrageEnd:
      return Param{PlayerState::Attack_Barrage_Finish, NotesLaneType::Middle};
    default:
      return std::nullopt;
  }
}

// --- The developers' start ---

void Main::EnterDebugMenu() {
  RhythmGameOption::CreateTestMasterDatas();
  RhythmGameOption::CreateTestCardDatas();
  const Ref<GameObject> panel =
      Instantiate(Resources::Require<GameObject>(kDebugMenuLayout),
                  rootDebugMenu ? Ref<Transform>(rootDebugMenu) : transform());
  debugMenu = panel->GetComponent<DebugMenuUI>();
  std::vector<std::string> charts;
  for (const auto& [id, chart] : RhythmGameOption::MusicScoreValues())
    charts.push_back(fmt::format("{} {}", chart.stageLabel, chart.chartName));
  debugMenu->Initialize({this, [this] { SwitchState(State::GameStart); }},
                        {this, [this](float seconds) { notesManager_->SetMoveNotesTime(seconds); }},
                        {}, std::move(charts),
                        {this, [this](int index) { loadMusicScoreIndex = index; }},
                        {this, [this](int tap) { debugTapWindow = tap; }}, {}, {},
                        {this, [this](bool on) { notesManager_->SetAutoPerformanceFlg(on); }});
  panel->SetActive(true);
  FadeManager::FadeIn(kStartFadeSeconds);
}

void Main::LeaveDebugMenu() {
  debugMenu->gameObject()->SetActive(false);
  RhythmGameOption::Option record;
  record.musicScoreId = loadMusicScoreIndex;
  record.stageType = Preferences::GetInt(DebugMenuUI::SavedOptionSelectStageKey, 0);
  auto team = MakeShared<Network::Response::Team::List>();
  team->no = 1;
  for (const Slot slot : {Slot::Left, Slot::Center, Slot::Right}) {
    auto row = MakeShared<Network::Response::Team::List::CharaIdList>();
    row->id = debugMenu->GetSelectCharacter(ToInt(slot));
    team->chara_id_list.Add(row);
  }
  for (const int memory : kDebugMemoryCards) {
    auto row = MakeShared<Network::Response::Team::List::MemoryIdList>();
    row->id = memory;
    team->memory_id_list.Add(row);
  }
  team->hp = Preferences::GetInt(DebugMenuUI::SavedOptionPlayerHpKey, DebugMenuUI::DefaultPlayerHp);
  Network::Response::Team teams;
  teams.max_no = 1;
  teams.list.Add(team);
  Data::TeamDataManager::SetTeam(teams);
  Data::TeamDataManager::battle().useTeamNo = 1;
  record.team = team;
  record.attributes = {};
  for (const int sin : record.stageType != 0 ? kDebugStageSins : kDebugFirstStageSins)
    record.attributes.Add(sin);
  record.isCallEndBattleApi = false;
  record.tapSettingForOpenTest = debugTapWindow;
  RhythmGameOption::SetOption(std::move(record));
}

// --- Start-up ---

const std::map<TimingType, int>& Main::FeverGaugeUpperValues() {
  static const std::map<TimingType, int> kGains = {{TimingType::Perfect, 2},
                                                   {TimingType::Great, 1}};
  return kGains;
}

void Main::InitializeViews() {
  scoreGauge->Init();
  pauseUI->SetEnable(false);
  if (animatorView) animatorView->Play("zoom_in");
}

void Main::UpdateDebugTimingUI() {
  if (debugNotesHitLine) {
    debugNotesHitLine->SetEnableLines(enableDebugNotesTimingUI);
    if (enableDebugNotesTimingUI) debugNotesHitLine->SetHitZone();
  }
  notesManager_->SetEnableNotesTimingDebug(enableDebugNotesTimingUI);
}

void Main::InitializeParams() {
  elapsedTime_ = 0;
  currentComboCount_ = 0;
  comboPerfectCount = 0;
  score_ = 0;
  isPause_ = false;
  beatResults_ = {{TimingType::Perfect, 0},
                  {TimingType::Great, 0},
                  {TimingType::Nice, 0},
                  {TimingType::Bad, 0},
                  {TimingType::Miss, 0}};
  playLogDataList.clear();
  isPlayedBGM = false;
  feverGaugeCount_ = 0;
  isFever_ = false;
}

Step Main::GameInitializeAsync() {
  SettingTapWindow();
  effectManager->Initialize();
  const RhythmGameOption::Option& launch = RhythmGameOption::option();
  const int stage = launch.stageType;
  std::vector<NotesAttribute> attributes;
  for (const int value : launch.attributes) {
    const auto attribute = static_cast<NotesAttribute>(value);
    if (value != 0 && std::ranges::find(attributes, attribute) == attributes.end())
      attributes.push_back(attribute);
  }
  InitializeParams();
  InitializeViews();
  CreateStageBg(stage);
  co_await CreateNotesObjectAsync(stage, std::move(attributes));
  if (!loadedMusicScore) {
    co_await LeaveWithoutChartAsync();
    co_return;
  }
  offsetTime = std::min(0.0f, notesManager_->GetFirstTimeNotes());
  elapsedTime_ += offsetTime;
  // A team without a life of its own would be over at the first beat: it plays with the
  // practice life.
  const int life =
      launch.team && launch.team->hp > 0 ? launch.team->hp : RhythmGameOption::kPracticeLife;
  std::map<int, std::pair<Shared<Data::CharaCardData>, bool>> lineUp;
  if (launch.team) {
    for (int i = 0; i < launch.team->chara_id_list.size() && i < kRunnerSlots; ++i) {
      const auto& slot = launch.team->chara_id_list[i];
      if (!slot) continue;
      if (auto card = Data::CardDataManager::GetCharaCardByCardID(slot->id))
        lineUp[i + 1] = {std::move(card), i + 1 == launch.vipCharacterTarget};
    }
  }
  const int startLife = life + CreateSkills(lineUp);
  InitilaizePlayer(lineUp, stage, startLife);
  PrepareInteractionCutIn(lineUp);
  UpdateDebugTimingUI();
  co_await GameStartPerformanceAsync();
  SwitchState(State::GameMain);
}

void Main::PrepareInteractionCutIn(
    const std::map<int, std::pair<Shared<Data::CharaCardData>, bool>>& lineUp) {
  using Slot = EffectUIManager::RunningCharacterType;
  const auto charaIdOf = [&lineUp](Slot slot) {
    const auto found = lineUp.find(ToInt(slot));
    return found == lineUp.end() ? 0 : found->second.first->master_charaCard()->chara_id;
  };
  const int vip = RhythmGameOption::option().vipCharacterTarget;
  interactionCutIn->Initialize(charaIdOf(Slot::Left), charaIdOf(Slot::Center),
                               charaIdOf(Slot::Right), vip);
  for (const auto& [slot, entry] : lineUp) {
    interactionCutIn->SetCutInTexture(
        slot, effectManager->GetTestCharaCutInTexture(entry.first->master_charaCard()->chara_id,
                                                      entry.second));
  }
}

Step Main::GameStartPerformanceAsync() {
  while ((animatorUI && animatorUI->isPlaying()) ||
         (animatorView && animatorView->GetCurrentStateInfo(0).normalizedTime < 1))
    co_await NextFrame();
  if (FadeManager::IsFadeOut()) {
    bool faded = false;
    if (FadeManager::FadeIn(kStartFadeSeconds, {this, [&faded] { faded = true; }}))
      while (!faded) co_await NextFrame();
  }
  interactionCutIn->gameObject()->SetActive(true);
  bool spoken = false;
  interactionCutIn->PlayCutInAnimation({this, [&spoken] { spoken = true; }});
  while (!spoken) co_await NextFrame();
  interactionCutIn->gameObject()->SetActive(false);
  if (animatorUI) animatorUI->Play(kUiIn);
  bool started = false;
  effectManager->PlayStartGameAnimation({this, [&started] { started = true; }});
  while (!started) co_await NextFrame();
}

Step Main::CreateNotesObjectAsync(int stage, std::vector<NotesAttribute> attributes) {
  const RhythmGameOption::Option& launch = RhythmGameOption::option();
  const auto& practice = RhythmGameOption::MusicScoreValues();
  Shared<MusicScoreSO> chart;
  if (launch.IsQuestLaunch()) {
    // A quest's chart is the one its master row names.
    const std::string code = launch.musicScore->music_score_code;
    co_await musicScoreManager->LoadAsync({code}, false);
    chart = musicScoreManager->GetMusicScore(code);
  } else if (const auto entry = practice.find(launch.musicScoreId); entry != practice.end()) {
    co_await musicScoreManager->LoadAsync({entry->second.chartName}, true);
    chart = musicScoreManager->GetMusicScoreForOpenTest(entry->second.chartName);
    CountUpPlayMusicScore(launch.musicScoreId);
  }
  if (!chart) {
    ReportError(Format("[Main.CreateNotesObjectAsync] no chart for {0}", launch.musicScoreId));
    co_return;
  }
  loadedMusicScore = chart;
  notesManager_->LoadMusicScore(*chart, stage, attributes);
  playBgmID = chart->soundID;
  if (const auto sheet = RhythmGameOption::MusicSheetName(playBgmID)) playBgmName = *sheet;
  const Ref<SoundSource> music = CRISoundManager::BGM();
  CRISoundManager::LoadQueSheet(playBgmName, music);
  while (!music->GetCurrentCueSheet() || music->GetCurrentCueSheet()->IsLoading())
    co_await NextFrame();
  bgmLength = music->GetLength(kMusicCue);
  scoreGauge->SetScore(*chart, bgmLength);
  expectedComboMax = chart->GetMaxCombo();
}

// --- The ends of a play ---

Step Main::GameEndAsync(GameEndStatus status) {
  notesManager_->ExitBossEnemy();
  bool finished = false;
  effectManager->PlayFinishGameAnimation(status, {this, [&finished] { finished = true; }});
  while (!finished) co_await NextFrame();
  co_await Seconds(kAfterFinishSeconds);
  effectManager->DisableFinishGameTexts();
  effectManager->SetComboCounter(0);
  if (animatorUI) animatorUI->Play(kUiOut);
  scoreGauge->m_score = score_;
  if (RhythmGameOption::option().IsQuestLaunch()) {
    // The user and team as they were, for the result's experience gauges.
    const auto user = Data::UserManager::GetCurrentUser();
    const auto before = user ? MakeShared<Network::Response::User::List>(*user) : nullptr;
    const auto reply = co_await CallBattleEndApiAsync(false, false);
    if (reply) co_await ShowResultAysnc(reply, RhythmGameOption::option().team, before);
    co_await ReturnToQuestAsync(static_cast<bool>(reply) &&
                                MusicScoreUtil::CalcCurrentResultRank(*loadedMusicScore, score_) !=
                                    MusicScoreUtil::ResultRank::RankD);
    co_return;
  }
  co_await ShowResultForOpenTestAsync(CreateResultParamForOpenTest());
  co_await ShowGameEndMenuAsync(E_Display::WindowSelect, true);
}

Step Main::GameRetireAsync() {
  CRISoundManager::SE()->StopAll();
  CRISoundManager::BGM()->StopAll();
  bool covered = false;
  MaskFade::FadeOut({this, [&covered] { covered = true; }});
  while (!covered && MaskFade::IsInstance()) co_await NextFrame();
  CRISoundManager::Resume();
  co_await Seconds(1);
  if (RhythmGameOption::option().IsQuestLaunch()) {
    co_await CallBattleEndApiAsync(true, false);
    co_await ReturnToQuestAsync(false);
    co_return;
  }
  co_await ShowGameEndMenuAsync(E_Display::DifficultySelect, false);
}

Step Main::GameContinueAsync() {
  CRISoundManager::Suspend();
  if (const auto runner = CurrentPlayerCharacter()) {
    runner->ChangeAnimation({Character::PlayerState::Dead, NotesLaneType::Bottom});
    while (runner && !runner->IsEndedCurrentStateAnimation()) co_await NextFrame();
  }
  retryUI->gameObject()->SetActive(true);
  retryUI->Initialize(nullptr);
  retryUI->PlayFadeBackGround(true);
  while (retryUI->IsPlayingFadeAnimation()) co_await NextFrame();
  retryUI->PlayFadeInGameOver();
  while (retryUI->IsPlayingGameOverAnimation()) co_await NextFrame();
  MaskFade::FadeOut();
  while (MaskFade::IsExec()) co_await NextFrame();
  CRISoundManager::Resume();
  CRISoundManager::BGM()->StopAll();
  CRISoundManager::SE()->StopAll();
  co_await Seconds(kAfterGameOverSeconds);
  if (RhythmGameOption::option().IsQuestLaunch()) {
    co_await CallBattleEndApiAsync(false, false);
    co_await ReturnToQuestAsync(false);
    co_return;
  }
  co_await SendPlayLogAsync(OutputRhythmGameResultLog(false));
  co_await ShowGameEndMenuAsync(E_Display::DifficultySelect, false);
}

std::vector<Shared<Data::CharaCardData>> Main::TeamCharaCards() const {
  std::vector<Shared<Data::CharaCardData>> cards;
  const auto& team = RhythmGameOption::option().team;
  if (!team) return cards;
  for (const auto& slot : team->chara_id_list) {
    if (!slot) continue;
    if (auto card = Data::CardDataManager::GetCharaCardByCardID(slot->id)) cards.push_back(card);
  }
  return cards;
}

UI::ResultUI::InitilaizeResultParam Main::CreateResultParamForOpenTest() {
  UI::ResultUI::InitilaizeResultParam param;
  param.score = scoreGauge->m_score;
  param.highScore = UpdateHighScore(
      fmt::format("{}{}", HighScoreKeyPrefix, RhythmGameOption::option().musicScoreId));
  param.comboCount = arrivalComboCount_;
  param.timingCounts = beatResults_;
  param.isFullCombo = IsFullCombo();
  param.charaCards = TeamCharaCards();
  param.musicScoreSO = loadedMusicScore;
  return param;
}

Step Main::ShowResultForOpenTestAsync(UI::ResultUI::InitilaizeResultParam resultParam) {
  co_await SendPlayLogAsync(OutputRhythmGameResultLog(true));
  co_await ShowResult(std::move(resultParam));
}

Step Main::ShowResult(UI::ResultUI::InitilaizeResultParam resultParam) {
  const Ref<UI::ResultUI> result = resultParam.IsClearedGame() ? resultSuccess : resultFailed;
  shownResult = result;
  bool closed = false;
  resultParam.onEndResults = {this, [&closed] { closed = true; }};
  result->gameObject()->SetActive(true);
  result->Initialize(std::move(resultParam));
  result->Enter();
  if (blurObject) blurObject->In();
  const Ref<SoundSource> music = CRISoundManager::BGM();
  music->StopAll();
  music->Source()->loop = true;
  music->Source()->startTime = 0;
  music->Play(kResultMusic);
  while (!closed) co_await NextFrame();
  if (blurObject) blurObject->Out();
}

Step Main::ShowGameEndMenuAsync(E_Display type, bool withResult) {
  modalTutorial->gameObject()->SetActive(true);
  co_await NextFrame();
  modalTutorial->InitTabDisplay(type);
  if (withResult) modalTutorial->SetResultData(OutputRhythmGameResultLog(true));
}

Step Main::ShowWebviewAsync(std::string sendLogStr) {
  const Ref<Modal::Modal_WebView_QN> dialog = modalWebView;
  dialog->transform()->SetParent(nullptr);
  dialog->gameObject()->SetActive(true);
  dialog->Init(Modal::Modal_WebView_QN::QuestionnairePageUrl(), std::move(sendLogStr), false);
  while (dialog) co_await NextFrame();
}

StepOf<Shared<Network::Api::QuestEndBattle::ResponseData>> Main::CallBattleEndApiAsync(
    bool isRetired, bool playSuggestion) {
  const RhythmGameOption::Option& launch = RhythmGameOption::option();
  const MusicScoreUtil::ResultRank rank =
      loadedMusicScore ? MusicScoreUtil::CalcCurrentResultRank(*loadedMusicScore, score_)
                       : MusicScoreUtil::ResultRank::RankD;
  const bool lost = isRetired || rank == MusicScoreUtil::ResultRank::RankD;
  const auto request = New<Network::Api::QuestEndBattle>();
  auto& body = request->post_data;
  body.part_id = launch.battleStage->id;
  body.result_type = lost ? kQuestLost : kQuestWon;
  body.score = score_;
  body.battle_cut = 0;
  body.star = ToInt(rank) + 1;
  body.is_fullcombo = IsFullCombo() ? 1 : 0;
  if (launch.team) body.total_parameter = Data::TeamData(launch.team).TotalPowers();
  body.combo = arrivalComboCount_;
  body.is_suggestion = playSuggestion ? 1 : 0;
  // Before the prologue's team lesson the battle's end moves the prologue on to its touch lesson,
  // in this request.
  if (Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                                Tutorial::TutorialStep::TeamEdit2)) {
    body.tutorial_type = ToInt(Network::TutorialType::Prologue);
    body.tutorial_step = ToInt(Tutorial::TutorialStep::Touch);
    Tutorial::TutorialManager::SetTutorialStep(Network::TutorialType::Prologue,
                                               Tutorial::TutorialStep::Touch, false);
  }
  co_await request->Send(true);
  if (request->Status != Network::Status::Success) co_return nullptr;
  co_return request->response_data;
}

Step Main::ShowResultAysnc(Shared<Network::Api::QuestEndBattle::ResponseData> resultData,
                           Shared<Network::Response::Team::List> team,
                           Shared<Network::Response::User::List> user) {
  const RhythmGameOption::Option& launch = RhythmGameOption::option();
  UI::ResultUI::InitilaizeResultParam param;
  param.timingCounts = beatResults_;
  param.score = scoreGauge->m_score;
  // A quest's chart keeps a best of its own, as a practice chart does; a fixed figure in its
  // place would show a best no play made.
  param.highScore = UpdateHighScore(
      fmt::format("{}{}", QuestHighScoreKeyPrefix, launch.musicScore->music_score_id));
  param.comboCount = arrivalComboCount_;
  param.isFullCombo = IsFullCombo();
  param.musicScoreSO = loadedMusicScore;
  param.endBattleData = std::move(resultData);
  param.prevTeamData = std::move(team);
  param.prevUserData = std::move(user);
  param.vipTargetCharacter = launch.vipCharacterTarget;
  param.musicScore = launch.musicScore;
  param.music = launch.Music();
  param.part = launch.part;
  param.charaCards = TeamCharaCards();
  co_await ShowResult(std::move(param));
}

// Without its chart there is nothing to play: back to where the play was chosen.
Step Main::LeaveWithoutChartAsync() {
  if (RhythmGameOption::option().IsQuestLaunch()) {
    co_await ReturnToQuestAsync(false);
  } else {
    co_await ShowGameEndMenuAsync(E_Display::DifficultySelect, false);
  }
}

Step Main::ReturnToQuestAsync(bool won) {
  SceneBattle::CurrentOption().IsWin = won;
  if (won) co_await Quest::QuestSystem::EndPart_Battle();
  OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneQuest, false, false);
}

// --- Play log and practice statistics ---

void Main::CountUpPlayMusicScore(int scoreNumber) {
  const char* key = PlayCountKey(scoreNumber);
  if (!key) return;
  Preferences::SetInt(key, Preferences::GetInt(key) + 1);
}

int Main::HighScore(int musicScoreId) {
  return Preferences::GetInt(fmt::format("{}{}", HighScoreKeyPrefix, musicScoreId));
}

int Main::UpdateHighScore(const std::string& key) {
  const int before = Preferences::GetInt(key);
  if (scoreGauge->m_score > before) Preferences::SetInt(key, scoreGauge->m_score);
  return before;
}

std::string Main::GameOverTime(int msec) {
  return fmt::format("{:02}:{:02}:{:02}", msec / 60000, msec / 1000 % 60, msec % 1000);
}

std::string Main::OutputRhythmGameResultLog(bool cleared) const {
  const RhythmGameOption::Option& launch = RhythmGameOption::option();
  std::string tap;
  if (launch.tapSettingForOpenTest == 0) tap = "LeftRight";
  if (launch.tapSettingForOpenTest == 1) tap = "TopBottom";
  std::string counts = "PlayCount:";
  for (const char* key : {PlayCountKeyOnMusicScoreNormal1, PlayCountKeyOnMusicScoreNormal2,
                          PlayCountKeyOnMusicScoreHard1, PlayCountKeyOnMusicScoreHard2,
                          PlayCountKeyOnMusicScoreVeryHard})
    counts += fmt::format("{}:{} ", key, Preferences::GetInt(key));
  std::string timings = "NotesTapTimings:";
  for (const PlayLogEntry& entry : playLogDataList) {
    if (!entry.notes) continue;
    timings += fmt::format("{{mesc:{} timing:{}}} ", static_cast<int>(entry.notes->time * 1000),
                           EnumName(entry.timing));
  }
  std::string gameOver = "GameOver:";
  if (!cleared) {
    // The last counted note's time; before any note was counted, the play's start.
    const bool counted = !playLogDataList.empty() && playLogDataList.back().notes;
    const int msec = counted ? static_cast<int>(playLogDataList.back().notes->time * 1000) : 0;
    gameOver += GameOverTime(msec);
  }
  const std::vector<std::string> fields = {fmt::format("PlayTime:{}", LocalNow()),
                                           "Difficulty:" + DifficultyName(launch.musicScoreId),
                                           "TapScreen:" + tap,
                                           counts,
                                           fmt::format("Score:{}", scoreGauge->m_score),
                                           timings,
                                           fmt::format("Health:{}/{}", playerHP_, initPlayerHP_),
                                           fmt::format("Combo:{}", arrivalComboCount_),
                                           gameOver};
  return Join(fields, "\t");
}

Step Main::SendPlayLogAsync(std::string log) {
  using Common::Loading::LoadingManager;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::TestPostLog>();
  request->post_data.debug_text = log;
  request->post_data.device_uuid = OrbisUtil::Pf::KovPlugin::UUID();
  request->post_data.term_id = OrbisUtil::Pf::KovPlugin::TermId();
  co_await request->Send(false);
  LoadingManager::SetSimpleLoading(false, false, true, false);
}

}  // namespace TAVRO::RhythmGame
