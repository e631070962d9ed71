// How a fired passive skill chooses its targets and joins the effects in force, and what acts at
// once.
#include <algorithm>

#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_types.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"

namespace TAVRO::SceneBattle {
namespace {

using Data::CardEnums;
using End = CardEnums::PassiveSkillEndType;
using Select = CardEnums::PassiveSkillTargetSelect;
using Type = CardEnums::PassiveSkillType;
using SkillData = PassiveSkillController::SkillData;

// Taken off the draw of an empty position so that it ranks behind the occupied ones: a draw of 60
// becomes -140, while an occupied position keeps its draw of 0 or more.
constexpr int kEmptyPenalty = 200;
// Added to the draw of the enemy's position 0 in a boss stage: a draw of 60 becomes 170.
constexpr int kBossCentreBonus = 110;
constexpr int kResistCategoryLow = 3;
constexpr int kResistCategoryHigh = 4;
/// One turn counts as two seconds when durations of different units are compared.
constexpr float kSecondsPerTurn = 2;

// Paralysis lies outside the run from frog to Confusion and is tested by itself. The range test
// depends on the enum's order, so a type inserted between those two becomes a status here and in
// GetDataWhenValidBySkillType.
bool IsStatus(int type) {
  return type == ToInt(Type::paralysis) ||
         (type >= ToInt(Type::frog) && type <= ToInt(Type::Confusion));
}

// Positions are compared literally: a whole-team effect (-1) matches another whole-team effect,
// not one aimed at position 2 of the same team.
bool SameTarget(const SkillData& a, const SkillData& b) {
  return a.isTargetPlayer == b.isTargetPlayer && a.targetCharaNo == b.targetCharaNo;
}

bool IsEmpty(bool isPlayer, int position) {
  return CharacterDataStorage::instance(isPlayer)->IsEmpty(position);
}

SkillData Aimed(const SkillData& data, bool isPlayer, int position) {
  SkillData target = data.DataCopy();
  target.isTargetPlayer = isPlayer;
  target.targetCharaNo = position;
  return target;
}

// A position in the draw for targets. Candidates are ordered by descending key; tieKey is
// consulted just for the strong and weak selections, where key holds the status.
struct Candidate {
  int position;
  bool isPlayer;
  float key;
  float tieKey;
};

}  // namespace

// Equality counts as success, so a probability of 30 passes on draws of 0 to 30. While
// isMemoryForced is set, memory skills use kPercent in place of their own probability.
bool PassiveSkillController::Roll(const SkillData& data) const {
  const int chance =
      isMemoryForced && data.tieType == TieType::memory ? kPercent : data.probability;
  return chance >= RandInt(0, kPercent);
}

// Gives each position of the permitted sides a key, sorts by it and takes the first `count`. An
// empty position among those still uses up its place, so fewer targets may be added: a count of 3
// on one team with two occupied positions adds two.
void PassiveSkillController::AddTargetsOfRanked(const SkillData& data, int count,
                                                std::vector<SkillData>& targets) {
  const auto select = static_cast<Select>(data.skill->target_select_type);
  std::vector<Candidate> candidates;
  for (const bool side : {true, false}) {
    if (!data.IsTargetTeamBySelect(side)) continue;
    for (int position = 0; position < kPositionCount; ++position) {
      const float roll = static_cast<float>(RandInt(0, kPercent));
      const bool empty = IsEmpty(side, position);
      const float status =
          static_cast<float>(CharacterDataStorage::instance(side)->GetCharaStatus(position, true));
      Candidate candidate{position, side, roll - (empty ? kEmptyPenalty : 0), 0};
      // The default key is the random draw, which makes the order random among occupied positions.
      // The boss, strong and weak selections replace it below.
      if (select == Select::boss && !side && position == 0 && BattleSystem::stageData().isBoss())
        candidate.key = roll + kBossCentreBonus;
      if (select == Select::strong) candidate = {position, side, status, roll};
      // The status is negated because the sort is descending: 500 and 300 become -500 and -300,
      // which puts 300 first. The penalty sits in the tie key, so an empty position follows an
      // occupied one of equal status.
      if (select == Select::weak)
        candidate = {position, side, -status, roll - (empty ? kEmptyPenalty : 0)};
      candidates.push_back(candidate);
    }
  }
  const auto byKey = [](const Candidate& a, const Candidate& b) { return a.key > b.key; };
  if (select == Select::strong || select == Select::weak) {
    // Equal statuses fall in random order: by the draw first, then stably by status.
    std::ranges::stable_sort(
        candidates, [](const Candidate& a, const Candidate& b) { return a.tieKey > b.tieKey; });
  }
  // Being stable, this sort keeps the tie order made above. For the other selections, equal draws
  // stay in build order: player side before enemy side, lower position first.
  std::ranges::stable_sort(candidates, byKey);
  for (int index = 0; index < std::min<int>(count, candidates.size()); ++index) {
    const Candidate& chosen = candidates[index];
    if (!IsEmpty(chosen.isPlayer, chosen.position))
      targets.push_back(Aimed(data, chosen.isPlayer, chosen.position));
  }
}

// Returns one aimed copy of the skill per target, or an empty list when the roll fails or nobody
// qualifies. It changes no effect in force; SetData does the joining.
std::vector<SkillData> PassiveSkillController::SetSelectTarget(const SkillData& data) {
  std::vector<SkillData> targets;
  const auto& row = *data.skill;
  // A target_num of -1 means whole teams: one entry with position -1 for each permitted side,
  // under a single roll. A skill for both sides therefore gives two entries, not one per position.
  if (row.target_num == -1) {
    if (!Roll(data)) return targets;
    for (const bool side : {true, false})
      if (data.IsTargetTeamBySelect(side)) targets.push_back(Aimed(data, side, -1));
    return targets;
  }
  // With a target_num of 1 and a target_max_num of 3 this calls RandInt(1, 4); a maximum of 0
  // means a fixed count. The count matters just to the ranked selection in the default case.
  const int count =
      row.target_max_num != 0 ? RandInt(row.target_num, row.target_max_num + 1) : row.target_num;
  const auto select = static_cast<Select>(row.target_select_type);
  // These three selections roll separately for each candidate, so some may be hit and others
  // missed. The rest, including the variants ending in All, stand or fall by the one roll below.
  const bool rollsEach =
      select == Select::critical || select == Select::activeSkill || select == Select::skillTarget;
  if (!rollsEach && !Roll(data)) return targets;
  switch (select) {
    case Select::my:
      targets.push_back(Aimed(data, data.isPlayer, data.charaNo));
      break;
    case Select::critical:
    case Select::criticalAll:
      // Criticals saved in an earlier turn are passed over. The roll comes last in the condition,
      // so it is made just for entries that qualify otherwise.
      for (const criticalSaveData& saved : criticalSave)
        if (saved.turn == Turn() && data.IsTargetTeamBySelect(saved.isPlayer) &&
            (select == Select::criticalAll || Roll(data)))
          targets.push_back(Aimed(data, saved.isPlayer, saved.charaNo));
      break;
    case Select::activeSkill:
    case Select::activeSkillAll:
      // A skill fired by a turn or score trigger may aim at an activation's users before the
      // battle has reported any activation: it reaches nobody rather than reading a record that
      // is not there.
      if (activeSituation)
        for (const auto& used : activeSituation->datas)
          if (data.IsTargetTeamBySelect(used.isPlayer) &&
              (select == Select::activeSkillAll || Roll(data)))
            targets.push_back(Aimed(data, used.isPlayer, used.charaNo));
      break;
    case Select::skillTarget:
    case Select::skillTargetAll:
      for (const bool side : {true, false}) {
        if (!data.IsTargetTeamBySelect(side)) continue;
        for (int position = 0; position < kPositionCount; ++position) {
          // For these selections trigger_value holds an effect type. An effect on the whole team
          // counts as carried by each of its positions, and the new skill is then aimed at those
          // positions one by one.
          const bool carries = std::ranges::any_of(ValidSkills, [&](const SkillData& effect) {
            return effect.isTargetPlayer == side &&
                   effect.skill->effect_type == row.trigger_value &&
                   (effect.targetCharaNo == position || effect.targetCharaNo == -1);
          });
          if (carries && (select == Select::skillTargetAll || Roll(data)))
            targets.push_back(Aimed(data, side, position));
        }
      }
      break;
    default:
      AddTargetsOfRanked(data, count, targets);
      break;
  }
  return targets;
}

// The stamp's unit follows the end type: time, turn number or count of score changes.
// IsOldStrength subtracts it from the current reading of the same unit, so the two must be changed
// together.
float PassiveSkillController::StartStamp(const SkillData& data) const {
  switch (static_cast<End>(data.skill->end_type)) {
    case End::Time:
      return Now();
    case End::turn:
      return static_cast<float>(Turn());
    case End::turnRoundUp:
      // Outside the start of a turn the effect counts from the next one: fired during turn 4 it is
      // stamped 5, but fired while turn 4 is starting it is stamped 4. A stamp above the current
      // turn marks an effect as not yet started.
      return static_cast<float>(isTurnStarting ? Turn() : Turn() + 1);
    case End::ScoreChangeNum:
      return static_cast<float>(ScoreChanges(data.isTargetPlayer));
    default:
      return data.startTime;
  }
}

std::vector<SkillData> PassiveSkillController::SetValidSkillData(SkillData data) {
  // Stamped before the targets are chosen, because SetSelectTarget makes its copies from this
  // data.
  data.startTime = StartStamp(data);
  const std::vector<SkillData> targets = SetSelectTarget(data);
  // SetData reads the first element through at(0), which throws on an empty list.
  if (targets.empty()) return {};
  return SetData(targets);
}

// Joins the aimed copies of one skill to the effects in force and returns those that were
// accepted. The blocking and overwriting rules and the icon come from the first entry, so the
// entries must share one skill; the list must not be empty.
std::vector<SkillData> PassiveSkillController::SetData(const std::vector<SkillData>& datas) {
  std::vector<SkillData> set;
  const SkillData& first = datas.at(0);
  bool isStrengthPriority = false;
  std::vector<int> higherOrder;
  std::vector<int> overwrite;
  GetDataWhenValidBySkillType(first, isStrengthPriority, higherOrder, overwrite);
  const IconNo icon = GetSkillIconNo(first);
  const bool resist =
      icon.categoryNo == kResistCategoryLow || icon.categoryNo == kResistCategoryHigh;
  // One number serves all targets of this call, and 0 stands for no number. The counter advances
  // before it is known whether a target accepts the effect.
  const int iconNo = resist ? ++iconCounter : 0;
  const auto send = MakeShared<BuffSendData>();
  send->SetNo(icon.categoryNo, icon.skillNo, iconNo);
  for (const SkillData& target : datas) {
    // This call also changes ValidSkills: it removes what the effect displaces and appends the
    // effect. A refused target gets no buff icon, no position in the send data and no place in the
    // result.
    if (!CheckSetData(target, higherOrder, overwrite, isStrengthPriority)) continue;
    if (buffAct) {
      const auto buff = MakeShared<SkillBuffIconData>();
      const int startTurn = target.skill->end_type == ToInt(End::turnRoundUp)
                                ? (isTurnStarting ? Turn() : Turn() + 1)
                                : 0;
      // SetData turns categories 3 and 4 into 1 and 2 and returns false for an icon that is not to
      // be shown; buffAct is then not called, but the effect remains in force.
      if (buff->SetData(icon.categoryNo, icon.skillNo, target.targetCharaNo, 0,
                        target.isTargetPlayer, startTurn, target.skill->effect_type)) {
        if (resist) buff->iconNo = iconNo;
        buffAct(buff);
      }
    }
    send->SetPos(target.isTargetPlayer, target.targetCharaNo);
    set.push_back(target.DataCopy());
  }
  // Effects of an active skill do not go through passvieIconAct. For them, as when nothing joined
  // or no callback is set, a non-zero icon number is put in canViewIconNo instead.
  if (!set.empty() && first.tieType != TieType::activeSkill && passvieIconAct) {
    send->SetCard(first.isPlayer, first.tieType == TieType::chara, first.charaNo);
    passvieIconAct(send, first.isPlayer);
  } else if (send->iconNo != 0) {
    canViewIconNo.push_back(send->iconNo);
  }
  return set;
}

// Fills the rules CheckSetData applies on the same target: higherOrder lists types whose presence
// refuses the new effect, overwrite lists types it removes, and isStrengthPriority lets one effect
// of the type remain. Refresh is in higherOrder from the start, so a refresh in force refuses new
// effects of whatever type, a second refresh included.
void PassiveSkillController::GetDataWhenValidBySkillType(const SkillData& data,
                                                         bool& isStrengthPriority,
                                                         std::vector<int>& higherOrder,
                                                         std::vector<int>& overwrite) {
  const int type = data.skill->effect_type;
  const int refresh = ToInt(Type::refresh);
  isStrengthPriority = true;
  higherOrder = {refresh};
  overwrite.clear();
  std::vector<int> statuses = {ToInt(Type::paralysis)};
  for (int status = ToInt(Type::frog); status <= ToInt(Type::Confusion); ++status)
    statuses.push_back(status);
  const auto removes = [&](Type removed) { overwrite = {ToInt(removed)}; };
  switch (static_cast<Type>(type)) {
    case Type::appealUp:
    case Type::appealDown:
      // Appeal changes stack: without strength priority, two rises of 10 and 20 both stay in force
      // and are summed by GetSkillInfluence.
      isStrengthPriority = false;
      break;
    case Type::excellent:
      removes(Type::miss);
      break;
    case Type::bad:
      removes(Type::great);
      break;
    case Type::miss:
      removes(Type::excellent);
      break;
    case Type::skillSpeedUp:
      removes(Type::skillSpeedDown);
      break;
    case Type::skillSpeedDown:
      removes(Type::skillSpeedUp);
      break;
    case Type::skillBlock:
      // Together the cases form a ranking: refresh over statuses, statuses over skillBlock,
      // skillBlock over counterBlock. A lower one is refused while a higher one is in force, and a
      // higher one removes the lower when it arrives.
      higherOrder.insert(higherOrder.end(), statuses.begin(), statuses.end());
      removes(Type::counterBlock);
      break;
    case Type::great:
      removes(Type::bad);
      break;
    case Type::goodPerformance:
      removes(Type::badPerformance);
      break;
    case Type::badPerformance:
      removes(Type::goodPerformance);
      break;
    case Type::counterBlock:
      higherOrder.insert(higherOrder.end(), statuses.begin(), statuses.end());
      higherOrder.push_back(ToInt(Type::skillBlock));
      break;
    case Type::refresh:
      // Relies on the enum's order: types numbered above reflect are left in force by a refresh.
      for (int other = 0; other <= ToInt(Type::reflect); ++other)
        if (other != refresh) overwrite.push_back(other);
      break;
    default:
      if (IsStatus(type)) {
        // The status's own type is left out, so a second effect of the same status is settled by
        // strength and not simply overwritten.
        for (const int status : statuses)
          if (status != type) overwrite.push_back(status);
        overwrite.push_back(ToInt(Type::skillBlock));
        overwrite.push_back(ToInt(Type::counterBlock));
      }
      break;
  }
}

// Refusals are tested before anything is removed, so a false result leaves ValidSkills untouched.
// On success the new effect is appended last.
bool PassiveSkillController::CheckSetData(const SkillData& data,
                                          const std::vector<int>& higherOrder,
                                          const std::vector<int>& overwrite,
                                          bool isStrengthPriority) {
  const int type = data.skill->effect_type;
  const auto onTarget = [&](const SkillData& effect) { return SameTarget(effect, data); };
  const auto listed = [](const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
  };
  for (const SkillData& effect : ValidSkills)
    if (onTarget(effect) && listed(higherOrder, effect.skill->effect_type)) return false;
  if (isStrengthPriority) {
    for (const SkillData& effect : ValidSkills)
      if (onTarget(effect) && effect.skill->effect_type == type && IsOldStrength(effect, data))
        return false;
    // The weaker effect of the same type is dropped without a backup, so it cannot be revived
    // later. Types displaced through the overwrite list below are backed up.
    std::erase_if(ValidSkills, [&](const SkillData& effect) {
      return onTarget(effect) && effect.skill->effect_type == type;
    });
  }
  if (!overwrite.empty()) {
    std::erase_if(ValidSkills, [&](const SkillData& effect) {
      if (!onTarget(effect) || !listed(overwrite, effect.skill->effect_type)) return false;
      // Keeps the removed effect beside the one that displaced it. If a reflect or a cancel then
      // takes the newcomer away, OverwriteDataRevival restores the old effect.
      overwriteDatas.push_back({effect.DataCopy(), data.DataCopy()});
      return true;
    });
  }
  ValidSkills.push_back(data);
  return true;
}

// True when the effect in force should stay and the new one be refused. The larger value wins;
// equal values are settled by the time left, and a draw there keeps the old effect.
bool PassiveSkillController::IsOldStrength(const SkillData& skill,
                                           const SkillData& newSkill) const {
  if (newSkill.value != skill.value) return skill.value > newSkill.value;
  const auto& row = *skill.skill;
  const auto end = static_cast<End>(row.end_type);
  float remaining = 0;
  switch (end) {
    case End::Time:
      remaining = row.effect_time - (skill.startTime - Now());
      break;
    case End::turn:
    case End::turnRoundUp:
      // An effect of 3 turns stamped 4 has (3 - 1) * 2 = 4 left in turn 5. A new one of 2 turns
      // also comes to 4, so the old one stays.
      remaining =
          (row.effect_time - (static_cast<float>(Turn()) - skill.startTime)) * kSecondsPerTurn;
      break;
    case End::ScoreChangeNum:
      remaining = (row.effect_time -
                   (static_cast<float>(ScoreChanges(skill.isTargetPlayer)) - skill.startTime)) *
                  kSecondsPerTurn;
      break;
    case End::scoreChangeTiming:
      // With equal values, an effect of this end type stays without its duration being compared.
      return true;
    default:
      break;
  }
  const float full = newSkill.skill->effect_time * (end == End::Time ? 1 : kSecondsPerTurn);
  return remaining >= full;
}

// Puts back what the given effect displaced on the same target. It appends straight to ValidSkills
// without the checks of CheckSetData, and may reallocate the list, so callers must not be
// iterating over it.
void PassiveSkillController::OverwriteDataRevival(const SkillData& data) {
  for (const BackupOverwriteSkill& backup : overwriteDatas)
    if (backup.overwriteSkill.skill->effect_type == data.skill->effect_type &&
        SameTarget(backup.overwriteSkill, data))
      ValidSkills.push_back(backup.baseSkill.DataCopy());
}

// Works through the effects in force in a fixed order: reflection, cancellation, then those that
// act once, and finally the removal of the spent ones. Reflection and cancellation come first so
// that an effect they take away does not act.
void PassiveSkillController::InstantlySkill() {
  const auto typeOf = [](const SkillData& effect) { return effect.skill->effect_type; };
  // Reflection: what a reflect guards against goes back to the card that set it.
  std::vector<SkillData> reflected;
  // Iterates over a copy, since the body erases from ValidSkills and may append to it.
  const std::vector<SkillData> reflectors = ValidSkills;
  for (const SkillData& reflector : reflectors) {
    // An effect that was itself sent back does not reflect again, which stops two reflectors from
    // passing it to and fro.
    if (typeOf(reflector) != ToInt(Type::reflect) || reflector.isReflect) continue;
    std::vector<SkillData> hit;
    // Here the row's value is the number of the effect type being guarded against, not an amount.
    // Matches are gathered first because the next loop alters ValidSkills.
    for (const SkillData& effect : ValidSkills)
      if (SameTarget(effect, reflector) && typeOf(effect) == reflector.skill->value)
        hit.push_back(effect);
    for (const SkillData& effect : hit) {
      // CheckUseSkillByActiveSkill searches this list too, so an effect that has left ValidSkills
      // can still be found there.
      activeRemoveDatas.push_back(effect);
      OverwriteDataRevival(effect);
      // A firing that hit several positions has one SkillNo on all its copies. It goes back once:
      // firing 7 reflected from positions 0, 1 and 2 yields a single copy.
      const bool waiting = std::ranges::any_of(
          reflected, [&](const SkillData& copy) { return copy.SkillNo == effect.SkillNo; });
      if (!waiting) {
        SkillData copy = Aimed(effect, effect.isPlayer, effect.charaNo);
        copy.isReflect = true;
        reflected.push_back(copy);
      }
      std::erase(ValidSkills, effect);
    }
  }
  // Returned copies join through SetData like new effects, so a refresh on the receiving position
  // refuses them.
  for (const SkillData& copy : reflected) SetData({copy});
  // Cancellation.
  const std::vector<SkillData> cancellers = ValidSkills;
  for (const SkillData& canceller : cancellers) {
    if (typeOf(canceller) != ToInt(Type::effectCancel)) continue;
    // The canceller itself stays in ValidSkills until the sweep at the end, which removes its
    // type.
    activeRemoveDatas.push_back(canceller);
    std::vector<SkillData> cancelled;
    for (const SkillData& effect : ValidSkills)
      if (SameTarget(effect, canceller) && typeOf(effect) == canceller.skill->value)
        cancelled.push_back(effect);
    for (const SkillData& effect : cancelled) {
      activeRemoveDatas.push_back(effect);
      OverwriteDataRevival(effect);
      std::erase(ValidSkills, effect);
    }
  }
  // The backups serve the two passes above. They are dropped before a score change below can fire
  // skills that make backups of their own.
  overwriteDatas.clear();
  // The rest acts once, on the effects as they stand now: a score change below may fire further
  // skills, whose own pass deals with what they set. Each is looked up as it is now, by its
  // firing and target: one an extension has replaced by a longer copy is no longer equal to its
  // old self, yet is the same effect and must still start.
  const std::vector<SkillData> snapshot = ValidSkills;
  std::vector<int> started;
  for (const SkillData& taken : snapshot) {
    const auto now = std::ranges::find_if(ValidSkills, [&](const SkillData& entry) {
      return entry.SkillNo == taken.SkillNo && SameTarget(entry, taken) &&
             typeOf(entry) == typeOf(taken);
    });
    if (now == ValidSkills.end()) continue;
    // A copy, because the branches below can erase from ValidSkills or cause skills to be added,
    // which would invalidate the iterator.
    const SkillData effect = *now;
    const int type = typeOf(effect);
    if (IsStatus(type)) {
      activeRemoveDatas.push_back(effect);
      // A status stamped for turn 5 is not announced during turn 4; it stays unstarted for a later
      // pass. The isStart flag keeps a running status from being announced again.
      const bool later = effect.skill->end_type == ToInt(End::turnRoundUp) &&
                         effect.startTime > static_cast<float>(Turn());
      if (!effect.isStart && !later) {
        started.push_back(effect.SkillNo);
        Announce(effect);
      }
    } else if (type == ToInt(Type::skillGaugeUp) || type == ToInt(Type::skillGaugeDown)) {
      activeRemoveDatas.push_back(effect);
      const float seconds =
          static_cast<float>(type == ToInt(Type::skillGaugeUp) ? effect.value : -effect.value);
      const auto skills = ActiveSkillController::instance();
      // A target of -1 reaches each position of the team. A skillGaugeDown with value 5 passes -5
      // to AddSkillTime.
      for (int position = 0; position < kPositionCount; ++position)
        if (effect.targetCharaNo == -1 || effect.targetCharaNo == position)
          skills->AddSkillTime(effect.isTargetPlayer, position, seconds);
    } else if (type == ToInt(Type::scoreUp) || type == ToInt(Type::scoreDown)) {
      activeRemoveDatas.push_back(effect);
      // Gone from the list before the score moves, so that the change it causes cannot act on it.
      std::erase(ValidSkills, effect);
      // Uses the local copy, which outlives the erase above. A scoreDown of 300 calls
      // ScoreVariation with -300.
      ScoreController::instance(effect.isTargetPlayer)
          ->ScoreVariation(type == ToInt(Type::scoreUp) ? effect.value : -effect.value);
    } else if (type == ToInt(Type::effectExtendedTime)) {
      activeRemoveDatas.push_back(effect);
      // The row's value names the type to prolong and its effect_time the amount: 5 added to an
      // effect of 10 makes 15. Each effect of that type on the same target is prolonged.
      for (SkillData& extended : ValidSkills) {
        if (!SameTarget(extended, effect) || typeOf(extended) != effect.skill->value) continue;
        SkillData copy = extended.DataCopy();
        copy.skill->effect_time += effect.skill->effect_time;
        extended = copy;
      }
    }
  }
  // Marked after the loop on the entries themselves, since the loop worked on copies. Matching by
  // SkillNo also finds an entry that an extension replaced in the meantime.
  for (SkillData& effect : ValidSkills)
    if (std::ranges::find(started, effect.SkillNo) != started.end()) effect.SetStart();
  // Types that are spent after one pass. Statuses and reflect are not listed, so they remain in
  // force after it.
  const std::vector<int> instant = {ToInt(Type::skillGaugeUp), ToInt(Type::skillGaugeDown),
                                    ToInt(Type::scoreUp),      ToInt(Type::scoreDown),
                                    ToInt(Type::effectCancel), ToInt(Type::effectExtendedTime)};
  std::erase_if(ValidSkills, [&](const SkillData& effect) {
    return std::ranges::find(instant, typeOf(effect)) != instant.end();
  });
}

}  // namespace TAVRO::SceneBattle
