/*
 * Drives one play's result screen through two performances, score and reward, with a waiting state
 * between them. Initialize stores the play's record and fills the fixed texts, and must come
 * before a phase is entered, because the later steps read that record. SwicthState starts a
 * phase's animation, whose events come back through OnPerformanceRequest and launch the counting
 * coroutines. Those coroutines report through completion flags, which Update polls to close the
 * phase and give the buttons back. OnSkip takes the other way out: it stops the coroutines and
 * writes the final values at once.
 */
#include "rhythm_game/ui/result/result_ui.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "content/sound/cue/cri_sound_manager.h"
#include "core/ui/button_extention.h"
#include "data/cards/card_data.h"
#include "data/service/user_manager.h"
#include "engine/base/random.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "net/response_cache.h"
#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/result/result_card_icon_ui.h"
#include "rhythm_game/ui/result/result_ui_animation_controller.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(ResultUI)

namespace {

using Rank = MusicScoreUtil::ResultRank;
using EventType = ResultUIAnimationController::AnimationEventType;
using Network::ResponseCache;

// Both counting coroutines use their elapsed seconds directly as the fill rate, which fits only
// while this is 1. At 2 the numbers would be complete after one second and stand still for
// another.
constexpr float kCountSeconds = 1.0f;
constexpr float kPlayerExpSeconds = 1.5f;
constexpr float kRewardItemInterval = 0.05f;
constexpr float kAfterRewardItemsSeconds = 1.0f;
/// The title a play shows when it names no music of the master data: a practice chart.
constexpr const char* kMusicNameKey = "RHYTHM_RESULT_MUSIC_TITLE";
/// The step the experience gauge counts by: it fills as if at 60 steps a second, whatever the
/// frame rate.
constexpr float kFixedTimeStep = 1.0f / 60;

/// The result voices: the line for a full combo, and one for each rank.
ENUM(RhythmGameVoiceCue, RhythmGame_Result_FullCombo = 0, RhythmGame_Result_RankA,
     RhythmGame_Result_RankB, RhythmGame_Result_RankC, RhythmGame_Result_RankD,
     RhythmGame_Result_RankS)

RhythmGameVoiceCue RankVoice(Rank rank) {
  // The voice enum lists its ranks in another order than the rank enum, so a cast between the two
  // would pick the wrong line.
  switch (rank) {
    case Rank::RankD:
      return RhythmGameVoiceCue::RhythmGame_Result_RankD;
    case Rank::RankC:
      return RhythmGameVoiceCue::RhythmGame_Result_RankC;
    case Rank::RankB:
      return RhythmGameVoiceCue::RhythmGame_Result_RankB;
    case Rank::RankA:
      return RhythmGameVoiceCue::RhythmGame_Result_RankA;
    case Rank::RankS:
      return RhythmGameVoiceCue::RhythmGame_Result_RankS;
    default:
      return RhythmGameVoiceCue::RhythmGame_Result_FullCombo;
  }
}

// The hardest chart is labelled EXTREME, not by its enum name. A value outside the three gives an
// empty label.
std::string DifficultyText(MusicScoreUtil::DifficultyType difficulty) {
  switch (difficulty) {
    case MusicScoreUtil::DifficultyType::Normal:
      return "NORMAL";
    case MusicScoreUtil::DifficultyType::Hard:
      return "HARD";
    case MusicScoreUtil::DifficultyType::VeryHard:
      return "EXTREME";
  }
  return "";
}

// Null means no colour is known, and the caller then leaves the image as it is.
const char* DifficultyColour(MusicScoreUtil::DifficultyType difficulty) {
  switch (difficulty) {
    case MusicScoreUtil::DifficultyType::Normal:
      return ResultUI::DifficultyNormalColor;
    case MusicScoreUtil::DifficultyType::Hard:
      return ResultUI::DifficultyHardColor;
    case MusicScoreUtil::DifficultyType::VeryHard:
      return ResultUI::DIfficultyVeryHard;
  }
  return nullptr;
}

}  // namespace

// --- The record ---

MusicScoreUtil::ResultRank ResultUI::InitilaizeResultParam::GetRank() const {
  // A quest's game over is lost however far its score had come, and shown as the failure it is.
  if (isGameOver) return Rank::RankD;
  // The score table must be set. A game over returns before this point, but InitializeRankGauge
  // reads the table for such a play as well.
  return MusicScoreUtil::CalcCurrentResultRank(*musicScoreSO, score);
}

// Reads the first entry of the battle result and ignores further ones. A missing reply, an empty
// list or a null entry counts as 0, which lets PlayerExpAsync finish at once.
int ResultUI::InitilaizeResultParam::AcquiredRP() const {
  if (!endBattleData || !endBattleData->battle_result) return 0;
  const auto& list = endBattleData->battle_result->list;
  return list.empty() || !list[0] ? 0 : list[0]->reward_rp;
}

// A quest's play carries its master chart row, and names its part, difficulty and music from
// the quest's own rows: a master row's id is no key of the practice charts, even where the
// numbers meet.
std::string ResultUI::InitilaizeResultParam::StageName() const {
  // The presence of a master chart row is what marks a quest play, here and in Difficulty. Without
  // a part the name stays empty rather than falling through to the practice charts.
  if (musicScore) return part ? part->part_name : "";
  const auto& charts = RhythmGameOption::MusicScoreValues();
  const auto chart = charts.find(RhythmGameOption::option().musicScoreId);
  return chart == charts.end() ? "" : chart->second.stageLabel;
}

MusicScoreUtil::DifficultyType ResultUI::InitilaizeResultParam::Difficulty() const {
  using Difficulty = MusicScoreUtil::DifficultyType;
  if (musicScore) {
    const int type = musicScore->difficulty_type;
    // The row holds a plain integer, so it is checked against the enum's ends before the cast.
    // Anything outside them is treated as Normal.
    const bool known = type >= ToInt(Difficulty::Normal) && type <= ToInt(Difficulty::VeryHard);
    return known ? static_cast<Difficulty>(type) : Difficulty::Normal;
  }
  const auto& charts = RhythmGameOption::MusicScoreValues();
  const auto chart = charts.find(RhythmGameOption::option().musicScoreId);
  return chart == charts.end() ? Difficulty::Normal : chart->second.difficulty;
}

std::string ResultUI::InitilaizeResultParam::MusicName() const {
  // A music row with an empty title falls back to the localized text too, just as a missing row
  // does.
  return music && !music->title.empty() ? music->title
                                        : Localize::LocalizeManager::Get(kMusicNameKey);
}

std::string ResultUI::CreateNumberText(int number, int maxDigit, const std::string& colorStr,
                                       bool enableFirstZero) {
  if (number != 0 || !enableFirstZero)
    return MusicScoreUtil::CreateNumberText(number, maxDigit, colorStr, enableFirstZero);
  // With maxDigit 5, a zero becomes "0000" followed by a coloured 0. The lower bound of 0 matters
  // because a negative count would turn into a huge string length.
  return fmt::format("{}<color={}>0</color>", std::string(std::max(maxDigit - 1, 0), '0'),
                     colorStr);
}

// The swap is its own inverse, so applying it twice gives the first id back. Other ids pass
// through unchanged.
int ResultUI::TargetCharaId(int charaId) {
  if (charaId == 1) return 3;
  if (charaId == 3) return 1;
  return charaId;
}

// --- Set-up and states ---

void ResultUI::Initialize(InitilaizeResultParam param) {
  // This has to come first: the rank, the names and the gauge below are all worked out from the
  // stored record.
  resultParam = std::move(param);
  const Rank rank = resultParam.GetRank();
  if (rootEffectResultRankS) rootEffectResultRankS->SetActive(rank == Rank::RankS);
  // Which ranks the second effect should accompany is not settled: it goes with S alone.
  if (rootEffectResultRankAtoC) rootEffectResultRankAtoC->SetActive(rank == Rank::RankS);
  // The emblem templates are indexed by the rank's numeric value, so their order in the array must
  // follow the enum. A rank beyond the array, or with an empty slot, shows no emblem.
  if (const int index = ToInt(rank);
      index < rankEmblemTemplates.size() && rankEmblemTemplates[index])
    Instantiate(rankEmblemTemplates[index], rootRankUI)->SetActive(true);
  // A first play is its own best. A play that may set none (a game over) shows the best as it
  // stands: its score there, or the new-record mark, would claim a best that was never stored.
  const bool firstBest = resultParam.highScore == 0 && resultParam.mayRecordBest;
  // With no earlier best, a recordable score of 5000 is shown as the high score as well. A game
  // over in the same position shows 0.
  const int high = firstBest ? resultParam.score : resultParam.highScore;
  textHighScore->text = CreateNumberText(high, ScoreCountDigitMax, HighScoreTextColor, true);
  InitializeRankGauge();
  // Equalling the best is no record: 900 against 900 leaves the mark off. An earlier best of 0
  // counts as a first play, and shows the mark even for a score of 0.
  rootNewRecord->SetActive(
      resultParam.mayRecordBest &&
      (resultParam.highScore < resultParam.score || resultParam.highScore == 0));
  textComboCount->text = fmt::format("{}", resultParam.comboCount);
  rootComboFinishMark->SetActive(resultParam.isFullCombo);
  textStage->text = resultParam.StageName();
  textMusicTitle->text = resultParam.MusicName();
  const MusicScoreUtil::DifficultyType difficulty = resultParam.Difficulty();
  textDifficulty->text = DifficultyText(difficulty);
  Color colour;
  if (const char* html = DifficultyColour(difficulty);
      imageDifficulty && html && TryParseHtmlColor(html, colour))
    imageDifficulty->color = colour;

  // A launch without a team (a battle preparation that found none) gives no cards, and a pick
  // from the empty list would read past its end: such a result has no voice.
  targetCharaID_ = 0;
  if (!resultParam.charaCards.empty()) {
    // The index relies on the integer Range leaving out its upper bound, so the size itself is
    // never drawn.
    const auto& picked = resultParam.charaCards[static_cast<size_t>(
        Random::Range(0, static_cast<int>(resultParam.charaCards.size())))];
    targetCharaID_ = TargetCharaId(picked->master().chara_id);
    // The picture is looked up by the picked card's own code, not by the swapped character id.
    // Without the manager or a texture, the image keeps what it had.
    if (imageCutin && EffectUIManager::IsInstance()) {
      if (const auto picture = EffectUIManager::Instance()->GetTestSkillCutInTexture(
              picked->master().card_code, false))
        imageCutin->texture = picture;
    }
  }

  // Old listeners are cleared before adding, so that initializing the screen again does not make
  // one click run a handler twice.
  buttonNext->onClick.RemoveAllListeners();
  buttonNext->onClick.AddListener({this, &ResultUI::OnEnd});
  buttonOk->onClick.RemoveAllListeners();
  buttonOk->onClick.AddListener({this, &ResultUI::OnEnd});
  animationController->InitializeAnimationEvents({this, &ResultUI::OnPerformanceRequest});
  buttonSkip->onClick.RemoveAllListeners();
  buttonSkip->onClick.AddListener({this, &ResultUI::OnSkip});
  SwicthState(State::Wait);
}

void ResultUI::SwicthState(State state) {
  switch (state) {
    case State::Score:
      // The voice is started outside Run, so its handle is not among the running steps and a skip
      // does not cut the line off.
      StartCoroutine(PlayResultVoiceAsync());
      animationController->PlayEnterAnimation();
      SetButtonsUsable(false);
      break;
    case State::Reward:
      Run(RewardAndExpPerformanceAynsc());
      SetButtonsUsable(false);
      break;
    case State::Wait:
      SetButtonsUsable(true);
      break;
  }
  state_ = state;
}

void ResultUI::Update() {
  // The score gauge alone decides when this phase ends. The judgement counts run in a coroutine of
  // their own, started by a separate event.
  if (state_ == State::Score && isEndedScoreGauge) {
    EndPerformance();
  } else if (state_ == State::Reward && isEndRewardItemPerformance && isEndedPlayerExp) {
    // A card slot that is not visible in the hierarchy is not waited for, since otherwise an
    // unused slot could hold the reward phase open.
    const auto animating = [](const Ref<ResultCardIconUI>& icon) {
      return icon->gameObject()->activeInHierarchy() && !icon->IsEndedAnimation();
    };
    if (std::ranges::none_of(charaCards, animating) && std::ranges::none_of(memoryCards, animating))
      EndPerformance();
  }
}

void ResultUI::EndPerformance() {
  // The phase is recorded before state_ is overwritten; the other way round, Wait would be listed
  // as the finished state.
  endedStates_.push_back(state_);
  state_ = State::Wait;
  SetButtonsUsable(true);
}

// With raycasts off, the canvas group's buttons receive no pointer input while a performance runs.
void ResultUI::SetButtonsUsable(bool usable) { canvasGroupButtons->blocksRaycasts = usable; }

bool ResultUI::IsEnded(State state) const {
  return std::ranges::find(endedStates_, state) != endedStates_.end();
}

// Keeps the handle so that OnSkip can stop the step. Finished steps stay in the list until the
// next skip clears it.
void ResultUI::Run(Step step) { runningSteps.push_back(StartCoroutine(std::move(step))); }

// --- Handlers ---

void ResultUI::OnEnd() {
  CRISoundManager::SE()->Play(kEndCue);
  if (resultParam.onEndResults) resultParam.onEndResults();
}

void ResultUI::OnPerformanceRequest(int eventType) {
  // The animation controller passes its events as plain integers. A value that matches no case
  // starts nothing.
  switch (static_cast<EventType>(eventType)) {
    case EventType::StartScoreGaugePerformance:
      Run(ScoreGaugeAsync());
      break;
    case EventType::StartTimingCountPerformance:
      Run(TimingCountAsync());
      break;
    case EventType::StartRewardItemPerformance:
      Run(ShowRewardItemsAsync());
      break;
    case EventType::StartRewardExpPerformance:
      // The cards are merely flagged to begin filling, while the player's own gauge runs as a
      // coroutine beside them. Update waits for both.
      for (const auto& icon : charaCards) icon->PlayAcquiredExpAnimation();
      for (const auto& icon : memoryCards) icon->PlayAcquiredExpAnimation();
      Run(PlayerExpAsync());
      break;
  }
}

void ResultUI::OnSkip() {
  // Stopping comes first, so that no coroutine writes a partial count over the final values set
  // below.
  for (const Coroutine& step : runningSteps) step.Stop();
  runningSteps.clear();
  // The gauge may have closed the score phase while the judgement counts were still running.
  // Having just been stopped, they would freeze partway, so the final values are written here too.
  // No phase is recorded as ended on this path.
  if (state_ == State::Wait || IsEnded(state_)) {
    SetScoreImmediate();
    SetTimingCountsImmediate();
    return;
  }
  if (state_ == State::Reward) {
    animationController->SkipAnimation(EventType::StartRewardExpPerformance);
    // Items whose turn had not come are switched on and started first, so that the pass below can
    // skip them together with those already playing.
    for (const auto& item : rewardItems) {
      if (!item->gameObject()->activeSelf()) {
        item->gameObject()->SetActive(true);
        item->PlayAnimation();
      }
    }
    for (const auto& item : rewardItems) item->SkipAnimation();
    // Only the cards on show: a slot the play's team does not fill stays as it was.
    for (const auto& icons : {&charaCards, &memoryCards}) {
      for (const auto& icon : *icons) {
        if (icon->gameObject()->activeInHierarchy()) icon->SkipAnimation();
      }
    }
    SetPlayerExpImmediate();
  } else {
    animationController->SkipAnimation(EventType::StartScoreGaugePerformance);
    SetScoreImmediate();
    SetTimingCountsImmediate();
  }
  // A stopped coroutine never sets its completion flag, so Update would not close this phase. It
  // is recorded here instead, before SwicthState replaces state_.
  endedStates_.push_back(state_);
  SwicthState(State::Wait);
}

// --- Score, counts and experience ---

void ResultUI::InitializeRankGauge() {
  // Each slider covers one band in absolute score, and starts where the previous one ends. With an
  // all-perfect score of 1001 and a border rate of 0.5, the border is 500 after flooring, and the
  // next band begins at 500.
  const int allPerfect = MusicScoreUtil::CalcAllPerfectScore(*resultParam.musicScoreSO);
  float from = 0;
  for (int i = 0; i < rankSliders.size(); ++i) {
    // The bands between the borders of C, B, A and S; a chart without an all-perfect score has
    // empty ones.
    const float rate = MusicScoreUtil::BorderRate(static_cast<MusicScoreUtil::ResultRank>(i + 1));
    const float to = std::floor(rate * static_cast<float>(allPerfect));
    rankSliders[i]->minValue = from;
    rankSliders[i]->maxValue = to;
    from = to;
  }
}

void ResultUI::SetScoreText(int shown) {
  // The colour follows the play's final rank, not the number shown, so it does not change while
  // the score counts up.
  textResultScore->text = CreateNumberText(
      shown, ScoreCountDigitMax,
      resultParam.IsClearedGame() ? ScoreTextColorForSuccessed : ScoreTextColorForFailed, true);
}

void ResultUI::SetRankSliders(float value) {
  // Every band gets the same absolute score and relies on its slider clamping it: bands below the
  // score fill up, bands above it stay empty.
  for (const Ref<Slider>& slider : rankSliders) slider->SetValueWithoutNotify(value);
}

void ResultUI::SetScoreImmediate() {
  SetScoreText(resultParam.score);
  SetRankSliders(static_cast<float>(resultParam.score));
  // The last slider's upper end is the S border. The empty check has to precede back(), which is
  // undefined on an empty array.
  if (animationRankS && !rankSliders.empty() &&
      static_cast<float>(resultParam.score) >= rankSliders.back()->maxValue)
    animationRankS->SetActive(true);
}

// The rate runs from 0 to 1. A judgement missing from the map counts as 0, and partial counts
// round down: 7 at a rate of 0.5 shows 3.
void ResultUI::SetTimingCount(TimingType type, float rate) {
  const auto found = resultParam.timingCounts.find(type);
  int count = found == resultParam.timingCounts.end() ? 0 : found->second;
  if (count > 0) count = static_cast<int>(std::floor(Lerp(0.0f, static_cast<float>(count), rate)));
  const std::string text = CreateNumberText(count, TimingCountDigitMax, TimingCountTextColor, true);
  switch (type) {
    case TimingType::Perfect:
      textTotalCountPerfect->text = text;
      break;
    case TimingType::Great:
      textTotalCountGreat->text = text;
      break;
    case TimingType::Nice:
      textTotalCountGood->text = text;
      break;
    case TimingType::Miss:
      textTotalCountMiss->text = text;
      break;
    default:
      break;
  }
}

void ResultUI::SetTimingCountsImmediate() {
  // At a rate of 1 the interpolation yields the full count, so these are the same texts the
  // animated count ends on.
  for (const TimingType type :
       {TimingType::Perfect, TimingType::Great, TimingType::Nice, TimingType::Miss})
    SetTimingCount(type, 1);
}

void ResultUI::SetPlayerExp(int lv, float exp) {
  playerLv_ = lv;
  if (sliderPlayerExp) {
    // The range is set before the value, which would otherwise be clamped to the previous level's
    // limits. A level without a master row keeps the maximum already set.
    sliderPlayerExp->minValue = 0;
    if (const auto row = ResponseCache::Tables().GetMasterPlayerLvFromLv(lv))
      sliderPlayerExp->maxValue = static_cast<float>(row->need_exp);
    sliderPlayerExp->SetValueWithoutNotify(exp);
  }
  if (textPlayerLv) textPlayerLv->text = fmt::format("{}", lv);
}

void ResultUI::SetPlayerExpImmediate() {
  // Without the user from before the play, or a current one under the same id, the gauge is left
  // untouched.
  if (!resultParam.prevUserData) return;
  const auto user = Data::UserManager::Get(resultParam.prevUserData->id);
  if (!user) return;
  // Starts at 0 so that the gauge shows empty if the lookup writes nothing.
  int exp = 0;
  ResponseCache::Tables().master_player_lv.TryGetRankDifferenceRp(user->level, user->rp, exp);
  SetPlayerExp(user->level, static_cast<float>(exp));
  // The level-up effect compares the current level with the one before the play, since a skip may
  // have passed over the moment when the gauge wrapped.
  if (animationPlayerLvUp && user->level > resultParam.prevUserData->level)
    animationPlayerLvUp->SetActive(true);
}

void ResultUI::CreateRewardItemUI(int itemId, bool rankS, bool fullCombo) {
  if (!rewardItemTemplate || !rootRewardItem) return;
  const Ref<ResultRewardItemUI> item = Instantiate(rewardItemTemplate, rootRewardItem);
  item->Initialize(itemId, rankS, fullCombo);
  // Items are created hidden. ShowRewardItemsAsync or a skip reveals them, in the order they were
  // created here.
  item->gameObject()->SetActive(false);
  rewardItems.push_back(item);
}

bool ResultUI::IsPlayingRewardItems() const {
  // False for an empty list, so a play without rewards does not wait on item animations.
  return std::ranges::any_of(rewardItems,
                             [](const auto& item) { return item->IsPlayingAnimation(); });
}

// --- Performances ---

// The frame that reaches the second still shows its count, the whole score: a count that stopped
// on the last frame before it would leave the screen showing less than was scored.
Step ResultUI::ScoreGaugeAsync() {
  const int target = resultParam.score;
  for (float timer = 0;;) {
    timer += Time::deltaTime();
    // A target of 1000 shows 250 after a quarter of a second. The clamp keeps a long last frame
    // from counting past the target.
    const int shown =
        static_cast<int>(std::floor(Lerp(0.0f, static_cast<float>(target), Clamp01(timer))));
    SetScoreText(shown);
    // Read before the sliders move, so that the S effect fires on the frame that crosses the
    // border and not again on later ones. A top band of zero width is never below its end, and
    // does not trigger it here.
    const bool belowTop =
        !rankSliders.empty() && rankSliders.back()->value() < rankSliders.back()->maxValue;
    SetRankSliders(static_cast<float>(shown));
    if (animationRankS && belowTop && static_cast<float>(shown) >= rankSliders.back()->maxValue)
      animationRankS->SetActive(true);
    if (timer >= kCountSeconds) break;
    co_await NextFrame();
  }
  // Update picks this up and closes the score phase.
  isEndedScoreGauge = true;
}

Step ResultUI::TimingCountAsync() {
  for (float timer = 0;;) {
    timer += Time::deltaTime();
    for (const TimingType type :
         {TimingType::Perfect, TimingType::Great, TimingType::Nice, TimingType::Miss})
      SetTimingCount(type, Clamp01(timer));
    if (timer >= kCountSeconds) break;
    co_await NextFrame();
  }
  isEndedTimingCount = true;
}

Step ResultUI::ShowRewardItemsAsync() {
  // The items start one after another at short intervals, so their animations may overlap. The
  // loop after this waits until the last has finished. With no items, just the closing pause
  // remains.
  for (const auto& item : rewardItems) {
    item->gameObject()->SetActive(true);
    item->PlayAnimation();
    co_await Seconds(kRewardItemInterval);
  }
  while (IsPlayingRewardItems()) co_await NextFrame();
  co_await Seconds(kAfterRewardItemsSeconds);
  isEndRewardItemPerformance = true;
}

Step ResultUI::PlayerExpAsync() {
  const float acquired = static_cast<float>(resultParam.AcquiredRP());
  for (float added = 0; added < acquired;) {
    // The step is a ninetieth of the total per frame, whatever the frame's length: 180 points add
    // 2 a frame and take about 90 frames. The second bound keeps the last step from overshooting.
    const float step = std::min(kFixedTimeStep / kPlayerExpSeconds * acquired, acquired - added);
    // Reaching the maximum exactly already counts as a level-up. At 95 of 100, a step of 8 moves
    // to the next level with 3 carried over. The carry is computed before SetPlayerExp changes the
    // slider's range.
    if (sliderPlayerExp && sliderPlayerExp->value() + step >= sliderPlayerExp->maxValue) {
      SetPlayerExp(playerLv_ + 1, sliderPlayerExp->value() + step - sliderPlayerExp->maxValue);
      if (animationPlayerLvUp) animationPlayerLvUp->SetActive(true);
    } else if (sliderPlayerExp) {
      sliderPlayerExp->SetValueWithoutNotify(sliderPlayerExp->value() + step);
    }
    added += step;
    co_await NextFrame();
  }
  // With nothing acquired the loop is skipped and this is set straight away, so the phase is not
  // held up.
  isEndedPlayerExp = true;
}

Step ResultUI::RewardAndExpPerformanceAynsc() {
  // The reward animation's event starts the items, and their coroutine sets the flag awaited here.
  // The experience part therefore follows the last item. Started through Run, this wait ends on a
  // skip, which would otherwise leave it polling.
  animationController->PlayRewardAnimation();
  while (!isEndRewardItemPerformance) co_await NextFrame();
  animationController->PlayExpAnimation();
}

Step ResultUI::PlayResultVoiceAsync() {
  // 0 marks a result for which no card was picked, and so no voice.
  if (targetCharaID_ == 0) co_return;
  const Ref<SoundSource> voice = CRISoundManager::GetVoice(targetCharaID_);
  // The enumerator's name is itself the cue name, so renaming an enumerator changes which cue is
  // requested.
  const std::string rankCue{EnumName(RankVoice(resultParam.GetRank()))};
  if (resultParam.isFullCombo) {
    // Waited on while it is being prepared rather than until it plays: a line that never starts
    // (a cue its sheet lacks goes straight to removed) would otherwise hold the rank line back for
    // ever.
    const CuePlayback line = voice->GetPlayback(
        voice->Play(std::string(EnumName(RhythmGameVoiceCue::RhythmGame_Result_FullCombo))));
    while (line.status() == CuePlayback::Status::Prep) co_await NextFrame();
    while (line.status() == CuePlayback::Status::Playing) co_await NextFrame();
  }
  // Played last, after any full combo line, so that the two do not overlap.
  voice->Play(rankCue);
}

}  // namespace TAVRO::RhythmGame::UI
