/*
 * Fills the crowd with glow sticks from the player's team slots and recolours them during skills.
 * Init has to run first: it creates the sticks and counts the filled slots in haveNum, which later
 * picks the cheer. SkillIn turns all the created sticks to the acting dancer's colour, and
 * SkillOut returns each to its own and stops the sound.
 */
#include "dance_battle/display/sticks/battle_cyalumes_ui.h"

#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/team/character_data_storage.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleCyalumesStickUI)
COMPONENT(BattleCyalumesUI)
COMPONENT(BattleTouchOccurredUI)

namespace {

using Util::Sound::SeId;

constexpr std::string_view kMoveNormal = "Stick_Move_Nomal";
constexpr std::string_view kMoveSkill = "Stick_Move_Skill";

/// The glow sticks the player's team brought, by slot.
const Data::TeamData::PerSlot& Slots() {
  return CharacterDataStorage::player()->teamData()->setCyalumes;
}

}  // namespace

// Ids repeat every 30: 33 gives entry 3, the green clip, while 12 lies past the eight entries and
// gives blue. A negative remainder becomes a huge size_t and also takes the first.
std::string_view BattleCyalumesStickUI::ColourOf(int id) {
  const auto entry = static_cast<size_t>(id % kColourCycle);
  return entry < colorAnimName.size() ? colorAnimName[entry] : colorAnimName.front();
}

void BattleCyalumesStickUI::Move(std::string_view clip) { moveAnim->Play(clip); }

void BattleCyalumesStickUI::Init(int id) {
  baseColor = id;
  Move(kMoveNormal);
  ChangeColor(id);
}

void BattleCyalumesStickUI::ChangeColor(int ID) { colorAnim->Play(ColourOf(ID)); }

void BattleCyalumesStickUI::SkillChange(int ID) {
  Move(kMoveSkill);
  ChangeColor(ID);
}

void BattleCyalumesStickUI::ReturnColor() {
  Move(kMoveNormal);
  ChangeColor(baseColor);
}

void BattleCyalumesUI::Init() {
  haveNum = 0;
  const auto& slots = Slots();
  SetCyalume(slots[0], group1);
  SetCyalume(slots[1], group2);
  SetCyalume(slots[2], group3);
}

void BattleCyalumesUI::SetCyalume(int ID, const std::vector<Ref<Transform>>& group) {
  // An id of 0 marks an empty slot, which gets no sticks and is not counted.
  if (ID == 0) return;
  ++haveNum;
  for (const Ref<Transform>& anchor : group) {
    const auto stick = Instantiate<BattleCyalumesStickUI>(stickPrefab, anchor);
    SetActive(stick->gameObject(), true);
    stick->Init(ID);
    CyalumesStickUIs.push_back(stick);
  }
}

void BattleCyalumesUI::SkillIn(int charaPos) {
  const int id = Slots().at(charaPos);
  // A dancer without a glow stick changes nothing and starts no cheer; a position outside the
  // slots throws at the line above.
  if (id == 0) return;
  for (const auto& stick : CyalumesStickUIs) stick->SkillChange(id);
  const SeId cheer = haveNum >= 3   ? SeId::battle013
                     : haveNum == 2 ? SeId::battle012
                                    : SeId::battle011;
  BattleSoundSystem::PlaySE(cheer, true);
  anim->Play("Stick_Move_Skill_Group_In");
}

void BattleCyalumesUI::SkillOut() {
  for (const auto& stick : CyalumesStickUIs) stick->ReturnColor();
  anim->Play("Stick_Move_Skill_Group_Out");
  BattleSoundSystem::StopCyalumesSE();
}

}  // namespace TAVRO::SceneBattle::UI
