#include "rhythm_game/main/main.h"

#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/sound_manager.h"
#include "core/animation/animation_in_out.h"
#include "core/input/event_system_instance.h"
#include "core/ui/blur/camera_blur.h"
#include "debug/in_game_debug_menu.h"
#include "debug/rhythm_debug_menu_ui.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "home/entry.h"
#include "rhythm_game/character/player_vehicle.h"
#include "rhythm_game/main/main_shared.h"
#include "rhythm_game/main/play_clock.h"
#include "rhythm_game/music_score/music_score_manager.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/stage/stage_back_ground.h"
#include "rhythm_game/ui/cut_in/interaction_cut_in_ui.h"
#include "rhythm_game/ui/modal_battle_revival.h"
#include "rhythm_game/ui/notes_hit_line_ui.h"
#include "rhythm_game/ui/play_widgets.h"
#include "rhythm_game/ui/retry_ui.h"
#include "rhythm_game/ui/score_gauge_ui.h"

namespace TAVRO::RhythmGame {

COMPONENT(Main)

using namespace MainShared;

namespace {

constexpr float kMillisecondsToSeconds = 0.001f;

}  // namespace

void Main::Awake() {
  // As every battle scene does: the quick-launch button would sit in the bottom lane's half, and
  // a tap meant for a note would open the app panel in the middle of the song.
  Home::SetLauncherEnable(false);
  Sound::Manager::StopBGM(0);
  Sound::Manager::StopAllSE();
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
  modalTutorial->SetActive(false);
  modalWebView->SetActive(false);
  countDownUI->gameObject()->SetActive(false);
  retryUI->gameObject()->SetActive(false);
  stageFever->gameObject()->SetActive(false);
  resultSuccess->gameObject()->SetActive(false);
  resultFailed->gameObject()->SetActive(false);
  interactionCutIn->gameObject()->SetActive(false);
  // No flow of the play offers a revival.
  modalBattleRevival->gameObject()->SetActive(false);
  // The clocks menu is a developers' aid: shown in a player's build, every play would carry a
  // Japanese-only developer button in its lower left.
  if (!TAVRO_DEVELOPER_SCENES && inGameDebugMenu) inGameDebugMenu->gameObject()->SetActive(false);
  animatorUI->Play(kUiOut);
  // Only the developers' start asks for the option panel; no step of a play reaches it.
  SwitchState(TAVRO_DEVELOPER_SCENES && DebugMenuUI::TakeDebugStartRequest() ? State::DebugMenu
                                                                             : State::GameStart);
}

void Main::OnDestroy() {
  Screen::SetTargetFrameRate(DefaultFrameRate);
  Screen::SetNeverSleep(false);
  // A play left while stood still must not take its stillness along: the open test's debug
  // pause stops the game time, and a pause suspends every sound, and either would leave the next
  // scene frozen or silent.
  Time::SetTimeScale(1);
  if (CRISoundManager::IsInstance()) {
    CRISoundManager::BGM()->Source()->startTime = 0;
    CRISoundManager::Resume();
  }
  Input::SetMultiTouchEnabled(gameObject()->scene(), tempEnableMulitap);
  if (!playBgmName.empty()) CRISoundManager::UnLoadQueSheet(playBgmName);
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
                            m_bgmPlayInfo.GetTime());
    if (step.musicEnded) {
      SwitchState(State::GameEnd);
      return;
    }
    if (step.startMusic) PlayBGM();
    if (step.runs) UpdateElapsedTime(step.advance);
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
  const int index = stage < stageBgTemplates.size() ? stage : 0;
  backGround = Instantiate(stageBgTemplates[index], rootStageBg);
  backGround->gameObject()->SetActive(true);
}

void Main::PauseFigures(bool isPaused) {
  notesManager_->UpdateGamePauseStatus(isPaused);
  if (const auto runner = CurrentPlayerCharacter()) runner->OnChangedPauseGame(isPaused);
  effectManager->UpdateGamePauseStatus(isPaused);
  if (backGround) {
    backGround->SetEnableAnimations(!isPaused);
    backGround->SetEnableParticles(!isPaused);
  }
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

void Main::PlayMainUIFadeAnimation(bool isFadeIn) { animatorUI->Play(isFadeIn ? kUiIn : kUiOut); }

void Main::PlayViewAnimation(const std::string& anim) { animatorView->Play(anim); }

void Main::SetViewAnimationSpeed(float speed) { animatorView->speed = speed; }

void Main::Resume() {
  if (!resumeCountDown.IsRunning()) resumeCountDown = StartCoroutine(ResumeCountDown());
}

Step Main::ResumeCountDown() {
  countDownUI->gameObject()->SetActive(true);
  while (countDownUI->IsPlaying()) co_await NextFrame();
  countDownUI->gameObject()->SetActive(false);
  CRISoundManager::Resume();
  SetPauseFlg(false);
}

// --- Taps and beat results ---

}  // namespace TAVRO::RhythmGame
