// The rhythm game's figures: the team's skills, the running player and vehicle, and the helpers
// who dance in for an attack.
#include "data/cards/card_data_manager.h"
#include "rhythm_game/character/player_vehicle.h"
#include "rhythm_game/main/main.h"
#include "rhythm_game/main/main_shared.h"
#include "rhythm_game/rhythm_game_option.h"

namespace TAVRO::RhythmGame {

using namespace MainShared;

// Builds the team's skills, then creates, swaps and animates the figures on the field. The bonus
// CreateSkills returns is part of the life that InitilaizePlayer passes to UpdatePlayerMaxHP.
// CreateRunners files the runners in playerCharacters by slot number, with the vehicle under
// Slot::All, and InitializeHelpCharacters files the helpers by the same numbers. Who is on the
// field is kept in effectManager: CurrentPlayerCharacter looks it up there and
// ChangeCurrentCharacter moves it on. CalcAnimationParam turns a beat's result into a pose for the
// runner, or gives the strike to a helper while the runner is held in another lane.
int Main::CreateSkills(const std::map<int, std::pair<Shared<Data::CharaCardData>, bool>>& lineUp) {
  skills.clear();
  for (const auto& [slot, entry] : lineUp) {
    auto skill = std::make_unique<SkillParameter>();
    skill->Initialize(entry.first->master_charaCard()->chara_id, entry.first);
    skills.push_back(std::move(skill));
  }
  if (const auto& team = RhythmGameOption::option().team) {
    for (const auto& memory : team->memory_id_list) {
      // The team's memory list may hold null rows, and an id without a card gives no skill; either
      // way the remaining memories still count.
      if (!memory) continue;
      if (auto card = Data::CardDataManager::GetMemoryCardByCardID(memory->id)) {
        auto skill = std::make_unique<SkillParameter>();
        skill->Initialize(std::move(card));
        skills.push_back(std::move(skill));
      }
    }
  }
  // The bonuses add up over characters and memories: two skills worth 100 and 50 return 150, and a
  // team life of 1000 starts the play at 1150.
  int bonus = 0;
  for (const auto& skill : skills) {
    // The listener goes on before the start check, so that a skill switched on by the check can
    // already report to OnChangedSkillActiveFlag.
    skill->OnChangedActiveStatus = {this, &Main::OnChangedSkillActiveFlag};
    if (skill->CheckGameStartTriggerSkills() &&
        skill->EffectType() == SkillParameter::SkillEffectType::MaxHealthUp)
      bonus += skill->MasterSkillData()->value;
  }
  return bonus;
}

// A charaId of -1 marks a memory card's skill, which has no runner: it is announced by its card
// alone and gets neither icon nor effect. The skill's value is applied on activation only;
// switching off just ends the character's effect.
void Main::OnChangedSkillActiveFlag(SkillParameter* skill, int charaId, bool isActive) {
  if (isActive) {
    if (charaId == -1) {
      effectManager->AddMemorySkillParameter(skill->memoryCard());
    } else {
      // The cut-in turns the icon off again once it has played.
      effectManager->SetActiveSkillIcon(charaId, true);
      effectManager->AddSkillCutInParameter(charaId, skill->charaCard());
    }
    ApplyInstantSkill(*skill);
  }
  if (charaId != -1) effectManager->SetActiveSkillEffect(charaId, isActive);
}

// Handles the two effects that are settled in one call; a skill with another effect type, or
// without master data, passes through unchanged.
void Main::ApplyInstantSkill(const SkillParameter& skill) {
  if (!skill.MasterSkillData()) return;
  const int value = skill.MasterSkillData()->value;
  // The value is added to initPlayerHP_, not to the life left: with 1000 there and a value of 200,
  // the new maximum is 1200.
  if (skill.EffectType() == SkillParameter::SkillEffectType::MaxHealthUp)
    UpdatePlayerMaxHP(initPlayerHP_ + value);
  if (skill.EffectType() == SkillParameter::SkillEffectType::ScorePlus) AddScore(value);
}

// --- Runners ---

Ref<Character::PlayerCharacter> Main::CurrentPlayerCharacter() const {
  // The current slot may have no figure, so the result can be null and callers test it before use.
  const auto found = playerCharacters.find(ToInt(effectManager->CurrentRunningCharacter()));
  return found == playerCharacters.end() ? nullptr : found->second;
}

// The full set-up for a real team: runners with their cards, then the helpers, then the life. The
// map's keys are slot numbers, and each entry's bool marks the VIP.
void Main::InitilaizePlayer(const LineUp& characters, int stage, int maxHp) {
  std::map<int, RunnerEntry> runners;
  for (const auto& [slot, entry] : characters)
    runners[slot] = {entry.first->master_charaCard()->chara_id, entry.second, entry.first};
  CreateRunners(runners, stage);
  // Slot::None as the VIP target gives each helper its ordinary template, even where the runner in
  // that slot is the VIP. An empty slot arrives as id 0, for which no helper is made.
  InitializeHelpCharacters(RunnerCharaId(runners, Slot::Left), RunnerCharaId(runners, Slot::Center),
                           RunnerCharaId(runners, Slot::Right), Slot::None);
  UpdatePlayerMaxHP(maxHp);
}

// Sets up runners from bare ids: they get no cards, and neither helpers nor life are touched. An
// id of 0 or less leaves its slot empty.
void Main::InitializePlayer(int charaIdLeft, int charaIdCenter, int charaIdRight, int stage,
                            Slot vipCharaTarget) {
  std::map<int, RunnerEntry> runners;
  const std::pair<Slot, int> slots[] = {
      {Slot::Left, charaIdLeft}, {Slot::Center, charaIdCenter}, {Slot::Right, charaIdRight}};
  for (const auto& [slot, charaId] : slots) {
    if (charaId > 0) runners[ToInt(slot)] = {charaId, slot == vipCharaTarget, nullptr};
  }
  CreateRunners(runners, stage);
}

// Returns 0 for an empty slot, an id that TemplateFor answers with null for anyone but a VIP.
int Main::RunnerCharaId(const std::map<int, RunnerEntry>& runners, Slot slot) {
  const auto found = runners.find(ToInt(slot));
  return found == runners.end() ? 0 : found->second.charaId;
}

// Replaces the whole set of runners, so it can be called again. Figures are made hidden, and one
// is then put on the field at the end.
void Main::CreateRunners(const std::map<int, RunnerEntry>& runners, int stage) {
  // The old game objects must be destroyed before the map is cleared, since the map is what leads
  // to them here.
  for (const auto& [slot, runner] : playerCharacters) {
    if (runner) Destroy(runner->gameObject());
  }
  playerCharacters.clear();
  for (const auto& [slot, entry] : runners) {
    const Ref<Character::PlayerCharacter> original = TemplateFor(entry.charaId, entry.isVip);
    // A member without a template is reported and left out, while the others are still created.
    if (!original) {
      ReportError(
          Format("プレイヤーキャラの生成に失敗: CharaID:{0} Vip:{1}", entry.charaId, entry.isVip));
      continue;
    }
    const Ref<Character::PlayerCharacter> runner = Instantiate(original, rootCharacter);
    // The false marks a runner; InitializeHelpCharacters passes true in the same place.
    runner->Initialize(
        {{pointTop, pointMiddle, pointBottom}, entry.charaId, false, entry.isVip, entry.card});
    runner->gameObject()->SetActive(false);
    playerCharacters[slot] = runner;
  }
  // A stage outside the list, or one whose entry is empty, simply has no vehicle, and Vehicle()
  // then returns null.
  if (stage >= 0 && stage < vehicleTemplates.size() && vehicleTemplates[stage]) {
    const Ref<Character::PlayerVehicle> vehicle =
        Instantiate(vehicleTemplates[stage], rootCharacter);
    Character::PlayerVehicle::InitializeParamVehicle param;
    // The cast assigns only the base part, the three lane points, and leaves the vehicle's own
    // fields to be filled below.
    static_cast<Character::PlayerCharacter::InitializeParamBase&>(param) = {pointTop, pointMiddle,
                                                                            pointBottom};
    // Passengers come from the requested line-up and not from playerCharacters, so a member whose
    // runner could not be made is still passed to the vehicle.
    for (const auto& [slot, entry] : runners)
      param.charaDatas[static_cast<Slot>(slot)] = {entry.card, entry.isVip};
    vehicle->Initialize(std::move(param));
    vehicle->gameObject()->SetActive(false);
    // The vehicle counts as a figure: a single runner plus a vehicle makes two entries, so the
    // lone-runner branch below is not taken.
    playerCharacters[ToInt(Slot::All)] = vehicle;
  }
  // The map is ordered by slot number, so if several entries are marked VIP the lowest slot wins.
  Slot vip = Slot::None;
  for (const auto& [slot, entry] : runners) {
    if (entry.isVip) {
      vip = static_cast<Slot>(slot);
      break;
    }
  }
  effectManager->SetCharacters(RunnerCharaId(runners, Slot::Left),
                               RunnerCharaId(runners, Slot::Center),
                               RunnerCharaId(runners, Slot::Right), vip);
  if (playerCharacters.size() == 1) {
    // A lone runner cannot be switched to, the switch refusing a line-up of one: left to the
    // switch, the play would have no runner on the field, and nothing to jump, strike or fall.
    const auto& [slot, runner] = *playerCharacters.begin();
    runner->Entering(false);
    effectManager->SetCurrentRunningCharacter(static_cast<Slot>(slot));
  } else {
    ChangeCurrentCharacter(Slot::Left, false);
  }
}

// Returns null when the stage has no vehicle. The map holds it as a PlayerCharacter, hence the
// conversion back.
Ref<Character::PlayerVehicle> Main::Vehicle() const {
  const auto found = playerCharacters.find(ToInt(Slot::All));
  if (found == playerCharacters.end() || !found->second) return nullptr;
  return found->second.As<Character::PlayerVehicle>();
}

// The ride ends with the left member running, whoever ran before it.
void Main::GetOffVehicle() {
  ChangeCurrentCharacter(Slot::Left, true);
  PlayViewAnimation("zoom_in");
}

// Ordinary ids count from 1, so id 3 takes playerTemplates[2]. The VIP template is shared and
// ignores the id.
Ref<Character::PlayerCharacter> Main::TemplateFor(int charaId, bool isVip) const {
  if (isVip) return vipPlayerTemplate;
  if (charaId >= 1 && charaId <= playerTemplates.size()) return playerTemplates[charaId - 1];
  return nullptr;
}

// Makes a second, separate figure for each member, so that a helper can strike while the runner
// stays busy. Helpers carry no card and stay hidden until their first attack.
void Main::InitializeHelpCharacters(int leftCharacter, int centerCharacter, int rightCharacter,
                                    Slot vipCharaTarget) {
  const std::pair<Slot, int> slots[] = {
      {Slot::Left, leftCharacter}, {Slot::Center, centerCharacter}, {Slot::Right, rightCharacter}};
  for (const auto& [slot, charaId] : slots) {
    const bool isVip = slot == vipCharaTarget;
    const Ref<Character::PlayerCharacter> original = TemplateFor(charaId, isVip);
    if (!original) continue;
    const Ref<Character::PlayerCharacter> helper = Instantiate(original, rootHelpCharacter);
    helper->Initialize({{pointTop, pointMiddle, pointBottom}, charaId, true, isVip, nullptr});
    // Back from its strike, the member shows again in the vehicle.
    helper->OnExitHelpCharacter = {this, [this, slot] {
                                     // This runs long after the loop, so slot is captured by
                                     // value. The team may have left the vehicle while the helper
                                     // was out, and the seat is shown again only if the vehicle is
                                     // still the running figure.
                                     const auto vehicle = Vehicle();
                                     if (effectManager->CurrentRunningCharacter() == Slot::All &&
                                         vehicle && CurrentPlayerCharacter() == vehicle)
                                       vehicle->SetEnableCharacter(slot, true);
                                   }};
    helper->gameObject()->SetActive(false);
    helpCharacters[ToInt(slot)] = helper;
  }
}

// Drops to Run in the bottom lane whatever lane the helper struck in, unlike ReturnHelpCharacters,
// which keeps its height.
void Main::ExitHelpCharacterImmediate(const Ref<Character::PlayerCharacter>& character) {
  character->ChangeAnimation({Character::PlayerState::Run, NotesLaneType::Bottom, false});
}

// Sends the next helper in turn to strike in the given lane.
void Main::PlayHelpCharacterAttack(NotesLaneType lane) {
  // A helper still striking in this lane is sent back first, so that two do not overlap there.
  for (const auto& [slot, helper] : helpCharacters) {
    if (helper->GetCurrentPlayerState() != Character::PlayerState::Run &&
        helper->GetCurrentPlayerHeight() == lane)
      ExitHelpCharacterImmediate(helper);
  }
  const int inUse = ToInt(effectManager->CurrentRunningCharacter());
  std::vector<Ref<Character::PlayerCharacter>> candidates;
  // The member now running cannot also help, unless there is only one helper. In the vehicle no
  // slot matches, so with three helpers all three take turns.
  for (const auto& [slot, helper] : helpCharacters) {
    if (slot != inUse || helpCharacters.size() == 1) candidates.push_back(helper);
  }
  if (candidates.empty()) return;
  // The turn counter outlives changes of runner: an index of 2 left from three candidates is too
  // high for two, and the first one is taken instead.
  const Ref<Character::PlayerCharacter> attacker = targetHelpCharacterIndex < candidates.size()
                                                       ? candidates[targetHelpCharacterIndex]
                                                       : candidates.front();
  // The attacker leaves its seat in the vehicle for the strike; OnExitHelpCharacter shows it there
  // again.
  if (inUse == ToInt(Slot::All)) {
    if (const auto vehicle = Vehicle()) {
      for (const auto& [slot, helper] : helpCharacters) {
        if (helper == attacker) vehicle->SetEnableCharacter(static_cast<Slot>(slot), false);
      }
    }
  }
  // Must be read before the attacker's own ChangeAnimation, which would take it out of Run and
  // make this false every time.
  const bool allRunning = std::ranges::all_of(candidates, [](const auto& helper) {
    return helper->GetCurrentPlayerState() == Character::PlayerState::Run;
  });
  attacker->transform()->SetAsLastSibling();
  if (!attacker->gameObject()->activeSelf()) attacker->gameObject()->SetActive(true);
  attacker->ChangeAnimation({Character::PlayerState::Attack, lane, allRunning,
                             inUse == ToInt(EffectUIManager::RunningCharacterType::All)});
  // With three candidates the turns go 0, 1, 2 and back to 0.
  ++targetHelpCharacterIndex;
  if (targetHelpCharacterIndex >= candidates.size()) targetHelpCharacterIndex = 0;
}

// Clears helpers from the runner's own height only; one striking at another height finishes its
// move.
void Main::ReturnHelpCharacters() {
  const auto runner = CurrentPlayerCharacter();
  if (!runner) return;
  for (const auto& [slot, helper] : helpCharacters) {
    if (helper->GetCurrentPlayerState() != Character::PlayerState::Run &&
        helper->GetCurrentPlayerHeight() == runner->GetCurrentPlayerHeight())
      helper->ChangeAnimation(
          {Character::PlayerState::Run, helper->GetCurrentPlayerHeight(), true});
  }
}

void Main::ChangeCurrentCharacter(Slot type, bool playEnteringFx) {
  // Changing to the figure already running would make it exit and enter again for nothing.
  if (type == effectManager->CurrentRunningCharacter() || playerCharacters.size() <= 1) return;
  // A slot without a figure (All with no vehicle) keeps the runner in place: with none on the
  // field the rest of the song would show nobody running, hurdles would pass unscored and a game
  // over would have no one to fall.
  if (!playerCharacters.contains(ToInt(type)) && CurrentPlayerCharacter()) return;
  // Exiting comes before SetCurrentRunningCharacter, because CurrentPlayerCharacter reads that
  // value: set first, it would yield the newcomer here.
  if (const auto runner = CurrentPlayerCharacter()) runner->Exiting();
  if (const auto found = playerCharacters.find(ToInt(type)); found != playerCharacters.end())
    found->second->Entering(playEnteringFx);
  effectManager->SetCurrentRunningCharacter(type);
}

// Helpers are advanced even when no runner is on the field.
void Main::UpdatePlayer(float time) {
  if (const auto runner = CurrentPlayerCharacter()) runner->UpdateTime(time);
  for (const auto& [slot, helper] : helpCharacters) helper->UpdateTime(time);
}

// Picks the runner's next pose; nullopt leaves the current one running. The checks are ranked:
// death, then damage, then the beat's result. It is not a pure query, since a hit may also set a
// helper striking.
std::optional<Character::PlayerCharacter::PlayerAnimationParam> Main::CalcAnimationParam(
    const OnBeatNotesResult& result, bool isAlive) {
  using Character::PlayerState;
  using Param = Character::PlayerCharacter::PlayerAnimationParam;
  const auto runner = CurrentPlayerCharacter();
  const NotesLaneType lane = runner ? runner->GetCurrentPlayerHeight() : NotesLaneType::Bottom;
  if (!isAlive) return Param{PlayerState::Dead, lane};
  const NotesType kind = result.notesData ? result.notesData->notesType : NotesType::None;
  const bool hurts = result.CalcFluctuationHP(runner.get()) < 0;
  // Only obstacles and a failed barrage show the damage pose. Life lost in other ways falls
  // through to the switch.
  if (hurts && (IsAny(kind, {NotesType::Obstacle, NotesType::ObstacleNotes}) ||
                result.resultType == ResultType::BarrageEnd))
    return Param{PlayerState::Damage, lane};
  const bool holding = runner && runner->GetCurrentPlayerState() == PlayerState::Attack_Long;
  const NotesLaneType tapLane = result.tapStatus.targetLane;
  switch (result.resultType) {
    case ResultType::None:
    case ResultType::DetectionInRange:
      // A tap that met no note still moves the runner, a jump for the top lane and a strike
      // otherwise, but it must not break a hold.
      if (holding || result.tapStatus.type != TapStatusType::Tap) return std::nullopt;
      return Param{tapLane == NotesLaneType::Top ? PlayerState::Jump : PlayerState::Attack,
                   tapLane};
    case ResultType::Hit:
      if (result.tapStatus.type == TapStatusType::None) return std::nullopt;
      // The runner goes on holding its lane, so a note in another lane is struck by a helper and
      // the runner's pose is left alone.
      if (holding && runner->currentAnimationParam().position != result.GetTargetLane()) {
        PlayHelpCharacterAttack(result.GetTargetLane());
        return std::nullopt;
      }
      return Param{PlayerState::Attack,
                   IsAny(kind, {NotesType::BossEnemyRushAttack, NotesType::BossAttackRush})
                       ? NotesLaneType::Middle
                       : tapLane};
    case ResultType::MultiHit:
      return Param{PlayerState::Attack_Double, NotesLaneType::Middle};
    // A second hold in the other lane puts the runner in the middle: holding Top while Bottom
    // starts gives Middle.
    case ResultType::LongHitStart:
      return Param{PlayerState::Attack_Long,
                   holding && runner->currentAnimationParam().position != tapLane
                       ? NotesLaneType::Middle
                       : tapLane};
    case ResultType::LongHitEnd:
      // Of two holds only one has ended, so the runner moves to the other: from Middle, an end in
      // Top leaves it holding Bottom.
      if (holding && runner->currentAnimationParam().position == NotesLaneType::Middle) {
        return Param{PlayerState::Attack_Long, result.GetTargetLane() == NotesLaneType::Top
                                                   ? NotesLaneType::Bottom
                                                   : NotesLaneType::Top};
      }
      return Param{PlayerState::Run, NotesLaneType::Bottom};
    case ResultType::DuringBarrage:
      return Param{PlayerState::Attack_Barrage, NotesLaneType::Middle};
    case ResultType::BarrageEnd:
      return Param{PlayerState::Attack_Barrage_Finish, NotesLaneType::Middle};
    default:
      return std::nullopt;
  }
}

// --- The developers' start ---

}  // namespace TAVRO::RhythmGame
