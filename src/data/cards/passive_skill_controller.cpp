/*
 * Picks the icon numbers of a passive skill and builds effect names and picture paths from such
 * numbers. The card overload of GetSkillIconNo finds the card's passive skill and, through
 * FromMaster, recasts it as the SkillData that the other overload takes, so both ways in follow
 * one set of rules. That overload sends the types with a rule to a helper and takes the rest from
 * BaseIcon. Nothing here keeps state between calls.
 */
#include "data/cards/passive_skill_controller.h"

#include <optional>

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "net/enums/battle.h"

namespace TAVRO::SceneBattle {
namespace {

using Network::PassiveSkillTrigger;
using Type = Data::CardEnums::PassiveSkillType;
using IconNo = PassiveSkillController::IconNo;

// The fallback for an unlisted effect type, a missing passive skill or an unknown tie.
constexpr IconNo kPlain{12, 1};
// Takes the place of kPlain when the active skill that holds the passive one attacks.
constexpr IconNo kAttackInActive{11, 6};
constexpr int kReflectCategory = 13;
/// Below this share an active skill attacks.
constexpr int kAttackRatio = 50;

// Score grades, as status bonus skills name them in their trigger value.
constexpr int kGradeBad = 1;
constexpr int kGradeGreat = 3;
constexpr int kGradeExcellent = 4;

/// The icon of an effect type before any of the rules; none for the types that have a rule.
std::optional<IconNo> BaseIcon(Type type) {
  switch (type) {
    case Type::appealUp:
      return IconNo{1, 1};
    case Type::appealDown:
      return IconNo{2, 1};
    case Type::excellent:
      return IconNo{1, 5};
    case Type::bad:
      return IconNo{2, 7};
    case Type::miss:
      return IconNo{2, 8};
    case Type::skillSpeedUp:
      return IconNo{1, 3};
    case Type::skillSpeedDown:
      return IconNo{2, 3};
    case Type::skillBlock:
      return IconNo{2, 5};
    case Type::great:
      return IconNo{1, 4};
    case Type::goodPerformance:
      return IconNo{1, 2};
    case Type::badPerformance:
      return IconNo{2, 2};
    case Type::protection:
      return IconNo{1, 6};
    case Type::counterBlock:
      return IconNo{2, 4};
    case Type::paralysis:
      return IconNo{2, 6};
    case Type::eventProbabilityUp:
      return IconNo{10, 1};
    case Type::skillGaugeUp:
      return IconNo{7, 3};
    case Type::skillGaugeDown:
      return IconNo{7, 4};
    case Type::scoreUp:
      return IconNo{7, 1};
    case Type::scoreDown:
      return IconNo{7, 2};
    case Type::skillPowerUp:
      return IconNo{7, 5};
    case Type::skillPowerDown:
      return IconNo{7, 6};
    case Type::frog:
      return IconNo{2, 11};
    case Type::berserker:
      return IconNo{2, 13};
    case Type::zombies:
      return IconNo{2, 12};
    case Type::sleep:
      return IconNo{2, 14};
    case Type::poison:
      return IconNo{2, 15};
    case Type::blackout:
      return IconNo{2, 16};
    case Type::scarecrow:
      return IconNo{2, 17};
    case Type::Confusion:
      return IconNo{2, 18};
    case Type::refresh:
    case Type::effectCancel:
    case Type::effectExtendedTime:
    case Type::statusBonusUp:
    case Type::statusBonusDown:
    case Type::reflect:
      return std::nullopt;
    default:
      return kPlain;
  }
}

/// Refreshing the own side uses the first category, the other side's the second.
IconNo Refresh(const PassiveSkillController::SkillData& data, int own, int other) {
  // With own 1 and other 2, one character of the own side gives {1, 7} and the whole other team
  // {2, 10}.
  const bool wholeTeam = data.targetCharaNo == -1;
  if (data.isPlayer == data.isTargetPlayer) return {own, wholeTeam ? 8 : 7};
  return {other, wholeTeam ? 10 : 9};
}

/// Cancelling or extending an effect: its raising icon moves to `raised`, its lowering to `raised`
/// + 1.
IconNo Shifted(const PassiveSkillController::SkillData& data, int raised) {
  // The value of such a skill is the number of the effect type it acts on, not an amount.
  const auto shifted = static_cast<Type>(data.skill->value);
  if (shifted == Type::refresh) return Refresh(data, raised, raised + 1);
  const auto base = BaseIcon(shifted);
  // Only categories 1 and 2 have shifted icons; scoreUp, in category 7, gives {0, 0}. The test for
  // an empty base comes first because a type such as reflect has none to read.
  if (!base || (base->categoryNo != 1 && base->categoryNo != 2)) return {};
  // Cancelling passes 3, so appealUp {1, 1} becomes {3, 1} and appealDown {2, 1} becomes {4, 1}.
  // Extending passes 5 and gives {5, 1} and {6, 1}.
  return {base->categoryNo == 1 ? raised : raised + 1, base->skillNo};
}

// An effect with a category 2 icon keeps its skill number: appealDown {2, 1} becomes {13, 1}.
// Refresh has no base icon, so it is handled first, and it shows only when aimed at the other
// side. The rest give {0, 0}.
IconNo ReflectIcon(const PassiveSkillController::SkillData& data) {
  const auto reflected = static_cast<Type>(data.skill->value);
  if (reflected == Type::refresh) {
    if (data.isPlayer == data.isTargetPlayer) return {};
    return {kReflectCategory, data.targetCharaNo == -1 ? 10 : 9};
  }
  const auto base = BaseIcon(reflected);
  if (!base || base->categoryNo != 2) return {};
  return {kReflectCategory, base->skillNo};
}

// Any other grade, 2 included, gives 0, so a status bonus then gets {8, 0} or {9, 0}.
int GradeSkillNo(int grade) {
  switch (grade) {
    case kGradeBad:
      return 3;
    case kGradeGreat:
      return 2;
    case kGradeExcellent:
      return 1;
    default:
      return 0;
  }
}

/// The passive skill inside an active skill shows when it fires.
IconNo InActive(const PassiveSkillController::SkillData& data) {
  const auto& skill = *data.skill;
  switch (static_cast<PassiveSkillTrigger>(skill.trigger_type)) {
    case PassiveSkillTrigger::mySkillFirst:
    case PassiveSkillTrigger::myTeamSkillFirst:
    case PassiveSkillTrigger::mySkillFirstWin:
    case PassiveSkillTrigger::myTeamSkillFirstWin:
      return {11, 1};
    case PassiveSkillTrigger::mySkillCounter:
    case PassiveSkillTrigger::myTeamSkillCounter:
    case PassiveSkillTrigger::mySkillCounterWin:
    case PassiveSkillTrigger::myTeamSkillCounterWin:
      return {11, 2};
    case PassiveSkillTrigger::remainingTurn:
    case PassiveSkillTrigger::remainingTime:
      return {11, 3};
    case PassiveSkillTrigger::scoreDifferenceLose:
      return {11, 4};
    case PassiveSkillTrigger::scoreDifferenceRaitoLose:
      // The attack limit serves here as the limit of the trigger value too: 30 gives {11, 4} and
      // 50 gives {11, 5}. Changing kAttackRatio moves both.
      return {11, skill.trigger_value < kAttackRatio ? 4 : 5};
    default:
      return data.isAttackType ? kAttackInActive : kPlain;
  }
}

IconNo FromMaster(const Shared<Data::PassiveSkillData>& passive,
                  PassiveSkillController::TieType tie, bool isAttackType) {
  if (!passive || !passive->passiveSkill) return isAttackType ? kAttackInActive : kPlain;
  const auto& master = *passive->passiveSkill;
  // The owner is taken to be the player, so the rules that compare isPlayer with isTargetPlayer
  // see the own side whenever the skill reaches it, even if it reaches the other side as well.
  const bool reachesOwnSide = master.target_team == ToInt(Network::PassiveSkillTargetTeam::my) ||
                              master.target_team == ToInt(Network::PassiveSkillTargetTeam::all);
  // target_num goes in as the target position, where -1 selects the whole-team icons.
  return PassiveSkillController::GetSkillIconNo({.skill = passive->passiveSkill,
                                                 .isPlayer = true,
                                                 .isTargetPlayer = reachesOwnSide,
                                                 .tieType = tie,
                                                 .targetCharaNo = master.target_num,
                                                 .isAttackType = isAttackType});
}

}  // namespace

// Reads the skill row at once, so data.skill must be set.
IconNo PassiveSkillController::GetSkillIconNo(const SkillData& data) {
  const auto type = static_cast<Type>(data.skill->effect_type);
  switch (type) {
    case Type::refresh:
      return Refresh(data, 1, 2);
    case Type::effectCancel:
      return Shifted(data, 3);
    case Type::effectExtendedTime:
      return Shifted(data, 5);
    case Type::statusBonusUp:
      return {8, GradeSkillNo(data.skill->trigger_value)};
    case Type::statusBonusDown:
      return {9, GradeSkillNo(data.skill->trigger_value)};
    case Type::reflect:
      return ReflectIcon(data);
    case Type::skillPowerUp:
      // The tie matters for this type alone: on a character or memory card it keeps its base icon
      // {7, 5}.
      if (data.tieType == TieType::activeSkill) return InActive(data);
      return *BaseIcon(type);
    default:
      // The dereference relies on each type without a base icon having its own case above. A type
      // added to that group in BaseIcon needs a case here too.
      return *BaseIcon(type);
  }
}

// card_id is used only when the card for the tie is null. If the lookup finds nothing either, the
// result is kPlain.
IconNo PassiveSkillController::GetSkillIconNo(int card_id, int tieType,
                                              const Shared<Data::CharaCardData>& chara,
                                              const Shared<Data::MemoryCardData>& memory) {
  using Data::CardDataManager;
  switch (static_cast<TieType>(tieType)) {
    case TieType::chara: {
      const auto card = chara ? chara : CardDataManager::GetCharaCardByCardID_NoUser(card_id, 1);
      return FromMaster(card ? card->passive() : nullptr, TieType::chara, false);
    }
    case TieType::memory: {
      const auto card = memory ? memory : CardDataManager::GetMemoryCardByCardID_NoUser(card_id, 1);
      return FromMaster(card ? card->passive() : nullptr, TieType::memory, false);
    }
    case TieType::activeSkill: {
      const auto card = chara ? chara : CardDataManager::GetCharaCardByCardID_NoUser(card_id, 1);
      // Needed before active() is read; the other two ties leave a missing card to FromMaster.
      if (!card) return kPlain;
      const auto active = card->active();
      // A ratio of 49 attacks and 50 does not; a card without an active skill counts as not
      // attacking.
      const bool isAttackType = active && active->skill_raito < kAttackRatio;
      return FromMaster(card->passive_inActive(), TieType::activeSkill, isAttackType);
    }
    default:
      return kPlain;
  }
}

// Takes the same pair of numbers as IconPath, so a new icon needs a text under this key as well as
// a picture.
std::string PassiveSkillController::GetPassiveSkillEffectName(int categoryNo, int skillNo) {
  return Localize::LocalizeManager::Get(
      Format("BATTLE_PASSIVE_TYPE_{0:00}_{1:000}", categoryNo, skillNo));
}

std::string PassiveSkillController::IconPath(IconNo icon) {
  return Format("Battle/icon_skill_{0:D2}_{1:D3}", icon.categoryNo, icon.skillNo);
}

}  // namespace TAVRO::SceneBattle
