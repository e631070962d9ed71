// The rhythm game's taps: the lanes' buttons, the judging of each tap against its note, and
// what a judgement moves: score, hit points and the fever gauge.
#include "content/sound/cue/cri_sound_manager.h"
#include "rhythm_game/main/main.h"
#include "rhythm_game/main/main_shared.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/stage/stage_back_ground.h"
#include "rhythm_game/ui/play_widgets.h"
#include "rhythm_game/ui/score_gauge_ui.h"

namespace TAVRO::RhythmGame {

using namespace MainShared;

namespace {

// Timings without an entry in the table, such as a miss, give 0, so a weak judgement doesn't lower
// the gauge here.
float FeverGain(TimingType timing) {
  const auto& gains = Main::FeverGaugeUpperValues();
  const auto gain = gains.find(timing);
  return gain == gains.end() ? 0 : static_cast<float>(gain->second);
}
/// The share of the points that the combo adds.
float ComboBonusRate(int combo) {
  // The steps are checked from the top down: a combo of 50 gives nothing, 51 to 100 gives 0.01,
  // 101 to 150 gives 0.02, and 151 or more gives 0.03.
  if (combo > 150) return 0.03f;
  if (combo > 100) return 0.02f;
  if (combo >= 51) return 0.01f;
  return 0;
}
bool IsPresent(NotesType kind) {
  return IsAny(kind, {NotesType::Healing, NotesType::ScoreUp, NotesType::HealingNotes,
                      NotesType::ScoreUpNotes});
}

}  // namespace

// Option 0 shows the left and right buttons, any other value the top and bottom ones. The left
// button then stands for the top lane and the right one for the bottom lane, so judging works the
// same in both layouts.
void Main::SettingTapWindow() {
  tapWindowSetting = RhythmGameOption::option().tapSettingForOpenTest;
  const bool leftRight = tapWindowSetting == 0;
  rootTapWindowReftRight->SetActive(leftRight);
  rootTapWindowTopBottom->SetActive(!leftRight);
  BindLane(leftRight ? buttonBeatPointLeft : buttonBeatPointTop, NotesLaneType::Top);
  BindLane(leftRight ? buttonBeatPointRight : buttonBeatPointBottom, NotesLaneType::Bottom);
}

// Clears the button's old listeners before adding new ones; without that, binding the same button
// again would send one press to the notes twice.
void Main::BindLane(const Ref<ButtonExtention>& button, NotesLaneType lane) {
  button->SetLongPressIntervalSeconds(0);
  button->onPress.RemoveAllListeners();
  button->onLongPress.RemoveAllListeners();
  button->onLongPressing.RemoveAllListeners();
  button->onPressEnded.RemoveAllListeners();
  button->onPress.AddListener({this, [this, lane] { UpdateNotesHit(lane, TapStatusType::Tap); }});
  const Event<>::Listener hold{this,
                               [this, lane] { UpdateNotesHit(lane, TapStatusType::LongTap); }};
  // One listener serves both the start of a long press and its continuation, so the notes get the
  // same LongTap status for both.
  button->onLongPress.AddListener(hold);
  button->onLongPressing.AddListener(hold);
  button->onPressEnded.AddListener(
      {this, [this, lane] { UpdateNotesHit(lane, TapStatusType::LongTapEnd); }});
}

// Presses, holds and releases all pass this gate, so none of them reaches the notes outside the
// main play or during a pause.
void Main::UpdateNotesHit(NotesLaneType targetLane, TapStatusType tapStatus) {
  if (currentState_ != State::GameMain || isPause_) return;
  notesManager_->CheckHitNotes({targetLane, tapStatus});
}

// The order inside matters: the runner's animation is chosen from the timing the notes gave,
// before CountTapTiming may write a better, assisted timing into `result`. Checks that follow
// CountTapTiming, such as those for the hold sounds, see the assisted timing.
void Main::CheckBeatResult(OnBeatNotesResult& result) {
  const Ref<Character::PlayerCharacter> runner = CurrentPlayerCharacter();
  if (const auto reaction = CalcAnimationParam(result, true); reaction && runner)
    runner->ChangeAnimation(*reaction);
  const Ref<SoundSource> se = CRISoundManager::SE();
  const NotesType kind = result.notesData ? result.notesData->notesType : NotesType::None;
  switch (result.resultType) {
    case ResultType::None:
      // A hold or a release that met no note stays silent; a plain tap still sounds.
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
      // The playback is kept because this cue loops until LongHitEnd stops it.
      if (IsGoodTiming(result.timing))
        m_loopSEList.push_back(se->GetPlayback(se->Play(Cue::kHoldLoop)));
      break;
    case ResultType::LongHitEnd:
      CountTapTiming(result);
      // Smaller numbers are better judgements, as in CountTapTiming, so this takes Nice and the
      // ranks before it.
      if (ToInt(result.timing) <= ToInt(TimingType::Nice)) se->Play(Cue::kHoldEnd);
      // Loops are stopped oldest first. The list can be empty here, since a hold whose start was
      // not judged good pushed no loop.
      if (!m_loopSEList.empty()) {
        m_loopSEList.front().Stop();
        m_loopSEList.erase(m_loopSEList.begin());
      }
      break;
    case ResultType::BarrageStart:
      animatorView->Play("barrage_in");
      effectManager->InitBarrageUI(result.barrageCount.targetCount);
      break;
    case ResultType::DuringBarrage:
      // PauseBarrage stops the view by setting its speed to 0, so a hit that finds the noise state
      // already current sets the speed back to 1.
      if (animatorView->GetCurrentStateInfo(0).IsName("barrage_noise")) {
        animatorView->speed = 1;
      } else {
        animatorView->Play("barrage_noise");
      }
      se->Play(Cue::kHit);
      effectManager->SetBarrageCount(result.barrageCount.currentCount);
      break;
    case ResultType::PauseBarrage:
      animatorView->speed = 0;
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
      // A runner in the other lane leaves the note uncounted and unchecked.
      if (runner && runner->GetCurrentPlayerHeight() == result.GetTargetLane()) {
        CountTapTiming(result);
        if (result.notes) result.notes->Checked(false);
      }
      break;
    case ResultType::ChangePlayableCharacter: {
      // Moves one slot on and stops at All, so a further change from All stays at All.
      const int next =
          std::min(ToInt(effectManager->CurrentRunningCharacter()) + 1, ToInt(Slot::All));
      ChangeCurrentCharacter(static_cast<Slot>(next), true);
      break;
    }
    default:
      break;
  }
  // This is the result's own change, not the one softened by damage cut skills, which stays local
  // to CountTapTiming. A hit cut to 0 therefore still colours the runner.
  if (runner && result.CalcFluctuationHP(runner.get()) < 0) runner->SetDamageColor();
  // Once the song has ended its finish is under way: a game over then would run a second end.
  if (playerHP_ <= 0 && currentState_ == State::GameMain) SwitchState(State::GameContinue);
}

// The steps build on each other. The assisted timing comes first because hit points, combo, score
// and tallies all read it; the combo is updated before the score, so a tap's bonus includes its
// own combo; the fever gauge moves last, so skills hear of a fever started by this tap after its
// score is settled.
void Main::CountTapTiming(OnBeatNotesResult& result) {
  const NotesType kind = result.notesData ? result.notesData->notesType : NotesType::None;
  // Each assist judges the timing the notes gave; the best answer wins.
  if (result.timing != TimingType::None) {
    TimingType best = result.timing;
    for (const auto& skill : skills) {
      TimingType assisted = result.timing;
      // An assist that answers None, or a rank no better than the best so far, changes nothing.
      if (skill->CheckTimingAssistSkills(assisted) && assisted != TimingType::None &&
          ToInt(assisted) < ToInt(best))
        best = assisted;
    }
    result.timing = best;
  }
  const bool multiTap = IsAny(kind, {NotesType::MultiTap, NotesType::MultiTapNotes});
  if (result.IsShowTimingEffect()) {
    effectManager->CreateTimingEffect(result.timing,
                                      multiTap ? NotesLaneType::Top : result.GetTargetLane(),
                                      result.resultType == ResultType::BarrageEnd, multiTap);
  }
  const Ref<Character::PlayerCharacter> runner = CurrentPlayerCharacter();
  int change = result.CalcFluctuationHP(runner.get());
  // Unlike the timing assists, cuts build on each other, as each skill starts from the change left
  // by the one before. With -100 and two skills that halve damage, the first leaves -50 and the
  // second -25. An answer that would deepen the damage is ignored.
  for (const auto& skill : skills) {
    int cut = change;
    if (skill->CheckDamageCutSkills(cut) && cut > change) change = cut;
  }
  if (change > 0) effectManager->CreateTextEffect(TextEffect::HP, RunnerLane(), change);
  if (change < 0) effectManager->CreateTextEffect(TextEffect::Damage, RunnerLane(), -change);
  UpdatePlayerHP(change);

  const ComboResult status = result.GetComboStatus(runner.get());
  // A multi tap is worth 2, other counted kinds 1, and the rest 0.
  const int units = MusicScoreSO::GetComboCount(kind);
  if (status == ComboResult::Upper) currentComboCount_ += units;
  if (status == ComboResult::Reset) currentComboCount_ = 0;
  arrivalComboCount_ = std::max(arrivalComboCount_, currentComboCount_);
  if (status != ComboResult::Keep) {
    effectManager->SetComboCounter(currentComboCount_);
    for (const auto& skill : skills) skill->UpdateCombo(currentComboCount_);
  }
  float feverGain = 0;
  // Taps add nothing during a fever, and combo-up notes don't fill the gauge although they raise
  // the combo.
  if (status != ComboResult::Keep && !isFever_ && status == ComboResult::Upper &&
      kind != NotesType::ComboUp && kind != NotesType::ComboUpNotes)
    feverGain = FeverGain(result.timing);

  const int base = result.CalcAcquiredScore();
  if (base > 0) {
    // Score-up shares are added together, while combo-up skills multiply the combo's share. With
    // base 250, combo 120, a score-up of 0.1 and a combo-up of 0.5, the bonus is 0.02 * 1.5 =
    // 0.03, and 1.13 * 250 = 282.5 is floored to 282. At a combo of 50 or less the share is 0, so
    // combo-up skills have no effect.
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

  // An obstacle judged Perfect is tallied as a Miss, but the play log below keeps the Perfect, and
  // so do the score and the perfect count above.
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

// The total stays between 0 and the maximum: at 90 of 100, a heal of 30 gives 100, though the text
// raised by CountTapTiming shows 30. Gauge and skills receive the new total, not the change.
void Main::UpdatePlayerHP(int value) {
  if (value == 0) return;
  playerHP_ = std::clamp(playerHP_ + value, 0, initPlayerHP_);
  lifeGauge->Set(playerHP_);
  for (const auto& skill : skills) skill->UpdateCurrentHP(playerHP_);
}

// Sets the current hit points along with the maximum, so calling it also heals fully.
void Main::UpdatePlayerMaxHP(int hp) {
  initPlayerHP_ = hp;
  playerHP_ = hp;
  lifeGauge->Init(hp);
  for (const auto& skill : skills) skill->UpdateMaxHP(hp);
}

// A fever starts when the gauge is full and ends when it is back at 0; in between the state holds,
// so the effects and the skills' notice run once per change. A change of 0 still redraws the
// gauge.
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

const std::map<TimingType, int>& Main::FeverGaugeUpperValues() {
  // These are gauge points per tap: three Greats and one Perfect add 3 * 1 + 2 = 5.
  static const std::map<TimingType, int> kGains = {{TimingType::Perfect, 2},
                                                   {TimingType::Great, 1}};
  return kGains;
}

}  // namespace TAVRO::RhythmGame
