/*
 * Checks how a passive skill is turned into the pair of numbers that names its icon, and how that
 * pair becomes an image path and a text. The first test builds skills by hand and runs them
 * through a table of rules. The second starts from a card's id, so the lookup has to go through
 * the cached master response to the card's own passive skill or to its active skill.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/passive_skill_controller.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::SceneBattle::PassiveSkillController;
using IconNo = PassiveSkillController::IconNo;
using Tie = PassiveSkillController::TieType;
namespace Api = TAVRO::Network::Api;
namespace Response = TAVRO::Network::Response;

class PassiveSkillIconTest : public EngineTest {
 protected:
  // Fills only what the icon rules look at. For types 25, 26 and 37, which cancel, extend or
  // reflect another effect, `value` holds the type of that other effect.
  static PassiveSkillController::SkillData Skill(int effectType, int value = 0,
                                                 bool onOwnSide = true, int target = -1,
                                                 int triggerValue = 0) {
    auto row = MakeShared<Response::MasterPassiveSkill::List>();
    row->effect_type = effectType;
    row->value = value;
    row->trigger_value = triggerValue;
    return {.skill = row, .isPlayer = true, .isTargetPlayer = onOwnSide, .targetCharaNo = target};
  }
};

// The second number follows the effect and the first what is done with it: appeal up is {1, 1} and
// its cancel {3, 1}. A refresh ends in 8 for the whole own team, 9 for one enemy position and 10
// for the whole enemy team. {0, 0} stands for no icon.
TEST_F(PassiveSkillIconTest, EachRuleGivesItsPair) {
  const struct {
    PassiveSkillController::SkillData skill;
    IconNo icon;
    const char* what;
  } cases[] = {
      {Skill(0), {1, 1}, "appeal up"},
      {Skill(25, 0), {3, 1}, "cancel of appeal up"},
      {Skill(25, 19), {0, 0}, "cancel of score up has no icon"},
      {Skill(26, 1), {6, 1}, "extension of appeal down"},
      {Skill(16, 0, true, -1), {1, 8}, "whole-team refresh on the own side"},
      {Skill(16, 0, false, 2), {2, 9}, "refresh of an enemy position"},
      {Skill(25, 16, false, -1), {4, 10}, "cancel of a refresh of the enemy team"},
      {Skill(27, 0, true, -1, 3), {8, 2}, "status bonus up on GREAT"},
      {Skill(27, 0, true, -1, 2), {8, 0}, "status bonus up on NICE"},
      {Skill(37, 3), {13, 7}, "reflect of bad"},
      {Skill(37, 16, true), {0, 0}, "reflect of an own-side refresh"},
      {Skill(99), {12, 1}, "an unknown type is plain"},
  };
  for (const auto& [skill, icon, what] : cases) {
    EXPECT_EQ(PassiveSkillController::GetSkillIconNo(skill), icon) << what;
  }
  // The first number is padded to two digits and the second to three.
  EXPECT_EQ(PassiveSkillController::IconPath({3, 1}), "Battle/icon_skill_03_001");
  // The effect's name comes from the localized texts, so they must be loaded before it is asked
  // for.
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  EXPECT_EQ(PassiveSkillController::GetPassiveSkillEffectName(3, 1), "Cancel: Appeal up");
}

TEST_F(PassiveSkillIconTest, ACardsSkillsAreFoundFromTheCardAlone) {
  auto master = New<Api::MetaGetData>();
  *master->response_data = *FromJson<Api::MetaGetData::ResponseData>(R"({
    "master_chara_card":{"list":[
      {"card_id":1001,"card_code":"c001","chara_id":1,"rarity":1,"passive_skill_id":1,"active_skill_id":1},
      {"card_id":1002,"card_code":"c002","chara_id":2,"rarity":1,"active_skill_id":2}]},
    "master_active_skill":{"list":[{"active_skill_id":1,"level":1,"skill_raito":110,"passive_skill_id":2},
                                   {"active_skill_id":2,"level":1,"skill_raito":30}]},
    "master_passive_skill":{"list":[
      {"passive_skill_id":1,"level":1,"effect_type":4,"target_team":1},
      {"passive_skill_id":2,"level":1,"effect_type":23,"trigger_type":32}]}})");
  // The response goes into the cache before the card store is reset, so that the lookups below
  // work from these rows.
  TAVRO::Network::ResponseCache::Set(master);
  TAVRO::Data::CardDataManager::Reset();
  // Card 1001 names passive skill 1 itself, with effect 4 on its own team.
  EXPECT_EQ(PassiveSkillController::GetSkillIconNo(1001, ToInt(Tie::chara)), (IconNo{2, 8}));
  // Here the way leads from the card to active skill 1 and on to passive skill 2.
  EXPECT_EQ(PassiveSkillController::GetSkillIconNo(1001, ToInt(Tie::activeSkill)), (IconNo{11, 2}));
  // An attacking active skill without a passive skill of its own.
  EXPECT_EQ(PassiveSkillController::GetSkillIconNo(1002, ToInt(Tie::activeSkill)), (IconNo{11, 6}));
  // 7 is no kind of tie, and the lookup falls back to the plain icon that an unknown type gets.
  EXPECT_EQ(PassiveSkillController::GetSkillIconNo(1002, 7), (IconNo{12, 1}));
}

}  // namespace
