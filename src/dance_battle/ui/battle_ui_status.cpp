// The display's side of the statuses that passive skills put on single dancers.
#include "dance_battle/display/field/field_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/ui/battle_ui.h"

namespace TAVRO::SceneBattle {

namespace {

using Type = Data::CardEnums::PassiveSkillType;

// The controllers live under the scene's root, which goes first when the scene is left mid-battle
// (a restart after a network failure); a status step waiting beside it looks once more and reads
// a missing one as no skill and no status.

bool SkillRuns() {
  const auto skills = ActiveSkillController::instance();
  return skills && skills->isUseSkill;
}

bool Holds(bool isPlayer, int charaNo, Type state) {
  const auto passive = PassiveSkillController::instance();
  return passive && passive->GetImageChangeSkill(isPlayer, charaNo) == ToInt(state);
}

/// The statuses that wait for a running skill before they show, and do not show once gone.
bool WaitsForSkill(Type state) {
  return state == Type::frog || state == Type::zombies || state == Type::scarecrow;
}

}  // namespace

void BattleUI::StateAnim(bool isPlayer, int charaNo, int type) {
  StartCoroutine(StateAnimProc(isPlayer, charaNo, type));
}

Step BattleUI::StateAnimProc(bool isPlayer, int charaNo, int type) {
  co_await Until([this] { return SkillAvailableWithAnim(); });
  const Ref<FieldController> field = FieldOf(isPlayer);
  const auto state = static_cast<Type>(type);
  if (state == Type::paralysis) {
    field->CharaParalysis(charaNo);
    if (SkillRuns()) {
      field->ResetAnim(charaNo);
      co_await While(SkillRuns);
    }
    co_await NextFrame();
    field->ResetSkillAnimationFlag(charaNo);
    co_return;
  }
  if (WaitsForSkill(state)) co_await While(SkillRuns);
  switch (state) {
    case Type::frog:
    case Type::berserker:
    case Type::zombies:
    case Type::sleep:
    case Type::poison:
    case Type::blackout:
    case Type::scarecrow:
    case Type::Confusion:
      break;
    default:
      co_return;
  }
  // A status that ended before it could show is not shown at all.
  if (!Holds(isPlayer, charaNo, state)) co_return;
  const auto show = [&](bool on) {
    switch (state) {
      case Type::frog:
        return field->CharaFlog(charaNo, on);
      case Type::berserker:
        return field->CharaBerserker(charaNo, on);
      case Type::zombies:
        return field->CharaZombies(charaNo, on);
      case Type::sleep:
        return field->CharaSleep(charaNo, on);
      case Type::poison:
        return field->CharaPoison(charaNo, on);
      case Type::blackout:
        return field->CharaBlackout(charaNo, on);
      case Type::scarecrow:
        return field->CharaScarecrow(charaNo, on);
      default:
        return field->CharaConfusion(charaNo, on);
    }
  };
  show(true);
  if (state == Type::sleep || state == Type::blackout || state == Type::scarecrow)
    co_await SleepLikeWhileOn(isPlayer, charaNo, type);
  co_await While([&] { return Holds(isPlayer, charaNo, state); });
  show(false);
}

Step BattleUI::SleepLikeWhileOn(bool isPlayer, int charaNo, int type) {
  const Ref<FieldController> field = FieldOf(isPlayer);
  if (SkillRuns()) {
    if (static_cast<Type>(type) != Type::scarecrow) {
      field->ResetAnim(charaNo);
      co_await While([&] { return field->IsStop(charaNo); });
      field->CharaWait(charaNo);
    }
    co_await While([this] { return IsPlayingSkill(); });
  } else {
    co_await NextFrame();
  }
  field->ResetSkillAnimationFlag(charaNo);
}

}  // namespace TAVRO::SceneBattle
