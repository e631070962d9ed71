/*
 * Drives one effect icon from its creation to the end of its resist animation. AddToRow either
 * updates the icon that CheckData matches or makes a new one through CreateBuff, and waiting is
 * left to two coroutines, Reserved and ResistProc. Both read the shared icon data, which also
 * holds the stack count that the row's owner compares with the passive engine.
 */
#include "dance_battle/display/buffs/battle_buff_icon_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "dance_battle/skill/active_skill_controller.h"
#include "engine/assets/resources.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleBuffIconUI)

namespace {

/// A reserved effect is tinted this grey until its turn comes.
constexpr Color kReservedTint{162 / 255.0f, 162 / 255.0f, 162 / 255.0f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// The controllers live under the scene's root, which goes first when the scene is left mid-battle
// (a restart after a network failure); a resist step waiting beside it looks once more and reads
// a missing one as nothing to wait for.

bool IconsHeldBack() {
  const auto skills = ActiveSkillController::instance();
  return skills && skills->isNotBuffIcon;
}

}  // namespace

void BattleBuffIconUI::AddToRow(std::vector<Ref<BattleBuffIconUI>>& row,
                                Shared<SkillBuffIconData> iconData, const Ref<GameObject>& original,
                                const Ref<Transform>& parent, const Func<int>& turn) {
  for (const Ref<BattleBuffIconUI>& icon : row) {
    if (!icon->CheckData(*iconData)) continue;
    if (iconData->overlapNum > 1) icon->Overlap(iconData->overlapNum);
    if (iconData->isResist) icon->SetResist(iconData);
    return;
  }
  // A resist that matched no icon ends here, before anything is made.
  if (iconData->isResist) return;
  const auto icon = Instantiate<BattleBuffIconUI>(original, parent);
  // Must come before CreateBuff, which already asks for the current turn.
  icon->SetTurnFunc(turn);
  SetActive(icon->gameObject(), true);
  icon->CreateBuff(std::move(iconData));
  row.push_back(icon);
}

PassiveSkillController::IconNo BattleBuffIconUI::PictureNo(int categoryNo, int skillNo) {
  if (categoryNo == 1 && (skillNo == 7 || skillNo == 8)) return {1, 7};
  if (categoryNo == 2 && (skillNo == 9 || skillNo == 10)) return {2, 9};
  // Skill 10 shares picture 9, so later numbers in this category move down by one: 11 uses picture
  // 10.
  if (categoryNo == 2 && skillNo >= 11) return {2, skillNo - 1};
  return {categoryNo, skillNo};
}

void BattleBuffIconUI::CreateBuff(Shared<SkillBuffIconData> iconData) {
  buffIconData = std::move(iconData);
  // Kept so that Protection can return to the original size.
  baseScale = transform()->localScale;
  if (buffIconData->isResist) StartCoroutine(ResistProc());
  const auto number = PictureNo(buffIconData->categoryNo, buffIconData->skillNo);
  const auto picture = Resources::Load<Texture>(
      fmt::format("Battle/icon_buff_{:02d}_{:03d}", number.categoryNo, number.skillNo));
  // Without a picture, the stack count and the reserved look are skipped too; a resist step
  // started above still runs.
  if (!picture) return;
  SetTexture(buffImage, picture);
  SetActive(buffImage->gameObject(), true);
  buffAnim->Play(kBuffOn);
  if (buffIconData->overlapNum > 1) {
    SetText(overlapText, std::to_string(buffIconData->overlapNum));
    PopCount(buffIconData->overlapNum);
  }
  if (buffIconData->startTurn >= Turn()) StartCoroutine(Reserved());
}

Step BattleBuffIconUI::Reserved() {
  buffImage->color = kReservedTint;
  SetActive(reservationMark, true);
  // Reserved for this very turn, it shows grey for one frame.
  co_await NextFrame();
  // With a start turn of 5 and the current turn 3, the icon stays grey until the turn reads 5.
  co_await While([this] { return Turn() < buffIconData->startTurn; });
  buffImage->color = kWhite;
  SetActive(reservationMark, false);
}

void BattleBuffIconUI::SetResist(Shared<SkillBuffIconData> iconData) {
  // A second resist is ignored, so the animation is not started twice.
  if (buffIconData->isResist) return;
  buffIconData = std::move(iconData);
  if (buffIconData->isResist) StartCoroutine(ResistProc());
}

Step BattleBuffIconUI::ResistProc() {
  co_await While(IconsHeldBack);
  co_await NextFrame();
  // Lets the appearing animation finish before the resist one replaces it.
  co_await While([this] { return AnimPlays(); });
  const int iconNo = buffIconData->iconNo;
  if (iconNo != 0) {
    // The number is added to canViewIconNo when the particle flight lands, so the resist does not
    // play before its particle arrives. An icon number of 0 has no flight to wait for.
    co_await Until([iconNo] {
      const auto passive = PassiveSkillController::instance();
      return !passive ||
             std::ranges::find(passive->canViewIconNo, iconNo) != passive->canViewIconNo.end();
    });
  }
  buffAnim->Play(kBuffResist);
  co_await While([this] { return AnimPlays(); });
  // Set last, because BattleBuffUI destroys a resisted icon as soon as it sees this flag.
  isResistAnimEnd = true;
}

void BattleBuffIconUI::PopCount(int count) {
  buffIconData->overlapNum = count;
  // The first stack only reveals the counter; later changes replay its animation.
  if (!overlap->activeSelf()) {
    SetActive(overlap, true);
    return;
  }
  overlap->GetComponent<Animation>()->Play();
}

void BattleBuffIconUI::Overlap(int overlapNum) {
  // An unchanged count returns early, so the counter does not animate again for nothing.
  if (overlapNum < 2 || overlapNum == buffIconData->overlapNum) return;
  SetText(overlapText, std::to_string(overlapNum));
  PopCount(overlapNum);
}

void BattleBuffIconUI::OverlapDown(int overlapNum) {
  if (overlapNum == buffIconData->overlapNum) return;
  buffIconData->overlapNum = overlapNum;
  SetText(overlapText, std::to_string(overlapNum));
  // A single remaining effect shows no counter.
  if (overlapNum == 1) SetActive(overlap, false);
}

bool BattleBuffIconUI::CheckData(const SkillBuffIconData& iconData) const {
  // Count, start turn and resist flag are left out, so a resist finds the icon of the effect it
  // cancels.
  return buffIconData->categoryNo == iconData.categoryNo &&
         buffIconData->skillNo == iconData.skillNo && buffIconData->isPlayer == iconData.isPlayer &&
         buffIconData->target == iconData.target;
}

void BattleBuffIconUI::Protection(bool isUse) {
  // Scales from the stored size, not the current one, so calling this every frame does not make
  // the icon keep growing.
  transform()->localScale = isUse ? baseScale * kProtectionScale : baseScale;
}

}  // namespace TAVRO::SceneBattle::UI
