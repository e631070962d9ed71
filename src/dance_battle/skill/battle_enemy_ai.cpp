/*
 * Runs the enemy's skill decisions as a per-frame loop that lasts until the battle finishes. Proc
 * collects the charged and unblocked positions through CanActiveSkill, and UseSkill fires the
 * first one whose behaviour Allows accepts. The behaviour comes from the card's attribute and a
 * table chosen by the stage. After a use, waitStart holds back the next one, while cardWaitTime
 * and cardWaitflg carry the per-position state that the slower behaviours depend on. Init must run
 * before Proc so that these start with random waits and set flags.
 */
#include "dance_battle/skill/battle_enemy_ai.h"

#include "dance_battle/display/hearts/battle_heart_root_ui.h"
#include "dance_battle/passive/influence.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"
#include "data/quests/scene_option.h"
#include "net/master/master_quest_data_manager.h"

namespace TAVRO::SceneBattle {
namespace {

using Card = BattleEnemyAI::CardAIType;

constexpr float kMaxCardWait = 5;
/// The main story's first chapters use the first table.
constexpr std::string_view kMainQuestCode = "001";
constexpr int kGentleChapters = 4;

Ref<ActiveSkillController> Skills() { return ActiveSkillController::instance(); }

}  // namespace

// Table 1 is the gentler one, and any other number, including the 0 returned without a stage,
// selects the second. Pride, wrath, lust and the default behave alike in both.
BattleEnemyAI::CardAIType BattleEnemyAI::Behaviour(int sin, int table) {
  const bool first = table == 1;
  switch (static_cast<sinsType>(sin)) {
    case sinsType::pride:
      return Card::great;
    case sinsType::greed:
      return first ? Card::critical : Card::together;
    case sinsType::envy:
      return first ? Card::wait : Card::counter;
    case sinsType::wrath:
      return Card::critical;
    case sinsType::lust:
      return Card::wait;
    case sinsType::sloth:
      return first ? Card::wait : Card::multiple;
    default:
      return Card::quickly;
  }
}

void BattleEnemyAI::Init() {
  for (int position = 0; position < kPositionCount; ++position) {
    cardWaitTime[position] = RandFloat(0, kMaxCardWait);
    cardWaitflg[position] = true;
  }
}

// The choice is cached once a stage is known. The 0 for a missing stage is not stored, so a later
// call tries again.
int BattleEnemyAI::getAiSelectMode() {
  if (aiSelectModeNum != 0) return aiSelectModeNum;
  const auto& stage = BattleSystem::stageData().stage();
  if (!stage) return 0;
  using SceneQuest::SceneOption;
  const std::string code = Data::MasterQuestDataManager::GetPartCode(stage->id);
  // Both conditions are needed: quest code 001 with chapter 3 gives table 1, while chapter 4, or
  // chapter 3 of another quest code, gives table 2.
  const bool gentle = SceneOption::GetNumFromPartCode_QuestCode(code) == kMainQuestCode &&
                      SceneOption::GetNumFromPartCode(
                          code, SceneOption::GetQuestType::CHAPTER_NUM) < kGentleChapters;
  aiSelectModeNum = gentle ? 1 : 2;
  return aiSelectModeNum;
}

bool BattleEnemyAI::SkillBlockCheak(int charaNo) {
  const auto skills = Skills();
  const bool playerRuns = skills->isUseSkill && skills->isFirstPlayer;
  // A counter block matters only while an activation opened by the player is running; skill block
  // and paralysis stop the card at any time.
  return !IsUnder(SkillInfluence::skillBlock, false, charaNo) &&
         !(playerRuns && IsUnder(SkillInfluence::counterBlock, false, charaNo)) &&
         !IsUnder(SkillInfluence::paralysis, false, charaNo);
}

std::vector<int> BattleEnemyAI::CanActiveSkill() {
  std::vector<int> ready;
  const auto skills = Skills();
  // The order sets priority, because UseSkill stops at the first position that is allowed.
  for (const CharaPosition position :
       {CharaPosition::CENTER, CharaPosition::LEFT, CharaPosition::RIGHT}) {
    const int at = ToInt(position);
    if (skills->RemainingRatio(at, false) < 1 || !SkillBlockCheak(at)) continue;
    ready.push_back(at);
    // Only a ready position seen at the beginning of a turn has its flag cleared. The great and
    // critical behaviours need it cleared and set it again on use, so they fire at most once per
    // clearing.
    if (cardWaitflg[at] && BattleSystem::Flags().IsBeginningTurn) cardWaitflg[at] = false;
  }
  return ready;
}

bool BattleEnemyAI::Allows(int position, CardAIType behaviour, const std::vector<int>& canChara) {
  const auto skills = Skills();
  const bool running = skills->isUseSkill;
  switch (behaviour) {
    case Card::quickly:
      return true;
    case Card::together:
      return running;
    case Card::counter:
      return running && skills->isFirstPlayer;
    case Card::multiple:
      // Passes with two ready cards, or with a single one if an enemy skill is already waiting to
      // join.
      return canChara.size() >= 2 || skills->IsAlreadyWait(0, false) ||
             skills->IsAlreadyWait(1, false) || skills->IsAlreadyWait(2, false);
    case Card::wait:
      // With a wait of 2.5 the remaining time must reach -2.5 or less, so the card holds on after
      // it is fully charged.
      return skills->RemainingTime(position, false) <= -cardWaitTime[position];
    case Card::great: {
      const auto isGreat = [](bool side) {
        return ScoreController::instance(side)->GetGrade() == ScoreGrade::GREAT;
      };
      return !cardWaitflg[position] && (isGreat(true) || isGreat(false));
    }
    case Card::critical: {
      const auto hasCritical = [](bool side) {
        return ScoreController::instance(side)->GetCriticalNum() >= 1;
      };
      return !cardWaitflg[position] && (hasCritical(true) || hasCritical(false));
    }
  }
  return false;
}

bool BattleEnemyAI::UseSkill(const std::vector<int>& canChara) {
  const auto team = CharacterDataStorage::enemy();
  for (const int position : canChara) {
    const int sin = team->teamData()->sortedChara().at(position)->GoodSin();
    const CardAIType behaviour = Behaviour(sin, getAiSelectMode());
    if (!Allows(position, behaviour, canChara)) continue;
    BattleSystem::EnemySkill(static_cast<CharaPosition>(position));
    // A new wait is drawn after each use, so the delay differs from one use to the next.
    if (behaviour == Card::wait) cardWaitTime[position] = RandFloat(0, kMaxCardWait);
    if (behaviour == Card::great || behaviour == Card::critical) cardWaitflg[position] = true;
    return true;
  }
  return false;
}

Step BattleEnemyAI::Proc() {
  const Ref<BattleEnemyAI> self = this;
  while (!BattleSystem::Flags().IsBattleFinish) {
    const auto skills = Skills();
    // The controllers live under the scene's root, which goes first when the scene is left
    // mid-battle (a restart after a network failure); this step, beside it, runs once more.
    if (!skills) co_return;
    const bool running = skills->isUseSkill;
    // Outside an activation the enemy acts only when no heart is left; during one it may join
    // regardless of the hearts.
    if (running || BattleHeartRootUI::heartNum() < 1) {
      const std::vector<int> ready = CanActiveSkill();
      if (ready.empty()) {
        waitStart = false;
      } else if (!waitStart) {
        // waitStart is set only if a skill was really used, so a frame in which no behaviour
        // agrees is simply tried again on the next.
        if (UseSkill(ready)) {
          waitStart = true;
          waitTime = 0;
        }
      } else if (running && skills->canSkill) {
        waitTime += Time::deltaTime();
        // The pause counts only while the activation accepts skills, and must exceed 0.5 seconds.
        // With frames of 0.2 seconds the third one reaches 0.6 and clears the flag, and the frame
        // after that may use another skill.
        if (waitTime > waitingTimeCons) waitStart = false;
      } else if (running) {
        // When the running activation no longer accepts skills, the pause is dropped. With no
        // activation running the flag stays set as long as a position is ready, which prevents a
        // second request before the first has started.
        waitStart = false;
      }
    }
    co_await NextFrame();
  }
}

}  // namespace TAVRO::SceneBattle
