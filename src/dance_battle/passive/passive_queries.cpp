// What the battle asks the passive skill engine about the effects in force.
#include "dance_battle/passive/influence.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/skill/active_skill_use_situation.h"
#include "dance_battle/system/battle_types.h"
#include "dance_battle/team/character_data_storage.h"

namespace TAVRO::SceneBattle {
namespace {

using Data::CardEnums;
using Kind = SkillInfluence;
using Type = CardEnums::PassiveSkillType;
using SkillData = PassiveSkillController::SkillData;

/// The effect types that add to and subtract from an influence kind, and whether a refresh
/// cancels it.
struct KindRule {
  // Values of these types are added to the total when the effect is on the side asked about.
  std::vector<Type> adds;
  // Values of these types are taken off, so a kind with nothing but subtracting types totals below
  // zero for positive values.
  std::vector<Type> subtracts;
  bool refreshCancels = true;
};

// The table is indexed by the number of the kind, so its rows must keep the order of
// SkillInfluence; a kind added there without a row here makes at() throw.
const KindRule& RuleOf(Kind kind) {
  // A type may stand in several rows: one frog effect of value 30 counts as -30 for appeal and as
  // -30 for skillBlock.
  static const std::vector<KindRule> rules = {
      {{Type::appealUp, Type::berserker},
       {Type::appealDown, Type::frog, Type::zombies, Type::poison}},
      {{Type::excellent}, {}},
      {{}, {Type::bad}},
      {{}, {Type::miss}},
      {{Type::criticalUp}, {}},
      {{Type::skillSpeedUp}, {Type::skillSpeedDown}},
      {{}, {Type::skillBlock, Type::frog, Type::zombies, Type::Confusion}},
      {{Type::great}, {}},
      {{Type::goodPerformance}, {Type::badPerformance}},
      {{Type::protection}, {}},
      {{}, {Type::counterBlock}},
      {{}, {Type::paralysis, Type::sleep, Type::blackout, Type::scarecrow}},
      {{Type::eventProbabilityUp}, {}, false},
      {{Type::criticalBonusUp}, {Type::criticalBonusDown}, false},
      {{Type::skillPowerUp}, {Type::skillPowerDown}, false},
      {{Type::statusBonusUp}, {Type::statusBonusDown}, false},
      {{Type::berserker}, {}},
      {{}, {}},
      {{}, {Type::sleep, Type::blackout}},
      {{}, {Type::Confusion}},
  };
  return rules.at(ToInt(kind));
}

bool Has(const std::vector<Type>& types, int type) {
  return std::ranges::find(types, static_cast<Type>(type)) != types.end();
}

// Narrower than the test in GetImageChangeSkill, which also accepts paralysis and the whole range
// from frog to Confusion.
bool IsPictureChange(int type) {
  return type == ToInt(Type::frog) || type == ToInt(Type::zombies) ||
         type == ToInt(Type::scarecrow);
}

constexpr int kShownIconCategories = 2;

}  // namespace

// Sums the values of the effects that bear on the kind for one side and position. A rise of 30 and
// a fall of 10 give 20; with no matching effect the result is 0.
int PassiveSkillController::GetSkillInfluence(int influenceType, bool isPlayer, int skillTarget,
                                              int charaNo, bool deleteWait) const {
  const auto kind = static_cast<Kind>(influenceType);
  const KindRule& rule = RuleOf(kind);
  const int turn = Turn();
  // With deleteWait, an effect stamped for turn 5 is left out while turn 4 is running. Without it,
  // the effect counts from the moment it joins.
  const auto notStarted = [&](const SkillData& effect) {
    return deleteWait &&
           effect.skill->end_type == ToInt(CardEnums::PassiveSkillEndType::turnRoundUp) &&
           effect.startTime > static_cast<float>(turn);
  };
  int sum = 0;
  // Status bonuses are selected by comparing trigger_value with skillTarget instead of by
  // position, and a refresh does not cancel them, so they are summed apart from the other kinds.
  if (kind == Kind::statusBonus) {
    for (const SkillData& effect : ValidSkills) {
      if (effect.isTargetPlayer != isPlayer || effect.skill->trigger_value != skillTarget ||
          notStarted(effect))
        continue;
      if (effect.skill->effect_type == ToInt(Type::statusBonusUp)) sum += effect.value;
      if (effect.skill->effect_type == ToInt(Type::statusBonusDown)) sum -= effect.value;
    }
    return sum;
  }
  for (const SkillData& effect : ValidSkills) {
    if (notStarted(effect)) continue;
    // A whole-team effect counts for whichever position is asked about. One aimed at a position
    // needs an exact match, so asking with -1 does not gather the effects of single positions.
    if (effect.skill->target_num != -1 && effect.targetCharaNo != charaNo) continue;
    const int type = effect.skill->effect_type;
    const bool onSide = effect.isTargetPlayer == isPlayer;
    // For these kinds a skillTarget other than -1 adds nothing, which leaves the total at 0.
    if (Has(rule.adds, type) && onSide && skillTarget == -1) {
      sum += effect.value;
    } else if (Has(rule.subtracts, type) && onSide && skillTarget == -1) {
      sum -= effect.value;
    } else if (rule.refreshCancels && type == ToInt(Type::refresh) && onSide) {
      // A refresh on the target discards the sum gathered so far, so its place in the list makes
      // no difference.
      return 0;
    }
  }
  // Bad and miss have subtracting types alone, so the sign is turned: a miss effect of 15 sums to
  // -15 and is returned as 15. Kinds such as paralysis keep their negative total, which is why
  // IsUnder tests for non-zero.
  return kind == Kind::bad || kind == Kind::miss ? -sum : sum;
}

// Returns the type of the first status in list order that covers the position, or 0 when there is
// none.
int PassiveSkillController::GetImageChangeSkill(bool isPlayer, int charaNo) const {
  for (const SkillData& effect : ValidSkills) {
    if (effect.isTargetPlayer != isPlayer) continue;
    if (effect.skill->target_num != -1 && effect.targetCharaNo != charaNo) continue;
    const int type = effect.skill->effect_type;
    if (type == ToInt(Type::paralysis) ||
        (type >= ToInt(Type::frog) && type <= ToInt(Type::Confusion)))
      return type;
  }
  return 0;
}

// Looks at the cards of both teams, not at the effects in force, so it lists the picture-changing
// types that could occur before a skill has fired. Each type appears once.
std::vector<int> PassiveSkillController::CheckImageChangeSkill() const {
  std::vector<int> found;
  const auto note = [&](const Shared<Data::PassiveSkillData>& holder) {
    if (!holder || !holder->passiveSkill) return;
    const int type = holder->passiveSkill->effect_type;
    if (IsPictureChange(type) && std::ranges::find(found, type) == found.end())
      found.push_back(type);
  };
  for (int position = 0; position < kPositionCount; ++position) {
    for (const bool side : {true, false}) {
      const auto storage = CharacterDataStorage::instance(side);
      const auto team = storage->teamData();
      // Tested before at(position) is used on the character list. The memory list has its own
      // bounds check because it may be shorter than the number of positions or hold a null slot.
      if (!storage->IsEmpty(position)) {
        const auto& card = team->sortedChara().at(position);
        note(card->passive());
        note(card->passive_inActive());
      }
      const auto& memory = team->memory();
      if (position < static_cast<int>(memory.size()) && memory.at(position))
        note(memory.at(position)->passive());
    }
  }
  return found;
}

// The position must match exactly: whole-team effects are returned for -1, not for the single
// positions. Two effects with the same icon give two entries.
std::vector<std::array<int, 2>> PassiveSkillController::GetBuffByTarget(bool isPlayerTarget,
                                                                        int charaNo) const {
  std::vector<std::array<int, 2>> icons;
  for (const SkillData& effect : ValidSkills) {
    if (effect.isTargetPlayer != isPlayerTarget || effect.targetCharaNo != charaNo) continue;
    const IconNo icon = GetSkillIconNo(effect);
    if (icon.categoryNo <= kShownIconCategories) icons.push_back({icon.categoryNo, icon.skillNo});
  }
  return icons;
}

bool PassiveSkillController::CheakPassiveIconType(const SkillData& skillData,
                                                  const SkillBuffIconData& iconData) {
  const IconNo icon = GetSkillIconNo(skillData);
  return icon.categoryNo == iconData.categoryNo && icon.skillNo == iconData.skillNo;
}

int PassiveSkillController::CheckPassiveNumByIcon(const SkillBuffIconData& iconData) const {
  return static_cast<int>(std::ranges::count_if(ValidSkills, [&](const SkillData& effect) {
    return effect.isTargetPlayer == iconData.isPlayer && effect.targetCharaNo == iconData.target &&
           CheakPassiveIconType(effect, iconData);
  }));
}

// The effects already removed are searched as well, because InstantlySkill takes gauge and score
// effects out of ValidSkills as soon as they have acted. Skill power changes count whatever their
// beforeNum is.
bool PassiveSkillController::CheckUseSkillByActiveSkill(int charaNo, bool isPlayer, int num) const {
  const auto tied = [&](const SkillData& effect) {
    const int type = effect.skill->effect_type;
    return effect.isPlayer == isPlayer && effect.charaNo == charaNo &&
           effect.tieType == TieType::activeSkill &&
           (effect.beforeNum == num || type == ToInt(Type::skillPowerUp) ||
            type == ToInt(Type::skillPowerDown));
  };
  return std::ranges::any_of(ValidSkills, tied) || std::ranges::any_of(activeRemoveDatas, tied);
}

bool PassiveSkillController::CheckUseSkillByActiveSkillAfterResult(
    int charaNo, bool isPlayer, const Shared<ActiveSkillUseSituation>& /*situation*/) {
  using Trigger = Network::PassiveSkillTrigger;
  // Covers the triggers numbered from mySkillWin to anotherSkillCounterWin, so the enum's order
  // decides which belong.
  const auto afterResult = [](const SkillData& skill) {
    return skill.skill->trigger_type >= ToInt(Trigger::mySkillWin) &&
           skill.skill->trigger_type <= ToInt(Trigger::anotherSkillCounterWin);
  };
  if (!std::ranges::any_of(WaitingSkills, afterResult) || !getTimeFunc || !getTurnFunc)
    return false;
  // Takes the first waiting active-skill entry of this card; if that one is not triggered by a
  // result, later entries of the same card are not tried.
  const auto found = std::ranges::find_if(WaitingSkills, [&](const SkillData& skill) {
    return skill.tieType == TieType::activeSkill && skill.isPlayer == isPlayer &&
           skill.charaNo == charaNo;
  });
  return found != WaitingSkills.end() && afterResult(*found) && ActivationTest(*found, true);
}

// Builds temporary data for the card's active skill to learn its icon. When that yields no skill
// row, a fixed icon is chosen by whether the card is of the attack type.
PassiveSkillController::IconNo PassiveSkillController::GetActiveSkillIconNoByChara(int charaNo,
                                                                                   bool isPlayer) {
  SkillData data;
  data.SetData(charaNo, isPlayer, TieType::activeSkill);
  if (data.skill) return GetSkillIconNo(data);
  return data.isAttackType ? IconNo{11, 6} : IconNo{12, 1};
}

// Returns whether the icon is to be shown. The target, turn and effect fields are written before
// the checks, so they are filled in even when the result is false.
bool PassiveSkillController::SkillBuffIconData::SetData(int category, int skill, int targetNo,
                                                        int overlap, bool IsPlayer, int turn,
                                                        int EffectId) {
  constexpr int kLastIconCategory = 4;
  constexpr int kRaisingIcons = 9;
  constexpr int kLoweringIcons = 19;
  target = targetNo;
  overlapNum = overlap;
  startTurn = turn;
  isPlayer = IsPlayer;
  effectId = EffectId;
  isResist = false;
  if (category > kLastIconCategory) return false;
  // Resist categories share the icons of the ordinary ones: 3 becomes 1 and 4 becomes 2, with
  // isResist keeping the difference.
  if (category == 3 || category == 4) {
    isResist = true;
    category -= 2;
  }
  categoryNo = category;
  skillNo = skill;
  // Runs on the converted category, so resist icons obey the same limits: in category 1 skill 8
  // passes and 9 does not, in category 2 skill 18 passes and 19 does not.
  return !((category == 1 && skill >= kRaisingIcons) || (category == 2 && skill >= kLoweringIcons));
}

void BuffSendData::SetNo(int category, int no, int IconNo) {
  categoryNo = category;
  skillNo = no;
  iconNo = IconNo;
}

// charaPos indexes the characters or the memory cards depending on isCharaCard, and at() throws if
// that list has no such place.
void BuffSendData::SetCard(bool isPlayer, bool isCharaCard, int charaPos) {
  isSendPlayer = isPlayer;
  isChara = isCharaCard;
  // The card whose skill fired: a character at its position, or a memory card in its slot.
  const auto team = CharacterDataStorage::instance(isPlayer)->teamData();
  const Shared<Data::CardData> card = isCharaCard
                                          ? Shared<Data::CardData>(team->sortedChara().at(charaPos))
                                          : Shared<Data::CardData>(team->memory().at(charaPos));
  // The two sides take their code from different columns. When the chosen code is empty,
  // enemyDefault is filled from the card instead.
  card_code = isPlayer ? card->master().card_code : card->master().skill_card_code;
  image_no = card->row().image_no;
  if (card_code.empty()) enemyDefault = card->GoodSin();
}

}  // namespace TAVRO::SceneBattle
