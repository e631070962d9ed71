#pragma once

#include <string>

#include "data/cards/card_data.h"
#include "engine/reflect/enum.h"

namespace TAVRO::SceneBattle {

/// The icon numbers and effect names of passive skills: a category and a skill number within it,
/// shared by the battle and by every card screen. {0, 0} means no icon.
class PassiveSkillController {
 public:
  NESTED_ENUM(TieType, chara = 0, memory = 1, activeSkill = 2)

  struct IconNo {
    int categoryNo = 0;
    int skillNo = 0;
    bool operator==(const IconNo&) const = default;
  };

  /// What of a skill in battle its icon depends on.
  struct SkillData {
    Shared<Network::Response::MasterPassiveSkill::List> skill;
    bool isPlayer = true;
    bool isTargetPlayer = true;
    TieType tieType = TieType::chara;
    /// -1 for the whole team.
    int targetCharaNo = 0;
    /// An active skill's own passive skill: whether the active skill attacks.
    bool isAttackType = false;
  };

  static IconNo GetSkillIconNo(const SkillData& skillData);
  /// The icon of a card's skill by tie; without a card of the player's, the card's first level.
  static IconNo GetSkillIconNo(int card_id, int tieType,
                               const Shared<Data::CharaCardData>& chara = nullptr,
                               const Shared<Data::MemoryCardData>& memory = nullptr);
  /// The localised short name of the effect.
  static std::string GetPassiveSkillEffectName(int categoryNo, int skillNo);
  /// The built-in picture "Battle/icon_skill_01_005".
  static std::string IconPath(IconNo icon);
};

}  // namespace TAVRO::SceneBattle
