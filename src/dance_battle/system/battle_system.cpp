/*
 * Runs a battle from set-up to result. Initialize connects the timer, scores, skills and display,
 * then BootBattle starts BattleLoop, which plays one Turn after another until IsBattleFinish is
 * set. A turn judges both sides and then waits on the remaining time, so stopping the timer also
 * holds the turn. Skills, stage changes and the fever's opening stop that timer and start it
 * again. Flags and stage data are global and readable without an instance.
 */
#include "dance_battle/system/battle_system.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "dance_battle/display/hearts/battle_heart_root_ui.h"
#include "dance_battle/entry.h"
#include "dance_battle/passive/influence.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/skill/battle_enemy_ai.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_pauser.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/tutorial/battle_tutorial_controller.h"
#include "dance_battle/ui/battle_ui.h"
#include "data/service/server_setting_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattleSystem)
namespace {

using Localize::LocalizeManager;
using Network::ServerSettingType;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

constexpr int kSpotChance = 10;
constexpr int kFeverSpotChance = 30;
/// Meeting chance by stars when the server has no setting.
constexpr std::array<int, 4> kDefaultSuggestionRate = {0, 25, 25, 75};
// Indexed by stars, 0 to 3. The entry for 0 stars only fills its place, as GetToMeetingPercentage
// reads the table from one star up.
constexpr std::array<ServerSettingType, 4> kSuggestionRates = {
    ServerSettingType::SuggestionRateStar1, ServerSettingType::SuggestionRateStar1,
    ServerSettingType::SuggestionRateStar2, ServerSettingType::SuggestionRateStar3};
constexpr int kCyalumeMeetingBonus = 5;
/// The glow stick that brings no meeting chance.
constexpr int kPlainCyalumeId = 37;
constexpr float kBossFeverChance = 85;
constexpr float kEvenFeverChance = 50;
constexpr float kFeverChance = 15;
constexpr float kStageChangeResume = 1.5f;
constexpr int kGenericDancerBase = 9070001;
constexpr int kDancerImageStep = 10000;
constexpr int kSecretMode = 2;
constexpr int kStageChangeVoice = 13;

struct BattleState {
  BattleFlags flags;
  StageData stage;
};

Ref<BattleUI> DisplayUI() {
  return BattleSystem::IsExistInstance() ? BattleSystem::Instance()->battleUI : nullptr;
}

Ref<ScoreController> Score(bool isPlayer) { return ScoreController::instance(isPlayer); }

int Total(bool isPlayer) {
  const auto score = Score(isPlayer);
  return score ? score->GetScore() : 0;
}

Ref<PassiveSkillController> Passive() { return PassiveSkillController::instance(); }

}  // namespace

BattleFlags& BattleSystem::Flags() { return Global<BattleState>().flags; }
StageData& BattleSystem::stageData() { return Global<BattleState>().stage; }

void BattleSystem::Awake() { BehaviourSingleton::Awake(); }

void BattleSystem::OnDestroy() {
  // The notices wait while a battle runs; no battle outlives its scene.
  Flags().IsInBattle = false;
  BehaviourSingleton::OnDestroy();
}

float BattleSystem::Remaining() const { return battleTimer ? battleTimer->GetTime() : 0; }

// Has to run before BootBattle, as the loop relies on the timer and callbacks set here. The timer
// must be present, while the display, scores, skills and tutorial are optional.
void BattleSystem::Initialize() {
  const Ref<BattleSystem> self = Instance();
  BattleFlags& flags = Flags();
  flags.IsBattleFinish = flags.IsBattleRetire = flags.IsBattleTimeup = flags.IsInBattle = false;
  if (self->battleUI) self->battleUI->Initialize();
  for (const bool side : {true, false})
    if (const auto score = Score(side))
      score->OnScoreMaxAction = {self, &BattleSystem::OnBattleGaugeMax};
  const float limit = stageData().isBoss() ? bossBattleTimeCon : battleTimeCon;
  const Ref<BattleTimer> timer = self->battleTimer;
  timer->Init(limit,
              {{self,
                [self](float time) {
                  if (self->battleUI) self->battleUI->UpdateTimer(time);
                }}},
              {self, &BattleSystem::OnBattleTimeOver});
  const Func<float> clock{timer, &BattleTimer::GetTime};
  const Func<int> turn{self, &BattleSystem::GetTurn};
  if (const auto skills = ActiveSkillController::instance()) skills->getTimeFunc = clock;
  if (const auto passive = Passive()) {
    passive->SetTimeFunc(clock);
    passive->SetTurnFunc(turn);
  }
  if (self->battleUI) {
    self->battleUI->SetTimeFunc(clock, {timer, &BattleTimer::IsMove});
    self->battleUI->SetTurnFunc(turn);
  }
  if (const auto tutorial = BattleTutorialController::instance()) tutorial->SetTimer(timer);
  flags.isFever = false;
  self->enemyAI = New<BattleEnemyAI>();
  self->enemyAI->Init();
  // The AI's coroutine starts before the battle does; EnemySkill refuses its requests until
  // BattleLoop sets IsInBattle.
  self->StartCoroutine(self->enemyAI->Proc());
  if (const auto skills = ActiveSkillController::instance()) skills->Init();
}

void BattleSystem::BootBattle() {
  const Ref<BattleSystem> self = Instance();
  if (const auto passive = Passive()) {
    passive->isTurnStarting = true;
    passive->StartTimingCheck();
  }
  self->battleLoop = self->StartCoroutine(self->BattleLoop());
}

void BattleSystem::StopOnError() {
  if (battleTimer && battleTimer->IsMove()) battleTimer->StopTimer();
  Flags().IsBattleFinish = true;
  // The loop goes on into a turn whose waits never end; still marked as in battle, it would
  // take skill taps and hold the notices back after the battle has stopped.
  Flags().IsInBattle = false;
}

Step BattleSystem::BattleLoop() {
  BattleFlags& flags = Flags();
  if (flags.isErrorEnd) {
    StopOnError();
    co_await NextFrame();
  }
  if (const auto tutorial = BattleTutorialController::instance())
    co_await tutorial->StartStepProc();
  // A battle stopped by an error during the guided start ends here: going on would start the
  // clock and judge a turn of a battle that is over, and take skill taps again.
  if (flags.IsBattleFinish) co_return;
  flags.IsInBattle = true;
  battleTimer->StartTimer();
  // Seconds: a boss changes stage every stageChangeTime, the fever is tried once feverTime is
  // left, and each side's last score of a turn lands that long before the turn's end.
  constexpr float stageChangeTime = 20;
  constexpr float feverTime = 8;
  constexpr float lastScoreTimePlayer = 0.7f;
  constexpr float lastScoreTimeEnemy = 0.3f;
  // The remaining time at which the current turn ends. With a first time of 60 and a ReductionTime
  // of 5, turns would end at 55, 50, 45 and so on.
  float targetTime = BattleTimer::battleFirstTime();
  float nextStageChangeTime = targetTime - stageChangeTime;
  bool feverTried = false;
  while (true) {
    if (flags.isErrorEnd) {
      StopOnError();
      co_await NextFrame();
    }
    // Checked between turns, so a change comes at the first turn boundary at or past its mark.
    // Starting from 60, the marks are 40, then 20.
    if (stageData().isBoss() && Remaining() <= nextStageChangeTime) {
      if (battleUI) battleUI->SetPauseButtonEnabled(false);
      if (battleUI) battleUI->SetPlayerColliderEnable(false);
      co_await StageChange();
      nextStageChangeTime -= stageChangeTime;
      if (battleUI) battleUI->SetPauseButtonEnabled(true);
      if (battleUI) battleUI->SetPlayerColliderEnable(true);
    }
    // One try per battle: feverTried is set before the check, so a failed draw is not repeated in
    // the next turn.
    if (!feverTried && Remaining() <= feverTime) {
      feverTried = true;
      co_await FeverCheck();
    }
    targetTime -= ReductionTime;
    co_await Turn(targetTime, targetTime + lastScoreTimePlayer, targetTime + lastScoreTimeEnemy);
    if (flags.IsBattleFinish) {
      flags.IsInBattle = false;
      co_return;
    }
  }
}

// The times are remaining seconds, reached in falling order. In a turn ending at 55 the player's
// score is shown at 55.7, the enemy's at 55.3, and the spotlight goes out at 55.
Step BattleSystem::Turn(float targetTime, float lastScoreTimePlayer, float lastScoreTimeEnemy) {
  BattleFlags& flags = Flags();
  ++turnNum;
  flags.IsBeginningTurn = true;
  const int spotChance = flags.isFever ? kFeverSpotChance : kSpotChance;
  // The draw is 0 to 99, so a chance of 10 hits on 0 to 9. A hit picks type 1, 2 or 3, as the
  // upper bound is left out; 0 means no spot.
  flags.spotType = RandInt(0, kPercent) < spotChance ? RandInt(1, 4) : 0;
  // Passive skills are brought up to date before the sides are judged, since judging reads the
  // current influences.
  if (const auto passive = Passive()) {
    passive->TurnCheak();
    passive->isTurnStarting = true;
    passive->TimingCheck();
    passive->TimingScoreByTurnCheck();
    passive->isTurnStarting = false;
  }
  JudgeSide(true);
  JudgeSide(false);
  co_await NextFrame();
  co_await NextFrame();
  flags.IsBeginningTurn = false;
  co_await While([&] { return Remaining() > lastScoreTimePlayer; });
  if (battleUI) battleUI->UpdateScore(true);
  co_await While([&] { return Remaining() > lastScoreTimeEnemy; });
  if (battleUI) battleUI->UpdateScore(false);
  co_await While([&] { return Remaining() > targetTime; });
  if (battleUI) battleUI->SpotLightOut();
}

// The grade is drawn first because CriticalJudgment depends on it: MISS and BAD rule out
// criticals.
void BattleSystem::JudgeSide(bool isPlayer) {
  const ScoreGrade grade = GradeJudgment(isPlayer);
  const auto score = Score(isPlayer);
  if (score) score->SetGrade(grade);
  if (battleUI) battleUI->SendPlayerScoreGrade(isPlayer, grade);
  const DanceTypes types = CriticalJudgment(isPlayer, grade);
  if (battleUI && isPlayer) battleUI->PlayPlayerDance(types[0], types[1], types[2]);
  if (battleUI && !isPlayer) battleUI->PlayEnemyDance(types[0], types[1], types[2]);
  if (score) score->SetCritical(types[0], types[1], types[2]);
}

// Turns the influences into percent shares and draws one grade. A third of what miss, bad and
// excellent leave is added to GREAT, and what is then left of 100 is NICE. Without any influence g
// is 100 / 3 = 33, so a roll of 0 to 66 gives NICE and 67 to 99 gives GREAT. A wholly paralysed
// team misses without a draw.
ScoreGrade BattleSystem::GradeJudgment(bool isPlayer) {
  const auto team = CharacterDataStorage::instance(isPlayer);
  if (team && team->IsAllParalysed()) return ScoreGrade::MISS;
  int m = Influence(SkillInfluence::miss, isPlayer);
  int b = Influence(SkillInfluence::bad, isPlayer);
  int e = Influence(SkillInfluence::excellent, isPlayer);
  int g = Influence(SkillInfluence::great, isPlayer);
  g += (kPercent - m - b - e) / 3;
  int total = m + b + e + g;
  // Shares that reach 100 are scaled down, and total is summed again because the integer divisions
  // round down. With e 100 and g 20, the total of 120 becomes e 83 and g 16, total 99, and the
  // lost point falls to NICE.
  if (total >= kPercent) {
    m = m * kPercent / total;
    b = b * kPercent / total;
    e = e * kPercent / total;
    g = g * kPercent / total;
    total = m + b + e + g;
  }
  const int roll = RandInt(0, kPercent);
  if (roll < m) return ScoreGrade::MISS;
  if (roll < m + b) return ScoreGrade::BAD;
  if (roll < m + b + e) return ScoreGrade::EXCELLENT;
  if (roll >= m + b + e + (kPercent - total)) return ScoreGrade::GREAT;
  return ScoreGrade::NICE;
}

// Gives each dancer a type. The result is indexed by entry in kDanceOrderPositions, while
// influences are looked up by position. Paralysis and confusion are settled first, then
// performance forces or bars a critical, and the dancers still open share a random number of
// criticals.
DanceTypes BattleSystem::CriticalJudgment(bool isPlayer, ScoreGrade grade) {
  DanceTypes types{DanceType::Normal, DanceType::Normal, DanceType::Normal};
  for (int entry = 0; entry < kPositionCount; ++entry) {
    const int position = kDanceOrderPositions[entry];
    if (IsUnder(SkillInfluence::paralysis, isPlayer, position)) types[entry] = DanceType::Paralysis;
    // Checked after paralysis, so a confused dancer whose draw exceeds confusionRate becomes Bad
    // even when paralysed too.
    if (IsUnder(SkillInfluence::confusion, isPlayer, position) &&
        RandInt(0, kPercent) > confusionRate)
      types[entry] = DanceType::Bad;
  }
  if (grade == ScoreGrade::MISS || grade == ScoreGrade::BAD ||
      Influence(SkillInfluence::bad, isPlayer) != 0 ||
      Influence(SkillInfluence::miss, isPlayer) != 0)
    return types;
  std::vector<int> candidates;
  for (int entry = 0; entry < kPositionCount; ++entry) {
    if (types[entry] == DanceType::Paralysis || types[entry] == DanceType::Bad) continue;
    const int performance =
        Influence(SkillInfluence::performance, isPlayer, kDanceOrderPositions[entry]);
    // A positive performance, or a neutral one during a fever, is a certain critical. Otherwise a
    // neutral one enters the draw, and a negative one leaves the dancer Normal.
    if (performance > 0 || (performance == 0 && Flags().isFever)) {
      types[entry] = DanceType::Critical;
    } else if (performance == 0) {
      candidates.push_back(entry);
    }
  }
  if (candidates.empty()) return types;
  std::array<float, 4> prob = GetCriticalProbability(isPlayer);
  for (int count = 1; count <= 3; ++count) {
    const float raise =
        static_cast<float>(Influence(SkillInfluence::critical, isPlayer, -1, count));
    // The raise is cut so that it cannot take a share past 100, and the other three shares each
    // give up a third of it. From 90 with a raise of 25, add is 10.
    const float add = prob[count] + raise > kPercent ? kPercent - prob[count] : raise;
    prob[count] += add;
    float deficit = 0;
    for (int other = 0; other < 4; ++other) {
      if (other == count) continue;
      prob[other] -= add / 3;
      if (prob[other] < 0) {
        deficit += prob[other];
        prob[other] = 0;
      }
    }
    for (int other = 0; other < 4; ++other) {
      if (other == count) continue;
      prob[other] += deficit;
      if (prob[other] < 0) {
        deficit = prob[other];
        prob[other] = 0;
      }
    }
  }
  // The share for no critical is whatever lies above the three sums. With shares of 40, 30, 20 and
  // 10 for 0 to 3 criticals, a roll of 25 gives one, 45 two, 55 makes every candidate critical,
  // and 80 gives none.
  const float roll = RandFloat(0, kPercent);
  int criticals = 0;
  if (roll <= prob[1]) {
    criticals = 1;
  } else if (roll <= prob[1] + prob[2]) {
    criticals = 2;
  } else if (roll <= prob[1] + prob[2] + prob[3]) {
    for (const int entry : candidates) types[entry] = DanceType::Critical;
    return types;
  }
  // A shuffle with the battle's own draws. Sorting by a comparison of fresh random numbers breaks
  // the strict ordering that sorting requires, which is undefined behaviour and may read past
  // the end of the list.
  for (int last = static_cast<int>(candidates.size()) - 1; last > 0; --last)
    std::swap(candidates[last], candidates[RandInt(0, last + 1)]);
  const int chosen = std::min(criticals, static_cast<int>(candidates.size()));
  for (int index = 0; index < chosen; ++index) types[candidates[index]] = DanceType::Critical;
  return types;
}

// The weights for 0 to 3 criticals change with the turn number and, for the side that is behind,
// with the gap divided by the team's status: 500 behind with a status of 1000 adds half of each
// criticalScoreBonus. They are then scaled to a sum of 100, so 2, 1, 1, 0 becomes 50, 25, 25, 0.
std::array<float, 4> BattleSystem::GetCriticalProbability(bool isPlayer) {
  std::array<float, 4> prob{};
  const int own = Total(isPlayer);
  const int behind = Total(!isPlayer) - own;
  const auto team = CharacterDataStorage::instance(isPlayer);
  const int status = behind >= 1 && team ? team->GetTeamStatus(nullptr) : 0;
  float sum = 0;
  for (int index = 0; index < 4; ++index) {
    prob[index] = criticalBase[index] + criticalTurnBonus[index] * static_cast<float>(turnNum);
    // A team whose shares are all 0 has no status to divide by: the catching-up bonus is 0.
    if (behind >= 1 && status != 0)
      prob[index] +=
          static_cast<float>(behind) / static_cast<float>(status) * criticalScoreBonus[index];
    sum += prob[index];
  }
  for (float& entry : prob) entry *= kPercent / sum;
  return prob;
}

// counterBlock stops a skill only while the other side's skill is running. The IsInBattle check
// keeps requests of both sides out before the start and after the end.
bool BattleSystem::IsSkillRefused(CharaPosition pos, bool isPlayer) {
  const int position = ToInt(pos);
  const auto skills = ActiveSkillController::instance();
  const bool otherSideRuns = skills && skills->isUseSkill && skills->isFirstPlayer != isPlayer;
  return !Flags().IsInBattle || IsUnder(SkillInfluence::skillBlock, isPlayer, position) ||
         (otherSideRuns && IsUnder(SkillInfluence::counterBlock, isPlayer, position)) ||
         IsUnder(SkillInfluence::paralysis, isPlayer, position) || isStageChangeNow;
}

void BattleSystem::PlaySkill(CharaPosition pos) {
  if (!IsExistInstance()) return;
  const Ref<BattleSystem> self = Instance();
  if (self->IsSkillRefused(pos, true)) return;
  const auto tutorial = BattleTutorialController::instance();
  if (tutorial && !tutorial->IsCanSkill(ToInt(pos))) return;
  const auto skills = ActiveSkillController::instance();
  if (tutorial && skills && skills->RemainingRatio(ToInt(pos), true) >= 1)
    tutorial->isWaitTap = false;
  self->StartCoroutine(self->SkillRequest(pos, true));
}

void BattleSystem::EnemySkill(CharaPosition pos) {
  if (!IsExistInstance()) return;
  const Ref<BattleSystem> self = Instance();
  if (self->IsSkillRefused(pos, false)) return;
  self->StartCoroutine(self->SkillRequest(pos, false));
}

// The wait ends when either a skill is running or the display can take one. In the first case the
// request still goes to the display, but the timer and the other side are left alone; only a
// request made from idle stops them.
Step BattleSystem::SkillRequest(CharaPosition pos, bool isPlayer) {
  const auto skills = ActiveSkillController::instance();
  co_await While([&] {
    return !(skills && skills->isUseSkill) && !(battleUI && battleUI->SkillAvailableWithAnim());
  });
  const bool wasInUse = skills && skills->isUseSkill;
  if (isStageChangeNow || !battleUI) co_return;
  const Ref<BattleSystem> self = this;
  const Action<> onFinished{self, [self] {
                              if (self->battleTimer) self->battleTimer->StartTimer();
                              if (self->battleUI) self->battleUI->Resume();
                            }};
  const bool started =
      isPlayer ? battleUI->PlaySkillIn(pos, onFinished) : battleUI->EnemySkillIn(pos, onFinished);
  // A refused start must leave the timer running, since onFinished is what would start it again.
  if (!started || wasInUse) co_return;
  battleTimer->StopTimer();
  if (isPlayer) {
    battleUI->EnemyStop();
  } else {
    battleUI->PlayerStop();
  }
}

// Shared by the full gauge and the retirement. With the timer stopped, the waits of a running turn
// no longer pass, so the callers see to IsInBattle themselves.
void BattleSystem::EndScoring() {
  if (battleTimer) battleTimer->StopTimer();
  for (const bool side : {true, false})
    if (const auto score = Score(side)) score->ScoreEnd();
  if (const auto skills = ActiveSkillController::instance()) skills->gameEndFlg = true;
}

// A false result only clears IsBattleFinish. On true the loop is not stopped here: its turn's
// waits pass as the time runs out, then BattleLoop sees the flag and clears IsInBattle.
void BattleSystem::OnBattleTimeOver(bool result) {
  Flags().IsBattleFinish = result;
  if (!result) return;
  if (battleUI) battleUI->EndBattle();
  Flags().IsBattleTimeup = true;
}

Step BattleSystem::WaitForPrologueTouch() {
  co_await Until(
      [] { return TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::Touch); });
  OnBattleGaugeMax();
}

void BattleSystem::OnBattleGaugeMax() {
  if (TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::Battle)) {
    StartCoroutine(WaitForPrologueTouch());
    return;
  }
  // Read before the flag is set, so a second gauge filling later plays no second end sound.
  // CutBattle sets the flag beforehand and so ends without the sound.
  const bool firstEnd = !Flags().IsBattleFinish;
  Flags().IsBattleFinish = true;
  // The loop is left in its turn, whose waits no longer end, so it never clears this flag: still
  // set, it would let both sides start skills after the battle and hold the notices back through
  // the result screen.
  Flags().IsInBattle = false;
  if (firstEnd) BattleSoundSystem::PlaySE(Util::Sound::SeId::battle037);
  if (battleUI) battleUI->EndBattle();
  EndScoring();
}

void BattleSystem::ForceBattleEnd() {
  battleLoop.Stop();
  Flags().IsInBattle = false;
}

void BattleSystem::RetireBattle() {
  // The pause dialog's answer may come after the battle has gone: made then, a battle system would
  // outlive it and make the next battle's own destroy itself as a copy.
  if (!IsExistInstance()) return;
  const Ref<BattleSystem> self = Instance();
  Flags().IsBattleFinish = true;
  self->EndScoring();
  if (const auto team = CharacterDataStorage::player()) team->ResetCyalume();
  // This flag makes IsWin false and GetMissionCnt 0, whatever the score.
  Flags().IsBattleRetire = true;
  self->ForceBattleEnd();
  BattleSoundSystem::StopCyalumesSE();
}

void BattleSystem::CutBattle() {
  const Ref<BattleSystem> self = Instance();
  Flags().IsBattleFinish = true;
  // The cut score has to be in place before OnBattleGaugeMax, whose EndScoring closes the scores.
  if (const auto score = Score(true)) score->SetScoreForCut();
  self->OnBattleGaugeMax();
  if (self->battleUI) self->battleUI->ScoreInGaugeForBattleCut(Score(true)->GetScore());
}

void BattleSystem::ErrorStop() { ErrorStop(LocalizeManager::Get("BATTLE_ERROR_INFO")); }

void BattleSystem::ErrorStop(const std::string& info) {
  Flags().isErrorEnd = true;
  if (IsExistInstance() && Instance()->battleTimer) Instance()->battleTimer->StopTimer();
  Modal::ModalManager::Open1ButtonM(LocalizeManager::Get("BATTLE_ERROR_TITLE"), info,
                                    LocalizeManager::Get("BATTLE_ERROR_BTN"), [] {
                                      Flags().IsBattleFinish = true;
                                      // As at a full gauge: no loop is left to clear it.
                                      Flags().IsInBattle = false;
                                    });
}

// Only asks for the pause: BattlePauser sees the flag in its next Update and does the freezing.
// The player's taps are cut off at once.
void BattleSystem::PauseBattle() {
  BattlePauser::IsPause() = true;
  if (const auto ui = DisplayUI()) ui->SetPlayerColliderEnable(false);
}

void BattleSystem::ResumeBattle() {
  BattlePauser::IsPause() = false;
  if (const auto ui = DisplayUI()) ui->SetPlayerColliderEnable(true);
}

// The score must pass the win threshold and also be no lower than the enemy's, so a tie can win
// and a retirement never does.
bool BattleSystem::IsWin() {
  if (Flags().IsBattleRetire) return false;
  const auto player = Score(true);
  return player && player->IsWinThresholdOver() && Total(true) >= Total(false);
}

// Gives 0 to 3 stars, and the level values add up: with 100, 50 and 50 the limits are 100, 150 and
// 200, so 160 points give 2. A battle that is not won gives 0 whatever its score.
int BattleSystem::GetMissionCnt() {
  const auto& stage = stageData().stage();
  if (Flags().IsBattleRetire || !IsWin() || !stage) return 0;
  const int score = Total(true);
  if (score >= stage->value_lv1 + stage->value_lv2 + stage->value_lv3) return 3;
  if (score >= stage->value_lv1 + stage->value_lv2) return 2;
  return score >= stage->value_lv1 ? 1 : 0;
}

// Percent chance from stars, glow sticks and influence, capped at 100. Three stars without a
// server setting give 75, and two sticks other than the plain one add 5 each, making 85. Without a
// star the sticks and the influence still count.
float BattleSystem::GetToMeetingPercentage() {
  const int stars = GetMissionCnt();
  float chance = 0;
  if (stars > 0) {
    const auto setting = Data::ServerSettingManager::Get(kSuggestionRates[stars]);
    chance = static_cast<float>(setting ? setting->value : kDefaultSuggestionRate[stars]);
  }
  if (const auto team = CharacterDataStorage::player())
    for (const int id : team->teamData()->setCyalumes)
      if (id > 0 && id != kPlainCyalumeId) chance += kCyalumeMeetingBonus;
  chance += static_cast<float>(Influence(SkillInfluence::eventProbabilityUp, true));
  return std::min(chance, static_cast<float>(kPercent));
}

// True while the score gauge is still moving; without a battle or a display there is nothing to
// wait for.
bool BattleSystem::IsWinWait() {
  const auto ui = DisplayUI();
  return IsExistInstance() && ui && !ui->ScoreGaugeMoveEnd();
}

// The card's own image number comes first. Otherwise an enemy gets a generic image by attribute, 3
// giving 3 * 10000 + 9070001 = 9100001, and a player's card one by character, 12 giving 120001 or,
// in mode 2, 120002. An empty slot gives 0.
int BattleSystem::GetCharaBattleImage(bool isPlayer, int charaNo) {
  const auto team = CharacterDataStorage::instance(isPlayer);
  if (!team || team->IsEmpty(charaNo)) return 0;
  const auto& card = team->teamData()->sortedChara().at(charaNo);
  const auto& master = card->master();
  if (master.battle_image_no != 0) return master.battle_image_no;
  if (!isPlayer) return card->GoodSin() * kDancerImageStep + kGenericDancerBase;
  const int variant = SceneBattle::CurrentOption().mode_type == kSecretMode ? 2 : 1;
  return master.chara_id * kDancerImageStep + variant;
}

void BattleSystem::PlayWait() {
  if (const auto ui = DisplayUI(); ui && !IsInBattle()) ui->PlayWait();
}

void BattleSystem::SetStageModel(int stageModelId) {
  if (const auto ui = DisplayUI()) ui->SetStageModel(stageModelId);
}
void BattleSystem::SetStageCurtain(int stageSins, int boss) {
  if (const auto ui = DisplayUI()) ui->SetStageCurtain(stageSins, boss);
}
void BattleSystem::SetStageTitle(int attribute) {
  if (const auto ui = DisplayUI()) ui->SetStageTitle(attribute);
}

Step BattleSystem::StageChange() {
  const auto skills = ActiveSkillController::instance();
  // The action at a skill's end restarts the timer. Waiting for that too keeps a late start from
  // undoing the StopTimer below.
  if (skills && skills->isUseSkill) {
    co_await While([&] { return skills->isUseSkill; });
    co_await Until([&] { return battleTimer->IsMove(); });
  }
  // From here until the clock runs again, IsSkillRefused turns both sides down.
  isStageChangeNow = true;
  battleTimer->StopTimer();
  stageData().NextStage();
  BattleSoundSystem::StopBGM(1, false);
  if (const auto enemy = CharacterDataStorage::enemy(); enemy && !enemy->IsEmpty(0)) {
    const auto& centre = enemy->teamData()->sortedChara().at(0);
    // A card without a character number uses the generic dancer of its attribute: 907 + 3 = 910.
    // Voice 13 has no variants, so the -1 is ignored and the name is vo910_battle014.
    const int chara = centre->master().chara_id != 0 ? centre->master().chara_id
                                                     : kGenericCharaBase + centre->GoodSin();
    BattleSoundSystem::PlayVoice(kStageChangeVoice, chara, -1, true);
  }
  for (const bool side : {true, false})
    if (const auto team = CharacterDataStorage::instance(side))
      team->teamData()->ParamCalculation();
  if (battleUI) battleUI->PlayWait();
  co_await StageChangeProcess(stageData().mainSins);
  BattleSoundSystem::PlayBGM(stageData().mainSins);
  co_await Seconds(kStageChangeResume);
  battleTimer->StartTimer();
  isStageChangeNow = false;
}

Step BattleSystem::StageChangeProcess(int nextSins) {
  if (!battleUI) co_return;
  // This lives in the coroutine's frame, which stays alive through the wait below, so the callback
  // can write to it by reference.
  bool finished = false;
  battleUI->BossStageChangeSkillSkillIn({this, [&finished] { finished = true; }});
  co_await Until([&] { return finished; });
  co_await battleUI->PlayStageChange(nextSins);
}

// A fever needs heartNum at 0 and a player's team free of bad, miss, paralysis and lowered
// performance, states that also keep criticals away in CriticalJudgment.
bool BattleSystem::IsFeverChance() {
  if (BattleHeartRootUI::heartNum() != 0) return false;
  if (Influence(SkillInfluence::bad, true) != 0 || Influence(SkillInfluence::miss, true) != 0)
    return false;
  for (int position = 0; position < kPositionCount; ++position)
    if (IsUnder(SkillInfluence::paralysis, true, position) ||
        Influence(SkillInfluence::performance, true, position) < 0)
      return false;
  return true;
}

// A boss battle has a chance of 85. Elsewhere it is 50 when the player's status sum is at least
// the enemy's but below a tenth of scoreFullMax: 300 against 280 with a maximum of 4000 qualifies,
// as the limit is 400. Otherwise it is 15.
Step BattleSystem::FeverCheck() {
  if (!IsFeverChance()) co_return;
  float chance = kBossFeverChance;
  if (!stageData().isBoss()) {
    const auto sum = [](bool isPlayer) {
      int total = 0;
      if (const auto team = CharacterDataStorage::instance(isPlayer))
        for (int position = 0; position < kPositionCount; ++position)
          total += team->GetCharaStatus(position, true);
      return static_cast<float>(total);
    };
    const float player = sum(true);
    const float limit = static_cast<float>(stageData().scoreFullMax()) / 10;
    chance = player >= sum(false) && player < limit ? kEvenFeverChance : kFeverChance;
  }
  // The chances are whole percents, so a draw of 0..99 decides as a percent draw would.
  Flags().isFever = static_cast<float>(RandInt(0, kPercent)) < chance;
  if (Flags().isFever) co_await FeverProc();
}

Step BattleSystem::FeverProc() {
  // The clock stands still during the opening, so it costs no battle time.
  battleTimer->StopTimer();
  BattleSoundSystem::StopBGM(0, false);
  if (battleUI) co_await battleUI->FeverStart();
  battleTimer->StartTimer();
  // Runs beside the loop, which has to go on with its turns during the fever.
  StartCoroutine(FeverEndWait());
  BattleSoundSystem::PlayBGM(stageData().mainSins);
}

Step BattleSystem::FeverEndWait() {
  // Both conditions are needed: a full gauge can stop the timer above 0, and then only
  // IsBattleFinish ends the fever.
  co_await While([&] { return !Flags().IsBattleFinish && Remaining() > 0; });
  if (battleUI) battleUI->FeverEnd();
  Flags().isFever = false;
}

}  // namespace TAVRO::SceneBattle
