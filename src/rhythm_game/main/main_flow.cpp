// The rhythm game from its loading to its end: views and parameters, the chart's notes, the start
// performance, and the end, retirement and continue steps.
#include "content/sound/cue/cri_sound_manager.h"
#include "core/fade/fade_manager.h"
#include "core/fade/mask_fade.h"
#include "data/cards/card_data_manager.h"
#include "rhythm_game/main/main.h"
#include "rhythm_game/main/main_shared.h"
#include "rhythm_game/music_score/music_score_manager.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/cut_in/interaction_cut_in_ui.h"
#include "rhythm_game/ui/play_widgets.h"
#include "rhythm_game/ui/retry_ui.h"
#include "rhythm_game/ui/score_gauge_ui.h"

namespace TAVRO::RhythmGame {

using namespace MainShared;

namespace {

// Runs a play's stages as coroutines. GameInitializeAsync resets the state, loads the chart,
// builds the team and ends by switching to State::GameMain. GameEndAsync, GameRetireAsync and
// GameContinueAsync each close the play and split on IsQuestLaunch: a quest reports its battle and
// returns to the quest, a practice play goes to the end menu. Most waits poll once a frame, often
// on a local flag that an animation's callback sets. An unset loadedMusicScore is how
// CreateNotesObjectAsync tells its caller that no chart was found.
constexpr float kAfterFinishSeconds = 1.0f;
constexpr float kAfterGameOverSeconds = 0.5f;
/// Left, centre and right: a team's later members do not run.
constexpr int kRunnerSlots = 3;

}  // namespace

// GameStartPerformanceAsync later waits for the zoom started here to finish.
void Main::InitializeViews() {
  scoreGauge->Init();
  pauseUI->SetEnable(false);
  animatorView->Play("zoom_in");
}

void Main::InitializeParams() {
  elapsedTime_ = 0;
  currentComboCount_ = 0;
  comboPerfectCount = 0;
  score_ = 0;
  isPause_ = false;
  // Only the counts go to zero; the timings stay as keys, so the map keeps its entries.
  for (auto& [timing, count] : beatResults_) count = 0;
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
  // Zeros and repeats are dropped while the order is kept: 1, 0, 1, 5 becomes 1, 5.
  std::vector<NotesAttribute> attributes;
  for (const int value : launch.attributes) {
    const auto attribute = static_cast<NotesAttribute>(value);
    if (value != 0 && std::ranges::find(attributes, attribute) == attributes.end())
      attributes.push_back(attribute);
  }
  // The reset has to come before offsetTime is added to elapsedTime_ below, or the early start
  // would be wiped out.
  InitializeParams();
  InitializeViews();
  CreateStageBg(stage);
  co_await CreateNotesObjectAsync(stage, std::move(attributes));
  // Without a chart there is nothing to play, and an empty play would reach the result, which
  // ranks the play by its chart and stops there with no way on: the launch goes straight back to
  // where it came from instead.
  if (!loadedMusicScore) {
    co_await LeaveWithoutChartAsync();
    co_return;
  }
  // A chart whose first note lies before zero starts the clock early: a first time of -1.5 starts
  // it at -1.5, while 2.0 gives an offset of 0.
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
      // An empty row keeps its place: with the second row null, the others still take slots 1 and
      // 3.
      if (!slot) continue;
      if (auto card = Data::CardDataManager::GetCharaCardByCardID(slot->id))
        lineUp[i + 1] = {std::move(card), i + 1 == ToInt(launch.vipCharacterTarget)};
    }
  }
  // Skills come before the runners because their bonus is part of the starting life.
  const int startLife = life + CreateSkills(lineUp);
  InitilaizePlayer(lineUp, stage, startLife);
  // The cut-in needs its characters and textures before GameStartPerformanceAsync plays it.
  PrepareInteractionCutIn(lineUp);
  UpdateDebugTimingUI();
  co_await GameStartPerformanceAsync();
  SwitchState(State::GameMain);
}

void Main::PrepareInteractionCutIn(
    const std::map<int, std::pair<Shared<Data::CharaCardData>, bool>>& lineUp) {
  using Slot = EffectUIManager::RunningCharacterType;
  // An empty slot is passed on as id 0, and the loop below sets no texture for it.
  const auto charaIdOf = [&lineUp](Slot slot) {
    const auto found = lineUp.find(ToInt(slot));
    return found == lineUp.end() ? 0 : found->second.first->master_charaCard()->chara_id;
  };
  const Slot vip = RhythmGameOption::option().vipCharacterTarget;
  interactionCutIn->Initialize(charaIdOf(Slot::Left), charaIdOf(Slot::Center),
                               charaIdOf(Slot::Right), vip);
  for (const auto& [slot, entry] : lineUp) {
    interactionCutIn->SetCutInTexture(static_cast<Slot>(slot),
                                      effectManager->GetTestCharaCutInTexture(
                                          entry.first->master_charaCard()->chara_id, entry.second));
  }
}

// Plays the opening strictly in turn: view zoom, fade-in, spoken cut-in, interface, start call.
// The play begins only when this returns.
Step Main::GameStartPerformanceAsync() {
  while (animatorUI->isPlaying() || animatorView->GetCurrentStateInfo(0).normalizedTime < 1)
    co_await NextFrame();
  if (FadeManager::IsFadeOut()) {
    bool faded = false;
    // The wait depends on FadeIn returning true; without that check a fade that did not start
    // could leave the loop waiting for good.
    if (FadeManager::FadeIn(kStartFadeSeconds, {this, [&faded] { faded = true; }}))
      while (!faded) co_await NextFrame();
  }
  interactionCutIn->gameObject()->SetActive(true);
  // The callback refers to this local, which stays alive because the coroutine waits here until it
  // is set.
  bool spoken = false;
  interactionCutIn->PlayCutInAnimation({this, [&spoken] { spoken = true; }});
  while (!spoken) co_await NextFrame();
  animatorUI->Play(kUiIn);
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
    // The start counts before the chart is fetched, whether or not it then arrives.
    CountUpPlayMusicScore(launch.musicScoreId);
    co_await musicScoreManager->LoadAsync({entry->second.chartName}, true);
    chart = musicScoreManager->GetMusicScoreForOpenTest(entry->second.chartName);
  }
  // Returning before loadedMusicScore is set is what sends the caller to LeaveWithoutChartAsync.
  if (!chart) co_return;
  loadedMusicScore = chart;
  notesManager_->LoadMusicScore(*chart, stage, attributes);
  playBgmID = chart->soundID;
  if (const auto sheet = RhythmGameOption::MusicSheetName(playBgmID)) playBgmName = *sheet;
  const Ref<SoundSource> music = CRISoundManager::BGM();
  CRISoundManager::LoadQueSheet(playBgmName, music);
  // The length is read from the loaded cue sheet, so the sheet must be in place first; the score
  // gauge is then set from that length.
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
  // The finish animation is shown for either kind of launch; the two part only after the interface
  // has left.
  effectManager->PlayFinishGameAnimation(status, {this, [&finished] { finished = true; }});
  while (!finished) co_await NextFrame();
  co_await Seconds(kAfterFinishSeconds);
  effectManager->DisableFinishGameTexts();
  effectManager->SetComboCounter(0);
  animatorUI->Play(kUiOut);
  if (RhythmGameOption::option().IsQuestLaunch()) {
    const bool reported = co_await ReportAndShowQuestResultAsync();
    // The quest counts as won only if the server took the report and the rank is above D. A failed
    // report also skips the result screen.
    co_await ReturnToQuestAsync(reported &&
                                MusicScoreUtil::CalcCurrentResultRank(*loadedMusicScore, score_) !=
                                    MusicScoreUtil::ResultRank::RankD);
    co_return;
  }
  // Made once and used for both screens: building it saves a new best and returns the earlier one,
  // so a second call would show the new score as the best to beat.
  const UI::ResultUI::InitilaizeResultParam record = CreateResultParamForOpenTest();
  co_await ShowResultForOpenTestAsync(record);
  co_await ShowGameEndMenuAsync(E_Display::WindowSelect, record);
}

Step Main::GameRetireAsync() {
  CRISoundManager::SE()->StopAll();
  CRISoundManager::BGM()->StopAll();
  bool covered = false;
  // The loop also ends if the mask goes away, as its callback might then never come.
  MaskFade::FadeOut({this, [&covered] { covered = true; }});
  while (!covered && MaskFade::IsInstance()) co_await NextFrame();
  CRISoundManager::Resume();
  co_await Seconds(1);
  if (RhythmGameOption::option().IsQuestLaunch()) {
    // The first argument marks the song as retired, so it is reported as lost however high the
    // score, and no result screen follows.
    co_await CallBattleEndApiAsync(true, false);
    co_await ReturnToQuestAsync(false);
    co_return;
  }
  co_await ShowGameEndMenuAsync(E_Display::DifficultySelect, std::nullopt);
}

// Shows the fall and the game over, then closes the play; the song is not taken up again from
// here.
Step Main::GameContinueAsync() {
  CRISoundManager::Suspend();
  if (const auto runner = CurrentPlayerCharacter()) {
    // The runner is tested again each frame because it may be destroyed during the wait.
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
  // Sound stays suspended through the whole game-over scene and is stopped as soon as it resumes.
  CRISoundManager::Resume();
  CRISoundManager::BGM()->StopAll();
  CRISoundManager::SE()->StopAll();
  co_await Seconds(kAfterGameOverSeconds);
  if (RhythmGameOption::option().IsQuestLaunch()) {
    // A quest's song has taken its AP: the failed result says so and what the play came to, where
    // the practice flow's end menu would offer the choice again.
    isGameOver_ = true;
    // The result screen and the saved best read the gauge's m_score while the server report uses
    // score_, so the two are made equal first.
    scoreGauge->m_score = score_;
    co_await ReportAndShowQuestResultAsync();
    co_await ReturnToQuestAsync(false);
    co_return;
  }
  // The false makes the log carry the time of the last counted note as the moment of the game
  // over.
  co_await SendPlayLogAsync(OutputRhythmGameResultLog(false));
  co_await ShowGameEndMenuAsync(E_Display::DifficultySelect, std::nullopt);
}

}  // namespace TAVRO::RhythmGame
