// The passive skill engine's records, its creation and the set-up of both teams' skills.
#include "dance_battle/passive/influence.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/scene/battle_child.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"
#include "data/quests/quest_clear_data_manager.h"
#include "net/master/master_quest_data_manager.h"

namespace TAVRO::SceneBattle {

COMPONENT(PassiveSkillController)
namespace {

using Data::CardEnums;
using Premise = CardEnums::PassiveSkillPremiseType;
using Team = CardEnums::PassiveSkillTargetTeam;
using Master = Network::Response::MasterPassiveSkill::List;

// An active skill whose ratio is below this marks the passive tied to it as attack type in
// SetData; a ratio of exactly 50 does not.
constexpr int kAttackRatio = 50;

Shared<Data::TeamData> TeamOf(bool isPlayer) {
  return CharacterDataStorage::instance(isPlayer)->teamData();
}

/// The cards of the owner's team, without empty slots.
std::vector<Shared<Data::CharaCardData>> Cards(bool isPlayer) {
  std::vector<Shared<Data::CharaCardData>> cards;
  for (const auto& card : TeamOf(isPlayer)->sortedChara())
    if (card) cards.push_back(card);
  return cards;
}

bool Listed(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

// Tells how often a row's premise is met, where 0 means it is not. Some cases can return more than
// 1, and PremiseCheak hands that number to RiseByPremise as the raise step, so turning a count
// here into a plain yes or no would change the size of raises.
int Matches(const Master& row, bool isPlayer) {
  std::vector<int> listed;
  for (const auto& entry : row.condition_trigger_value->list)
    if (entry) listed.push_back(entry->value);
  const StageData& stage = BattleSystem::stageData();
  const auto cards = Cards(isPlayer);
  const auto count = [&](auto&& test) {
    return static_cast<int>(std::ranges::count_if(cards, test));
  };
  // Holds each sin of the team once, so charaAttrNum compares distinct ones: cards with sins 2, 2
  // and 5 give 2, which meets a first listed value of 2 but not 3.
  std::vector<int> sins;
  for (const auto& card : cards)
    if (!Listed(sins, card->GoodSin())) sins.push_back(card->GoodSin());
  switch (static_cast<Premise>(row.condition_type)) {
    case Premise::stageAttr: {
      // The main sin and each sub sin count separately, so a listed main sin with two listed sub
      // sins returns 3.
      int found = Listed(listed, stage.mainSins) ? 1 : 0;
      for (const int sub : stage.subSins) found += Listed(listed, sub) ? 1 : 0;
      return found;
    }
    case Premise::boss:
      return stage.isBoss() ? 1 : 0;
    case Premise::stageID:
      return stage.stage() && Listed(listed, stage.stage()->id) ? 1 : 0;
    case Premise::chara:
      return count([&](const auto& card) { return Listed(listed, card->master().chara_id); });
    case Premise::charaAll:
      // Each listed id must be on the team, whereas chara above counts the cards that match. An
      // empty list passes, because all_of holds when there are no elements.
      return std::ranges::all_of(listed,
                                 [&](int id) {
                                   return std::ranges::any_of(cards, [&](const auto& card) {
                                     return card->master().chara_id == id;
                                   });
                                 })
                 ? 1
                 : 0;
    case Premise::charaSeries:
      return count(
          [&](const auto& card) { return Listed(listed, card->master_charaCard()->series_id); });
    case Premise::charaAttr:
      return count([&](const auto& card) { return Listed(listed, card->GoodSin()); });
    case Premise::OnlyCharaAttr:
      return std::ranges::all_of(cards,
                                 [&](const auto& card) { return Listed(listed, card->GoodSin()); })
                 ? 1
                 : 0;
    case Premise::charaAttrAll:
      return std::ranges::all_of(listed, [&](int sin) { return Listed(sins, sin); }) ? 1 : 0;
    case Premise::charaAttrNum:
      return !listed.empty() && static_cast<int>(sins.size()) >= listed[0] ? 1 : 0;
    default:
      return 0;
  }
}

}  // namespace

// Copying the record alone would leave both copies pointing at one master row, so the row is
// duplicated too. The skill pointer must not be null.
PassiveSkillController::SkillData PassiveSkillController::SkillData::DataCopy() const {
  SkillData copy = *this;
  copy.skill = MakeShared<Master>(*skill);
  return copy;
}

// The target team is relative to the owner: for a skill of the enemy side, my matches false and
// another matches true.
bool PassiveSkillController::SkillData::IsTargetTeamBySelect(bool IsPlayer) const {
  switch (static_cast<Team>(skill->target_team)) {
    case Team::all:
      return true;
    case Team::my:
      return IsPlayer == isPlayer;
    case Team::another:
      return IsPlayer != isPlayer;
  }
  return false;
}

// The master figures are restored first because this runs at set-up and again in StartTimingCheck;
// a raise whose premise no longer holds is dropped that way. A skill without a premise keeps the
// figures from SetData.
void PassiveSkillController::SkillData::PremiseCheak() {
  if (skill->condition_type == ToInt(Premise::none)) return;
  value = skill->value;
  probability = skill->probability;
  const int matches = Matches(*skill, isPlayer);
  if (matches >= 1) RiseByPremise(matches);
}

// Picks one step, not a sum of steps, and adds it to the master figure. With three steps, 1 match
// takes index 0 and 5 matches take index 2, the last. The caller must pass at least 1, since 0
// would index before the list. A null step adds 0.
void PassiveSkillController::SkillData::RiseByPremise(int num) {
  const auto& raises = skill->condition_value->list;
  // A master row whose premise lists no raise steps raises nothing: its step 1 would be read
  // before the start of the empty list.
  if (raises.empty()) return;
  const auto& raise = raises[std::min(num, raises.size()) - 1];
  const int by = raise ? raise->value : 0;
  if (skill->condition_target_type ==
      ToInt(CardEnums::PassiveSkillPremiseTargetType::probability)) {
    probability = skill->probability + by;
  } else {
    value = skill->value + by;
  }
}

Ref<PassiveSkillController> PassiveSkillController::instance() {
  return BattleChild<PassiveSkillController>([](PassiveSkillController& made) { made.Init(); });
}

void PassiveSkillController::Init() {
  StartCoroutine(Proc());
  const auto& stage = BattleSystem::stageData().stage();
  const int tutorialPart = Data::MasterQuestDataManager::GetPartID_Tutorial23_20();
  const auto clear = stage && stage->id == tutorialPart
                         ? Data::QuestClearDataManager::GetNowModeClearInfo(stage->id)
                         : nullptr;
  // The flag needs the tutorial stage, a clear record for it and an is_clear other than 1; without
  // a record it is false.
  isMemoryForced = clear && clear->is_clear != 1;
}

void PassiveSkillController::SetIconCreateAct(
    Action<Shared<SkillBuffIconData>> buffIconAct,
    Action<Shared<BuffSendData>, bool> passiceIconAction) {
  buffAct = std::move(buffIconAct);
  passvieIconAct = std::move(passiceIconAction);
}

// CharaNo is a position in the sorted team, except for memory, where it is a slot in the memory
// list. Both start at 0, which is why CheakSkillValid tells skills apart by tieType as well.
void PassiveSkillController::SkillData::SetData(int CharaNo, bool IsPlayer, TieType type) {
  startTime = startTurn = 0;
  targetCharaNo = 0;
  isStart = isAttackType = isReflect = false;
  beforeNum = 0;
  SkillNo = instance()->skillNo++;
  charaNo = CharaNo;
  isPlayer = IsPlayer;
  tieType = type;
  const auto team = TeamOf(IsPlayer);
  Shared<Data::PassiveSkillData> holder;
  if (type == TieType::memory) {
    if (const auto& memory = team->memory().at(CharaNo)) holder = memory->passive();
  } else if (const auto& card = team->sortedChara().at(CharaNo)) {
    holder = type == TieType::activeSkill ? card->passive_inActive() : card->passive();
    if (type == TieType::activeSkill && card->active())
      isAttackType = card->active()->skill_raito < kAttackRatio;
  }
  skill = holder ? holder->passiveSkill : nullptr;
  if (!skill) return;
  value = skill->value;
  probability = skill->probability;
  // A skill that reaches both teams ends with isTargetPlayer false, since the second test
  // overrides the first.
  isTargetPlayer = IsTargetTeamBySelect(true);
  if (IsTargetTeamBySelect(false)) isTargetPlayer = false;
  targetCharaNo = skill->target_num;
}

void PassiveSkillController::SetWaitData(bool isPlayer) {
  const auto team = TeamOf(isPlayer);
  const auto add = [&](int charaNo, TieType type) {
    SkillData data;
    data.SetData(charaNo, isPlayer, type);
    // Records without a master row are dropped here; the later passes dereference skill with no
    // null test.
    if (data.skill) WaitingSkills.push_back(data);
  };
  const auto& sorted = team->sortedChara();
  for (int position = 0; position < kPositionCount; ++position) {
    const auto& card = sorted.at(position);
    if (!card) continue;
    add(position, TieType::chara);
    if (card->active() && card->passive_inActive()) add(position, TieType::activeSkill);
  }
  const auto& memory = team->memory();
  for (int slot = 0; slot < static_cast<int>(memory.size()); ++slot)
    if (memory.at(slot)) add(slot, TieType::memory);
}

void PassiveSkillController::PremiseCheak() {
  for (SkillData& waiting : WaitingSkills) {
    SkillData copy = waiting.DataCopy();
    copy.PremiseCheak();
    waiting = copy;
  }
}

void PassiveSkillController::SetUp() {
  SetWaitData(true);
  SetWaitData(false);
  PremiseCheak();
}

// Effects are ended before time triggers are tested, and ended outside battle too, while time
// triggers wait for IsInBattle. The coroutine finishes once nothing waits and nothing is in force.
Step PassiveSkillController::Proc() {
  SetUp();
  while (true) {
    if (WaitingSkills.empty() && ValidSkills.empty()) co_return;
    TimeCheak();
    if (BattleSystem::IsInBattle()) TimingCheckTime();
    co_await NextFrame();
  }
}

int Influence(SkillInfluence kind, bool isPlayer, int charaNo, int skillTarget) {
  const Ref<PassiveSkillController> passive = PassiveSkillController::instance();
  // The engine lives under the scene's root, which goes first when the scene is left; the steps
  // of the rules and the display beside it run once more and find no effects in force.
  if (!passive) return 0;
  const bool deleteWait = kind == SkillInfluence::paralysis || kind == SkillInfluence::confusion ||
                          kind == SkillInfluence::autoSkill;
  // GetSkillInfluence takes the skill target before the character number, the reverse of this
  // function's own order.
  return passive->GetSkillInfluence(ToInt(kind), isPlayer, skillTarget, charaNo, deleteWait);
}

}  // namespace TAVRO::SceneBattle
