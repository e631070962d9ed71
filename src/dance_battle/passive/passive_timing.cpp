// When the passive skills fire, and when their effects end.
#include "content/sound/se_player.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_use_situation.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/system/battle_types.h"

namespace TAVRO::SceneBattle {
namespace {

using Data::CardEnums;
using End = CardEnums::PassiveSkillEndType;
using Reuse = CardEnums::PassiveSkillRestartType;
using Trigger = Network::PassiveSkillTrigger;
using Type = CardEnums::PassiveSkillType;
using Util::Sound::SeId;
using SkillData = PassiveSkillController::SkillData;

// Both ends are included. Callers name only the first and last trigger of a family, so a trigger
// added to the enum between them joins that check too.
std::vector<int> Range(int first, int last) {
  std::vector<int> triggers;
  for (int trigger = first; trigger <= last; ++trigger) triggers.push_back(trigger);
  return triggers;
}

bool IsStatusType(int type) { return type >= ToInt(Type::frog) && type <= ToInt(Type::Confusion); }

SeId SoundOf(int effectType) {
  switch (static_cast<Type>(effectType)) {
    case Type::appealUp:
      return SeId::battle019;
    case Type::appealDown:
      return SeId::battle025;
    case Type::excellent:
      return SeId::battle023;
    case Type::bad:
      return SeId::battle030;
    case Type::miss:
      return SeId::battle031;
    case Type::skillSpeedUp:
      return SeId::battle021;
    case Type::skillSpeedDown:
      return SeId::battle027;
    case Type::skillBlock:
    case Type::counterBlock:
      return SeId::battle028;
    case Type::great:
      return SeId::battle022;
    case Type::goodPerformance:
      return SeId::battle020;
    case Type::badPerformance:
      return SeId::battle026;
    case Type::protection:
      return SeId::battle024;
    case Type::refresh:
      return SeId::battle032;
    case Type::effectCancel:
      return SeId::battle033;
    default:
      return effectType == ToInt(Type::paralysis) || IsStatusType(effectType) ? SeId::battle029
                                                                              : SeId::Invalid;
  }
}

int Trig(const SkillData& skill) { return skill.skill->trigger_type; }
int Tv(const SkillData& skill) { return skill.skill->trigger_value; }

int TotalOf(bool isPlayer, bool includeWait) {
  const auto score = ScoreController::instance(isPlayer);
  return includeWait ? score->GetScoreIncludWait() : score->GetScore();
}

int RatioOf(bool isPlayer, bool includeWait) {
  const auto score = ScoreController::instance(isPlayer);
  return includeWait ? score->GetScoreRatioIncludWait(false) : score->GetScoreRatio(false);
}

}  // namespace

// Answers for the skill's owner: mine is the owner's side, whichever team that is. TurnCheak and
// ScoreChange also call it to see whether the condition that set an effect off still holds, so
// changing a case alters both when a skill starts and when its effect ends.
bool PassiveSkillController::ScoreTest(const SkillData& skill, bool includeWait) const {
  const bool own = skill.isPlayer;
  const int mine = TotalOf(own, includeWait);
  const int theirs = TotalOf(!own, includeWait);
  const int myRatio = RatioOf(own, includeWait);
  const int theirRatio = RatioOf(!own, includeWait);
  const int tv = Tv(skill);
  // Keeps a tie from counting as being behind when the trigger value is 0: at 500 against 500 the
  // difference of 0 would reach it. The cases for being ahead have no such test and accept the
  // tie.
  const bool differ = mine != theirs;
  switch (static_cast<Trigger>(Trig(skill))) {
    case Trigger::myScore:
      return mine >= tv;
    case Trigger::anotherScore:
      return theirs >= tv;
    case Trigger::myScoreRatio:
      return myRatio >= tv;
    case Trigger::anotherScoreRatio:
      return theirRatio >= tv;
    case Trigger::turn:
      return Turn() >= tv;
    case Trigger::everyTurn:
      // startTurn is 0 until the first firing and then takes the turn of the last one, so a value
      // of 3 can fire on turn 3 and, from there, on turn 6.
      return static_cast<float>(Turn()) - skill.startTurn >= static_cast<float>(tv);
    case Trigger::remainingTurn:
      // Half the battle's full time is taken as the number of turns. With a time of 60 that is 30
      // turns, and a value of 5 first passes on turn 26, when 4 are left.
      return static_cast<int>(BattleTimer::battleFirstTime() / 2) - Turn() < tv;
    case Trigger::scoreDifference:
    case Trigger::scoreDifferenceByTurn:
      return mine - theirs >= tv;
    case Trigger::scoreDifferenceRaito:
    case Trigger::scoreDifferenceLoseByTurn:
      return myRatio - theirRatio >= tv;
    case Trigger::scoreDifferenceLose:
    case Trigger::scoreDifferenceRaitoByTurn:
      return differ && theirs - mine >= tv;
    case Trigger::scoreDifferenceRaitoLose:
    case Trigger::scoreDifferenceRaitoLoseByTurn:
      return differ && theirRatio - myRatio >= tv;
    default:
      return false;
  }
}

// Reads activeSituation, so both callers store the situation before they start the check. The
// tests are made from the owner's side; -1 as the character number asks about the whole team.
bool PassiveSkillController::ActivationTest(const SkillData& skill, bool afterResult) const {
  const ActiveSkillUseSituation& used = *activeSituation;
  const bool own = skill.isPlayer;
  const int tv = Tv(skill);
  const bool mine = used.IsUseSkill(own, skill.charaNo);
  const bool myTeam = used.IsUseSkill(own, -1);
  const bool theirs = used.IsUseSkill(!own, -1);
  const bool ownFirst = used.isPlayerFirst() == own;
  const bool chain = used.chain() >= tv;
  const bool ownWon = used.isPlayerWin == own;
  int trigger = Trig(skill);
  // The after-result triggers are those before them with the own or the other side's win.
  if (afterResult) {
    const bool otherSide = trigger >= ToInt(Trigger::anotherSkillWin);
    if (!(otherSide ? !ownWon : ownWon)) return false;
    // The shift turns a win trigger into its counterpart without the win, so one switch serves
    // both. It works only while the two blocks of the enum keep the same order.
    trigger -= ToInt(Trigger::mySkillWin) - ToInt(Trigger::mySkill);
    // Before the result, this case asks only which side went first; after it, the owner's team
    // must also have used a skill.
    if (trigger == ToInt(Trigger::myTeamSkillFirst) && !myTeam) return false;
  }
  const int lead = TotalOf(own, false) - TotalOf(!own, false);
  const int ratioLead = RatioOf(own, false) - RatioOf(!own, false);
  const bool differ = lead != 0;
  switch (static_cast<Trigger>(trigger)) {
    case Trigger::scoreDifferenceByMySkill:
      return mine && lead >= tv;
    case Trigger::scoreDifferenceRaitoByMySkill:
      return mine && differ && -lead >= tv;
    case Trigger::scoreDifferenceLoseByMySkill:
      return mine && ratioLead >= tv;
    case Trigger::scoreDifferenceRaitoLoseByMySkill:
      return mine && differ && -ratioLead >= tv;
    case Trigger::mySkill:
      return mine;
    case Trigger::mySkillFirst:
      return mine && ownFirst;
    case Trigger::mySkillChain:
      return mine && chain;
    case Trigger::mySkillCounter:
      return used.IsUseCounter(own, skill.charaNo);
    case Trigger::myTeamSkill:
      return myTeam;
    case Trigger::myTeamSkillFirst:
      return ownFirst;
    case Trigger::myTeamSkillChain:
      return myTeam && chain;
    case Trigger::myTeamSkillCounter:
      return used.IsUseCounter(own, -1);
    case Trigger::anotherSkill:
      return theirs;
    case Trigger::anotherSkillFirst:
      return !ownFirst;
    case Trigger::anotherSkillChain:
      return theirs && chain;
    case Trigger::anotherSkillCounter:
      return used.IsUseCounter(!own, -1);
    case Trigger::eitherSkill:
      return true;
    case Trigger::eitherSkillChain:
      return chain;
    case Trigger::eitherSkillCounter:
      return used.isUseCounter();
    default:
      return false;
  }
}

// The trigger value is an effect type here, not a threshold. The records searched are those in
// checkDatas, and with none there the answer is false.
bool PassiveSkillController::TargetSkillTest(const SkillData& skill) const {
  const int type = Tv(skill);
  const bool own = skill.isPlayer;
  return std::ranges::any_of(checkDatas, [&](const SkillData& set) {
    if (set.skill->effect_type != type) return false;
    switch (static_cast<Trigger>(Trig(skill))) {
      case Trigger::myTargetSkill:
        // A target of -1 stands for the whole team, so a team-wide effect also counts as aimed at
        // this skill's character.
        return set.isTargetPlayer == own &&
               (set.targetCharaNo == skill.charaNo || set.targetCharaNo == -1);
      case Trigger::myTeamTargetSkill:
        return set.isTargetPlayer == own;
      case Trigger::anotherTargetSkill:
        return set.isTargetPlayer != own;
      case Trigger::eitherTargetSkill:
        return true;
      default:
        return false;
    }
  });
}

// A startTime of 0 marks a skill that has not fired. After that the wait is measured on the clock
// that stamped it: turns count up, while Now() is the time left and counts down, so the operands
// are swapped. Fired at 80 with a run_time of 10, a skill is ready again at 70.
bool PassiveSkillController::CanFire(const SkillData& skill) const {
  if (skill.startTime == 0) return true;
  const auto reuse = static_cast<Reuse>(skill.skill->reuse_type);
  if (reuse == Reuse::runTurn)
    return static_cast<float>(Turn()) - skill.startTime >= skill.skill->run_time;
  if (reuse == Reuse::runTime) return skill.startTime - Now() >= skill.skill->run_time;
  return true;
}

// Fires the waiting skills that have one of the triggers and pass the test. Each goes through the
// reuse rules, is stamped or marked for removal, and is handed to SetValidSkillData. The records
// that come back are then offered to skills that answer effects, through TimingCheckPassiveSkill,
// which calls this method again. A firingNumber of 0 switches off the rule against repeats within
// one active skill use.
void PassiveSkillController::CheakSkillValid(const std::vector<int>& triggers, const Test& test,
                                             int firingNumber) {
  using Key = std::array<int, 3>;
  // Keys are gathered first so that nothing points into WaitingSkills across a firing; each key is
  // looked up again, and one that has gone is skipped. The number alone would not do as a key: a
  // memory slot and a character can both be 0.
  std::vector<Key> selected;
  for (const SkillData& waiting : WaitingSkills)
    if (std::ranges::find(triggers, Trig(waiting)) != triggers.end())
      selected.push_back({waiting.isPlayer ? 1 : 0, waiting.charaNo, ToInt(waiting.tieType)});
  if (selected.empty()) return;
  const auto keyOf = [](const SkillData& data) {
    return Key{data.isPlayer ? 1 : 0, data.charaNo, ToInt(data.tieType)};
  };
  std::vector<Key> removed;
  std::vector<SkillData> collected;
  for (const Key& key : selected) {
    // A skill that is firing now does not set itself off again through what it caused: one that
    // answers its own kind of effect and may fire again would answer itself without end, until
    // the stack overflowed.
    if (std::ranges::find(firing, key) != firing.end()) continue;
    auto found =
        std::ranges::find_if(WaitingSkills, [&](const SkillData& s) { return keyOf(s) == key; });
    if (found == WaitingSkills.end() || !CanFire(*found)) continue;
    // Checks before and after the result of one active skill use share its number. A skill that
    // fired under number 4 is held back for the rest of 4 if its reuse type is always or its
    // run_time is 0, and can fire again under 5.
    if (firingNumber != 0 && found->beforeNum == firingNumber) {
      const auto reuse = static_cast<Reuse>(found->skill->reuse_type);
      if (reuse == Reuse::always || found->skill->run_time == 0) continue;
    }
    if (!test(*found)) continue;
    SkillData copy = found->DataCopy();
    copy.SkillNo = skillNo++;
    copy.beforeNum = firingNumber;
    const int reuse = found->skill->reuse_type;
    // An everyTurn skill stays and remembers the turn, one whose reuse type ranks below runTime is
    // used up, and the others stay with a startTime that CanFire reads: a turn number for runTurn,
    // otherwise the time left.
    if (Trig(*found) == ToInt(Trigger::everyTurn)) {
      copy.startTurn = static_cast<float>(Turn());
    } else if (reuse < ToInt(Reuse::runTime)) {
      removed.push_back(key);
    } else {
      copy.startTime = reuse == ToInt(Reuse::runTurn) ? static_cast<float>(Turn()) : Now();
    }
    if (std::ranges::find(removed, key) == removed.end()) *found = copy;
    firing.push_back(key);
    const std::vector<SkillData> set = SetValidSkillData(copy);
    if (!set.empty()) {
      collected.insert(collected.end(), set.begin(), set.end());
      BattleSoundSystem::PlaySE(SoundOf(copy.skill->effect_type));
    }
    firing.pop_back();
  }
  // Used-up skills go before the follow-up check below, so that check cannot find them again.
  std::erase_if(WaitingSkills, [&](const SkillData& s) {
    return std::ranges::find(removed, keyOf(s)) != removed.end();
  });
  if (collected.empty()) return;
  // The new effects' keys stay in firing while the follow-up runs, which stops two skills that
  // answer each other from recursing without end. Exactly as many are taken off afterwards, so a
  // nested call leaves the list as it found it.
  for (const SkillData& set : collected) firing.push_back(keyOf(set));
  TimingCheckPassiveSkill(collected);
  InstantlySkill();
  firing.resize(firing.size() - collected.size());
}

// A nested call replaces checkDatas and clears it. The outer pass no longer needs it by then,
// because CheakSkillValid finishes its own loop of tests before it comes back here.
void PassiveSkillController::TimingCheckPassiveSkill(const std::vector<SkillData>& check) {
  checkDatas = check;
  CheakSkillValid(
      Range(ToInt(Trigger::myTargetSkill), ToInt(Trigger::eitherTargetSkill)),
      [this](const SkillData& skill) { return TargetSkillTest(skill); }, 0);
  checkDatas.clear();
}

void PassiveSkillController::StartTimingCheck() {
  PremiseCheak();
  CheakSkillValid(
      {ToInt(Trigger::start)}, [](const SkillData&) { return true; }, 0);
}

void PassiveSkillController::TimingCheck() {
  CheakSkillValid(
      Range(ToInt(Trigger::myScore), ToInt(Trigger::scoreDifferenceRaitoLose)),
      [this](const SkillData& skill) { return ScoreTest(skill, false); }, 0);
}

// These triggers compare scores with the waiting part included, unlike TimingCheck, and TurnCheak
// ends the effects bound to them by the same measure.
void PassiveSkillController::TimingScoreByTurnCheck() {
  CheakSkillValid(
      Range(ToInt(Trigger::scoreDifferenceByTurn), ToInt(Trigger::scoreDifferenceRaitoLoseByTurn)),
      [this](const SkillData& skill) { return ScoreTest(skill, true); }, 0);
}

void PassiveSkillController::TimingCheckTime() {
  if (!getTimeFunc || !getTurnFunc) return;
  const float remaining = Now();
  CheakSkillValid(
      {ToInt(Trigger::time), ToInt(Trigger::remainingTime)},
      [remaining](const SkillData& skill) {
        const float tv = static_cast<float>(Tv(skill));
        // With a full time of 60 and a value of 20, a time trigger passes once 40 are left and a
        // remainingTime trigger once 20 are left.
        if (Trig(skill) == ToInt(Trigger::time))
          return BattleTimer::battleFirstTime() - remaining >= tv;
        return remaining <= tv;
      },
      0);
}

// Takes one side's result for the turn. criticalSave keeps the current turn's criticals across
// calls, so those of both sides can be added up; entries of earlier turns are dropped first. When
// no waiting skill has one of these triggers, it returns before recording anything.
void PassiveSkillController::TimingCheckStatus(ScoreGrade grade, DanceType chara1, DanceType chara2,
                                               DanceType chara3, bool isPlayer) {
  if (!getTimeFunc || !getTurnFunc) return;
  const std::vector<int> triggers = Range(ToInt(Trigger::myCritical), ToInt(Trigger::eitherStatus));
  const bool wanted = std::ranges::any_of(WaitingSkills, [&](const SkillData& s) {
    return std::ranges::find(triggers, Trig(s)) != triggers.end();
  });
  if (!wanted) return;
  const int turn = Turn();
  std::erase_if(criticalSave, [turn](const criticalSaveData& saved) { return saved.turn < turn; });
  std::array<DanceType, 3> types = {chara1, chara2, chara3};
  for (int position = 0; position < kPositionCount; ++position) {
    // Paralysis replaces the dance type before the Critical test, so a paralysed dancer's critical
    // is not recorded.
    if (GetSkillInfluence(ToInt(SkillInfluence::paralysis), isPlayer, -1, position, true) != 0)
      types[position] = DanceType::Paralysis;
    if (types[position] != DanceType::Critical) continue;
    criticalSaveData saved;
    saved.Set(turn, isPlayer, position);
    criticalSave.push_back(saved);
  }
  const auto criticalsOf = [&](bool side) {
    return static_cast<int>(std::ranges::count_if(criticalSave, [&](const criticalSaveData& saved) {
      return saved.turn == turn && saved.isPlayer == side;
    }));
  };
  const int gradeValue = ToInt(grade);
  CheakSkillValid(
      triggers,
      [&](const SkillData& skill) {
        const bool own = skill.isPlayer == isPlayer;
        const int tv = Tv(skill);
        switch (static_cast<Trigger>(Trig(skill))) {
          case Trigger::myCritical:
            return std::ranges::any_of(criticalSave, [&](const criticalSaveData& s) {
              return s.turn == turn && s.isPlayer == skill.isPlayer && s.charaNo == skill.charaNo;
            });
          case Trigger::myTeamCritical:
            return own && criticalsOf(isPlayer) >= tv;
          case Trigger::anotherTeamCritical:
            return !own && criticalsOf(isPlayer) >= tv;
          case Trigger::everyTeamCritical:
            // Passes only on the enemy side's call, so the player's criticals are in the total
            // only if the player's call came earlier in the turn.
            return !isPlayer && criticalsOf(true) + criticalsOf(false) >= tv;
          case Trigger::myStatus:
            return own && gradeValue == tv;
          case Trigger::anotherStatus:
            return !own && gradeValue == tv;
          case Trigger::eitherStatus:
            return gradeValue == tv;
          default:
            return false;
        }
      },
      0);
}

// The situation is stored even while the callbacks are not set. Once they are, it must not be
// null, because its activationCount is read here to hold back repeats within one use.
void PassiveSkillController::TimingCheckActiveSkill(Shared<ActiveSkillUseSituation> situation) {
  activeSituation = std::move(situation);
  if (!getTimeFunc || !getTurnFunc) return;
  std::vector<int> triggers = Range(ToInt(Trigger::scoreDifferenceByMySkill),
                                    ToInt(Trigger::scoreDifferenceRaitoLoseByMySkill));
  for (const int trigger : Range(ToInt(Trigger::mySkill), ToInt(Trigger::anotherSkillCounter)))
    triggers.push_back(trigger);
  for (const int trigger : Range(ToInt(Trigger::eitherSkill), ToInt(Trigger::eitherSkillCounter)))
    triggers.push_back(trigger);
  CheakSkillValid(
      triggers, [this](const SkillData& skill) { return ActivationTest(skill, false); },
      activeSituation->activationCount);
}

void PassiveSkillController::TimingCheckActiveSkillAfterResult(
    Shared<ActiveSkillUseSituation> situation) {
  activeSituation = std::move(situation);
  if (!getTimeFunc || !getTurnFunc) return;
  CheakSkillValid(
      Range(ToInt(Trigger::mySkillWin), ToInt(Trigger::anotherSkillCounterWin)),
      [this](const SkillData& skill) { return ActivationTest(skill, true); },
      activeSituation->activationCount);
}

void PassiveSkillController::EndEffects(const std::function<bool(const SkillData&)>& ends) {
  std::erase_if(ValidSkills, ends);
}

// An effect_time of -1 means no time limit. The time left counts down, so an effect set at 50 with
// an effect_time of 5 is still there at 45 and ends just below it.
void PassiveSkillController::TimeCheak() {
  const float remaining = Now();
  EndEffects([remaining](const SkillData& effect) {
    return effect.skill->end_type == ToInt(End::Time) && effect.skill->effect_time != -1 &&
           effect.startTime - remaining > effect.skill->effect_time;
  });
  AlwaysCheck();
}

void PassiveSkillController::AlwaysCheck() {
  EndEffects([this](const SkillData& effect) {
    return effect.skill->end_type == ToInt(End::always) && !TargetSkillTest(effect);
  });
}

// startTime holds a different unit for each end type: a turn number for turn and turnRoundUp, a
// count of score changes for ScoreChangeNum. An effect from turn 4 with an effect_time of 2 ends
// on turn 6; one set at a count of 3 with the same effect_time ends at 5.
void PassiveSkillController::TurnCheak() {
  const int turn = Turn();
  EndEffects([&](const SkillData& effect) {
    const auto& row = *effect.skill;
    const auto end = static_cast<End>(row.end_type);
    // Decided before the -1 test, so an unlimited effect_time does not keep an effect whose score
    // condition has lapsed.
    if (end == End::scoreChangeTimingByTurn) {
      const int trigger = row.trigger_type;
      return !(trigger >= ToInt(Trigger::scoreDifferenceByTurn) &&
               trigger <= ToInt(Trigger::scoreDifferenceRaitoLoseByTurn) &&
               ScoreTest(effect, true));
    }
    if (row.effect_time == -1) return false;
    if (end == End::turn || end == End::turnRoundUp)
      return turn - static_cast<int>(effect.startTime) >= static_cast<int>(row.effect_time);
    if (end == End::ScoreChangeNum)
      return static_cast<float>(ScoreChanges(effect.isTargetPlayer)) - effect.startTime >=
             row.effect_time;
    return false;
  });
  AlwaysCheck();
  // Status effects are handled last, so that those that ended this turn are neither collected nor
  // announced.
  StateSkillAfterTurn();
}

void PassiveSkillController::Announce(const SkillData& effect) {
  if (effect.targetCharaNo != -1) {
    stateAction(effect.isTargetPlayer, effect.targetCharaNo, effect.skill->effect_type);
    return;
  }
  for (int position = 0; position < kPositionCount; ++position)
    stateAction(effect.isTargetPlayer, position, effect.skill->effect_type);
}

// Each status effect in force is copied to activeRemoveDatas, which ActiveSkillEndCheak empties.
// Only a turnRoundUp effect that has not started yet is then started and announced, and not before
// the turn in its startTime.
void PassiveSkillController::StateSkillAfterTurn() {
  const int turn = Turn();
  for (SkillData& effect : ValidSkills) {
    if (!IsStatusType(effect.skill->effect_type)) continue;
    activeRemoveDatas.push_back(effect);
    if (effect.isStart || effect.skill->end_type != ToInt(End::turnRoundUp) ||
        effect.startTime > static_cast<float>(turn))
      continue;
    effect.SetStart();
    Announce(effect);
  }
}

// The side is ignored: a change of either score can end effects of both teams, since the tests may
// compare the two scores.
void PassiveSkillController::ScoreChange(bool /*isPlayer*/) {
  EndEffects([this](const SkillData& effect) {
    if (effect.skill->end_type != ToInt(End::scoreChangeTiming)) return false;
    const int trigger = effect.skill->trigger_type;
    return !(trigger >= ToInt(Trigger::myScore) &&
             trigger <= ToInt(Trigger::scoreDifferenceRaitoLose) && ScoreTest(effect, false));
  });
}

void PassiveSkillController::ScoreChangeNumUp(bool isPlayer) {
  ++(isPlayer ? scoreChangePlayer : scoreChangeEnemy);
}

void PassiveSkillController::ActiveSkillEndCheak() {
  for (const SkillData& canceller : activeRemoveDatas) {
    if (canceller.skill->effect_type != ToInt(Type::effectCancel)) continue;
    EndEffects([&](const SkillData& effect) {
      // The canceller's value names the effect type to end. Target side, target number and
      // beforeNum must match as well, so a cancel for the whole team, with -1, leaves an effect
      // aimed at position 1 alone, and no cancel reaches effects stamped with a different number.
      return effect.skill->effect_type == canceller.skill->value &&
             effect.isTargetPlayer == canceller.isTargetPlayer &&
             effect.targetCharaNo == canceller.targetCharaNo &&
             effect.beforeNum == canceller.beforeNum;
    });
  }
  activeRemoveDatas.clear();
  EndEffects(
      [](const SkillData& effect) { return effect.skill->end_type == ToInt(End::activeSkillEnd); });
}

void PassiveSkillController::criticalSaveData::Set(int Turn, bool IsPlayer, int CharaNo) {
  turn = Turn;
  isPlayer = IsPlayer;
  charaNo = CharaNo;
}

}  // namespace TAVRO::SceneBattle
