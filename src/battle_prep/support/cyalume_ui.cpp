/*
 * Shows one support item cell, whose tap handler depends on which Initialize overload ran. In slot
 * form the tap writes the choice into SupportItemInfo and into the team, has the team recalculate,
 * and then runs the close event; a tap on the item already chosen clears the slot. In list form
 * the tap stores nothing and passes the id and the wanted state to the owner.
 */
#include "battle_prep/support/cyalume_ui.h"

#include "battle_prep/entry.h"
#include "battle_prep/support/support_item_info.h"
#include "battle_prep/units/unit_scroll_view_control_ui.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "data/characters/character_manager.h"
#include "data/items/item_data_manager.h"
#include "data/teams/team_data.h"
#include "data/teams/team_data_manager.h"

namespace TAVRO::SceneQuest::UI {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

COMPONENT(SceneQuest::UI::CyalumeUI)

using Info = SupportItemInfo::SupportItemInfo;

void CyalumeUI::ShowItem(const Ref<Texture>& texture, int id) {
  supportItemID = id;
  SetTexture(iconImage, texture);
  // Without a picture the cell's own icon shows.
  SetActive(iconImage, static_cast<bool>(texture));
  SetActive(iconGlyph, !texture);
}

void CyalumeUI::Initialize(Ref<Texture> icon, int charaNum, int itemId, int /*haveNum*/,
                           Action<> setItemEvent, Action<> onNotHave) {
  setToCharaNum = charaNum;
  ShowItem(icon, itemId);
  SetButtonListener(iconButton, {this, &CyalumeUI::OnIconButton});
  // Positions count from 1 and the lists from 0, so position 1 reads index 0; at() throws for
  // anything outside 1 to 3.
  SetActive(nowSelect, itemId == Info::SupportItemIDList().at(charaNum - 1));
  closeEvent = std::move(setItemEvent);
  notHaveEvent = std::move(onNotHave);
}

void CyalumeUI::Initialize(int itemId, Ref<Texture> tex, bool selected, Action<int, bool> onSelect,
                           Action<> onEmptyItem) {
  ShowItem(tex, itemId);
  isSelected = selected;
  SetActive(nowSelect, selected);
  onSelectItem = std::move(onSelect);
  onEmpty = std::move(onEmptyItem);
  SetButtonListener(iconButton, {this, &CyalumeUI::OnListTap});
  UpdateHaveNumUI();
}

void CyalumeUI::OnIconButton() {
  SePlayer::PlaySE(SeId::DecideSmall);
  // The slot's own choice is known by its item id, not by its picture: with a picture missing (a
  // failed load leaves the icon cache without it), the icon's picture and an empty slot's are both
  // none, and the tap would empty the slot instead of choosing the stick.
  if (supportItemID == Info::SupportItemIDList().at(setToCharaNum - 1)) {
    Info::IsSetItemIcon(false);
    SetSelectItem(nullptr, 0);
    return;
  }
  // Checked after the deselect above, so a stick already set can be taken off even when none is
  // held.
  if (GetNowHaveNum() == 0) {
    if (notHaveEvent) notHaveEvent();
    return;
  }
  if (!iconImage) return;
  Info::IsSetItemIcon(true);
  SetSelectItem(iconImage->texture, supportItemID);
  PlaySelectVoice();
}

void CyalumeUI::PlaySelectVoice() {
  const Shared<Data::TeamData> team = BattlePrepareModalSetting::GetNowTeamData();
  // A team with 2 entries has nobody at position 3, so that tap plays no voice, and neither does
  // an empty entry.
  if (!team || static_cast<int>(team->chara().size()) < setToCharaNum) return;
  const auto& card = team->chara()[setToCharaNum - 1];
  if (!card) return;
  const auto chara = Data::CharacterManager::GetById(card->master_charaCard()->chara_id);
  Sound::Manager::StopVoice();
  // The number is padded to three digits: 7 asks for VO007_menu001, and a character that isn't
  // found asks for VO000_menu001.
  Sound::Manager::PlayVoice(fmt::format("VO{:03}_menu001", chara ? chara->CharaNo() : 0));
}

void CyalumeUI::SetSelectItem(const Ref<Texture>& texture, int id) {
  Info::SupportItemIcon().at(setToCharaNum - 1) = texture;
  Info::SupportItemIDList().at(setToCharaNum - 1) = id;
  if (const Shared<Data::TeamData> team = UnitScrollViewControlUI::GetNowTeamData()) {
    // The id is written first so that the recalculation works with the new choice; 0 marks an
    // empty position.
    team->setCyalumes.at(setToCharaNum - 1) = id;
    team->ParamCalculation();
  }
  if (closeEvent) closeEvent();
}

void CyalumeUI::OnListTap() {
  SePlayer::PlaySE(SeId::DecideSmall);
  // Only selecting needs stock: a selected item with none held can still be deselected.
  if (!isSelected && GetNowHaveNum() < 1) {
    if (onEmpty) onEmpty();
    return;
  }
  if (onSelectItem) onSelectItem(supportItemID, !isSelected);
}

int CyalumeUI::GetNowHaveNum() const {
  const auto item = Data::ItemDataManager::Get(supportItemID);
  return item && item->Data ? item->Data->TotalCount() : 0;
}

void CyalumeUI::UpdateHaveNumUI() {
  // The cap touches the text alone: with 12000 held the cell shows 9,999 while GetNowHaveNum still
  // returns 12000.
  SetText(haveNumText, Format("{0:#,0}", std::min(GetNowHaveNum(), kShownCountMax)));
}

}  // namespace TAVRO::SceneQuest::UI
