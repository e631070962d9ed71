/*
 * Builds the slots of one team page and passes team data, glow-stick marks and button states on to
 * them. Initialize has to run first, since the other methods work on the two slot maps it fills,
 * and a slot that could not be made is simply absent there. Glow-stick state is exchanged with
 * SupportItemInfo, whose lists are written from the current team and read back for the chosen
 * character. Swipes go out to BattlePrepareModalSetting, which is asked to change the team.
 */
#include "battle_prep/units/unit_scroll_view_control_ui.h"

#include "battle_prep/entry.h"
#include "battle_prep/support/support_item_info.h"
#include "battle_prep/units/team_chara_ui.h"
#include "battle_prep/units/team_memory_ui.h"
#include "data/items/item_data_manager.h"
#include "data/teams/team_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "ui_common/card/card_info_modal.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::UnitScrollViewControlUI)

using Data::TeamDataManager;
using Info = SupportItemInfo::SupportItemInfo;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

namespace {

// Slots are numbered 1 to kSlots in object names and map keys, while team and support lists count
// from 0, hence the many i + 1 and MyNum() - 1 below.
constexpr int kSlots = Data::TeamData::kSlotCount;

// Gives null when no instance could be made; the callers then leave that number out of their map.
template <class Slot>
Ref<Slot> MakeSlot(const Ref<GameObject>& prefab, const Ref<Transform>& parent, std::string name) {
  const Ref<Slot> slot = BehaviourBase::Instantiate<Slot>(prefab, parent);
  if (!slot) return nullptr;
  slot->gameObject()->name = std::move(name);
  slot->gameObject()->SetActive(true);
  return slot;
}

}  // namespace

void UnitScrollViewControlUI::Initialize(Action<> onClose) {
  closeEvent = std::move(onClose);
  if (scrollRect) scrollRect->OnSwipe = {this, &UnitScrollViewControlUI::OnSwipe};
  unitCharaList.clear();
  unitMemoryList.clear();
  // The parent and the template are tested in the loop condition, so a page lacking either makes
  // no character slots but can still make its memory slots.
  for (int n = 1; n <= kSlots && charaParent && charaTemplate; ++n) {
    const auto slot = MakeSlot<TeamCharaUI>(charaTemplate, charaParent, fmt::format("Chara_{}", n));
    if (!slot) continue;
    slot->Initialize(n, closeEvent);
    supportItemButtonRects_Tutorial.push_back(slot->Mask_base());
    unitCharaList[n] = slot;
  }
  for (int n = 1; n <= kSlots && memoryParent && memoryTemplate; ++n) {
    const auto slot =
        MakeSlot<TeamMemoryUI>(memoryTemplate, memoryParent, fmt::format("Memory_{}", n));
    if (!slot) continue;
    slot->Initialize(n);
    unitMemoryList[n] = slot;
  }
}

Shared<Data::TeamData> UnitScrollViewControlUI::GetTeamData(int teamNo) {
  // Both numbers are answered before the search, so the list is scanned only for other teams; a
  // number found nowhere gives null.
  if (teamNo == 0 || teamNo == -1) return TeamDataManager::saveRecommendedTeam();
  for (const auto& team : TeamDataManager::teamList())
    if (team && team->team && team->team->no == teamNo) return team;
  return nullptr;
}

Shared<Data::TeamData> UnitScrollViewControlUI::GetNowTeamData() {
  return GetTeamData(TeamDataManager::battle().useTeamNo);
}

void UnitScrollViewControlUI::SetAllUnitCharaInfo(int teamNo) {
  SetAllUnitCharaInfo(GetTeamData(teamNo));
}

void UnitScrollViewControlUI::SetAllUnitCharaInfo(const Shared<Data::TeamData>& unit) {
  // Without a team, or with either card list empty, the page returns early and keeps showing what
  // it had.
  if (!unit || unit->chara().empty() || unit->memory().empty()) return;
  const auto& charas = unit->chara();
  for (int i = 0; i < static_cast<int>(charas.size()); ++i) {
    // Card 0 goes to slot 1, card 2 to slot 3; cards beyond the slots that exist are passed over.
    const auto slot = unitCharaList.find(i + 1);
    if (slot == unitCharaList.end()) continue;
    const Shared<Data::CharaCardData>& card = charas[i];
    slot->second->SetCharaIconInfo(card);
    // The id is set after the card, because emptying a slot resets it. SetUnitCharaSupportIcon
    // finds its slot by this id, and the glow-stick corner does not open the choice while it is
    // negative.
    slot->second->SettingsCharaID(card ? card->master_charaCard()->chara_id : -1);
    slot->second->SetInteractableSupportItemButton(true);
  }
  const auto& memories = unit->memory();
  for (int i = 0; i < static_cast<int>(memories.size()); ++i) {
    if (const auto slot = unitMemoryList.find(i + 1); slot != unitMemoryList.end())
      slot->second->SetMemoryIconInfo(memories[i]);
  }
}

// Resets the marks on this page only; the lists in SupportItemInfo stay as they are.
void UnitScrollViewControlUI::InitUnitCharaSupportIcon() {
  for (const auto& [n, slot] : unitCharaList) {
    slot->SetActiveChangeMarkIcon(false);
    slot->SetActivePlusMarkIcon(true);
    slot->SetSupportItemIcon(nullptr);
  }
}

void UnitScrollViewControlUI::SetUnitCharaSupportIcon() {
  for (const auto& [n, slot] : unitCharaList) {
    // The slot is found by the character chosen in SupportItemInfo, and the search stops at the
    // first match.
    if (slot->SettingsCharaID() != Info::SelectCharaID()) continue;
    slot->SetActiveChangeMarkIcon(Info::IsSetItemIcon());
    slot->SetActivePlusMarkIcon(!Info::IsSetItemIcon());
    // The icon list counts from 0, so slot 2 reads entry 1.
    slot->SetSupportItemIcon(Info::SupportItemIcon().at(slot->MyNum() - 1));
    return;
  }
}

void UnitScrollViewControlUI::UpdateUnitCharaSupportIcon() {
  // The glow sticks come from the team selected for the battle, not from a team number held by
  // this page, so the two have to agree when this is called.
  const Shared<Data::TeamData> team = GetNowTeamData();
  if (!team) return;
  for (int i = 0; i < kSlots; ++i) {
    const auto slot = unitCharaList.find(i + 1);
    if (slot == unitCharaList.end()) continue;
    const int itemId = team->setCyalumes.at(i);
    // An item id of 0 means no glow stick is set: the plus mark returns and the shared entries are
    // cleared, so an earlier choice does not linger there.
    if (itemId == 0) {
      slot->second->SetActiveChangeMarkIcon(false);
      slot->second->SetActivePlusMarkIcon(true);
      slot->second->SetSupportItemIcon(nullptr);
      Info::SupportItemIcon().at(i) = nullptr;
      Info::SupportItemIDList().at(i) = 0;
      continue;
    }
    const auto item = Data::ItemDataManager::Get(itemId);
    const auto master = item ? item->MasterData() : nullptr;
    if (!master) continue;
    const auto cached = iconTexs->find(master->item_code);
    // The texture is null as long as the controller has not shared its loaded table, or when the
    // picture did not load; the change mark is set regardless.
    const Ref<Texture> texture = cached != iconTexs->end() ? cached->second : nullptr;
    slot->second->SetActiveChangeMarkIcon(true);
    slot->second->SetActivePlusMarkIcon(false);
    slot->second->SetSupportItemIcon(texture);
    Info::SupportItemIcon().at(i) = texture;
    Info::SupportItemIDList().at(i) = itemId;
  }
}

void UnitScrollViewControlUI::SetAllInteractableCharaCard(bool active) {
  for (const auto& [n, slot] : unitCharaList) slot->SetInteractableCharaCard(active);
}

// Covers the card and the glow-stick corner of the character slots; memory slots are switched
// apart, by SetInteractableMemoryCard.
void UnitScrollViewControlUI::SetAllInteractable(bool active) {
  for (const auto& [n, slot] : unitCharaList) slot->SetAllInteractable(active);
}

void UnitScrollViewControlUI::SetInteractableMemoryCard(bool active) {
  for (const auto& [n, slot] : unitMemoryList) slot->SetInteractable(active);
}

std::vector<Ref<Transform>> UnitScrollViewControlUI::GetAttributeIcons() const {
  std::vector<Ref<Transform>> icons;
  // Slots without a card widget have no icon and are skipped, so positions in the result do not
  // tell slot numbers.
  for (const auto& [n, slot] : unitCharaList)
    if (const auto icon = slot->GetTransAttribute()) icons.push_back(icon);
  for (const auto& [n, slot] : unitMemoryList)
    if (const auto icon = slot->GetTransAttribute()) icons.push_back(icon);
  return icons;
}

Ref<TeamMemoryUI> UnitScrollViewControlUI::FirstMemorySlot() const {
  // The getters below all go through this slot, so a dialog opened from memory slot 2 or 3 is not
  // seen by them.
  const auto slot = unitMemoryList.find(1);
  return slot != unitMemoryList.end() ? slot->second : nullptr;
}

Ref<Transform> UnitScrollViewControlUI::GetCloseBtn_Rect_CardInfoModal() const {
  const auto slot = FirstMemorySlot();
  return slot ? slot->CloseBtn_Rect_CardInfoModal() : nullptr;
}

Ref<Transform> UnitScrollViewControlUI::GetTutorial_Mask_SkillInfo_Rect_CardInfoModal() const {
  const auto slot = FirstMemorySlot();
  return slot ? slot->Tutorial_Mask_SkillInfo_Rect_CardInfoModal() : nullptr;
}

bool UnitScrollViewControlUI::IsEndInAnim_CardInfoModal() const {
  const auto slot = FirstMemorySlot();
  return slot && slot->IsEndInAnim();
}

Ref<Modal::CardInfoModal> UnitScrollViewControlUI::GetCardInfoModalInstance() const {
  const auto slot = FirstMemorySlot();
  return slot ? slot->CardInfoModal() : nullptr;
}

float UnitScrollViewControlUI::GetRequireCardLongPressTime() const {
  const auto slot = FirstMemorySlot();
  return slot ? slot->RequireCardLongPressTime() : 0;
}

bool UnitScrollViewControlUI::IsMemoryCardPressing() const {
  const auto slot = FirstMemorySlot();
  return slot && slot->IsMemoryCardPressing();
}

void UnitScrollViewControlUI::OnSwipe(Common::SwipeScrollRect::SwipeDir dir) {
  using Network::TutorialType;
  // Paging is blocked in the two team-editing lesson steps, under an open details dialog and
  // during a running change, where another swap would disturb the slide.
  if (TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::TeamEdit1) ||
      TutorialManager::IsTutorial(TutorialType::Quest, TutorialStep::TeamEdit2) ||
      BattlePrepareModalSetting::GetIsOpenCardInfoModal() ||
      BattlePrepareModalSetting::GetIsNowTeamChange())
    return;
  // A swipe to the left brings the next team in from the right.
  if (dir == Common::SwipeScrollRect::SwipeDir::Left) BattlePrepareModalSetting::ChangeWindow(1);
  if (dir == Common::SwipeScrollRect::SwipeDir::Right) BattlePrepareModalSetting::ChangeWindow(-1);
}

}  // namespace TAVRO::SceneQuest::UI
