/*
 * Shows a strip of selectors and, below it, the orders of the mission picked. Init has the
 * subclass fill the strip and start switching one selector on; a pick arrives in OnSelect, which
 * rebuilds the items and marks the strip. `missionSelectTab` and `selectorMissions` run in
 * parallel: the same index gives a selector and its mission id, with 0 for a slot not in use.
 */
#include "missions/screens/mission_selector_screen_ui.h"

#include <algorithm>

#include "data/characters/character_manager.h"
#include "missions/items/mission_list_item_ui_base.h"
#include "missions/items/mission_select_item_ui.h"
#include "missions/mission_types.h"
#include "net/response_cache.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {

COMPONENT(MissionScreenToContinuousUI)
COMPONENT(MissionScreenToCharaUI)

void MissionSelectorScreenUI::Init(Shared<MissionDataController> data, int tabId, int missionId,
                                   Action<> badgeAct, Action<> homeAct) {
  MissionScreenUIBase::Init(std::move(data), tabId, missionId, std::move(badgeAct),
                            std::move(homeAct));
  // Comes after the base Init because filling the strip reads the mission data, the tab and the
  // wanted mission.
  SetSelectTab();
}

void MissionSelectorScreenUI::OnSelect(int missionId) {
  // Set first, since CreateView looks up the orders by this id and TabActive compares the strip
  // with it.
  mission_id = missionId;
  CreateView();
  TabActive();
}

void MissionSelectorScreenUI::StartTabOn(const Ref<MissionSelectItemUI>& selector) {
  Modal::ModalManager::StartCoroutineByInstance(TabOn(selector));
}

// The selector is taken by value: the coroutine goes on after its caller has returned, when a
// reference could be dangling.
Step MissionSelectorScreenUI::TabOn(Ref<MissionSelectItemUI> selector) {
  const Ref<MissionSelectorScreenUI> self = this;
  // A screen prepared while hidden picks its mission once it is shown.
  while (self && !gameObject()->activeInHierarchy()) co_await NextFrame();
  // At least one frame passes even when the screen is already visible.
  co_await NextFrame();
  if (selector && !selector->isOn()) selector->SwitchOn();
}

void MissionSelectorScreenUI::TabActive() {
  // Stops at the shorter of the two vectors, so a call before the strip is filled does nothing.
  for (size_t i = 0; i < missionSelectTab.size() && i < selectorMissions.size(); ++i)
    missionSelectTab[i]->NotSelect(selectorMissions[i] == mission_id);
}

// Counts the orders that are marked achieved and have also reached their needed value. With a need
// of 10, an achieved order at 10 counts, while an achieved one at 9 and an unachieved one at 12 do
// not. A mission without an entry passes on 0, which replaces an older count.
void MissionSelectorScreenUI::TabBadge() {
  for (size_t i = 0; i < missionSelectTab.size() && i < selectorMissions.size(); ++i) {
    int count = 0;
    const auto entry = missionData->GetMissionListByMissionID(selectorMissions[i]);
    if (const auto* datas = entry ? entry->missionDatas() : nullptr) {
      count = static_cast<int>(std::ranges::count_if(*datas, [](const auto& data) {
        return data->mission()->mission_status == kAchieved &&
               static_cast<int64_t>(data->mission()->progress_value) >=
                   data->master_mission()->need_value;
      }));
    }
    missionSelectTab[i]->TabBadge(count);
  }
}

void MissionSelectorScreenUI::CreateView() {
  if (!missionData) return;
  if (NeedsDataList() && !missionDataList()) return;
  if (missionDataList()) {
    MissionScreenUIBase::CreateView();
  } else {
    SetMissionDataList(missionData->GetMissionList(tab_id(), mission_id));
  }
  // The character screen goes on without a data list: a character whose mission the player has
  // no record of shows no orders, not those of the character picked before.
  if (NeedsDataList() && !missionDataList()) return;
  // Placed after the last early return: a screen that needs a data list and has none keeps its
  // items, while the character screen goes on and ends up with an empty list.
  DestroyItems();
  const Ref<MissionListItemUIBase> itemTemplate = ItemTemplate();
  const auto* datas = missionDataList() ? missionDataList()->missionDatas() : nullptr;
  // Without data or a template nothing is built, but the old items are gone and the badges below
  // are still updated.
  if (datas && itemTemplate) {
    for (const auto& data : *datas) {
      const auto item = Instantiate(itemTemplate, RootObj);
      if (!item) continue;
      item->transform()->localScale = Vec3(1);
      item->gameObject()->name = fmt::format("Order{}", data->mission()->order_id);
      item->Init(data, GetAfterReloadAction(), returnHomeAct, AddLoading(), StopFunction(), false,
                 0, nullptr, false);
      SetActive(item, true);
    }
  }
  tabBadgeAct();
  TabBadge();
}

void MissionSelectorScreenUI::GetAfterReload() {
  // The item list is rebuilt after the base reload, so the items are made from the data as it
  // stands then.
  MissionScreenUIBase::GetAfterReload();
  CreateView();
}

Ref<MissionListItemUIBase> MissionScreenToContinuousUI::ItemTemplate() const {
  // The first prefab serves for every order; with none, no items are made.
  return panelPrefab.empty() ? nullptr : panelPrefab.front();
}

void MissionScreenToContinuousUI::SetSelectTab() {
  const auto tab = missionData->GetTab(tab_id());
  const int count = tab ? tab->mission.size() : 0;
  if (missionSelectTab.size() > 1) {
    // Held as a copy, not a reference, because push_back can move the vector's elements. Starting
    // from two selectors, a tab of five missions gets three copies of the second.
    const Ref<MissionSelectItemUI> source = missionSelectTab[1];
    while (static_cast<int>(missionSelectTab.size()) < count)
      missionSelectTab.push_back(Instantiate(source, source->transform()->parent()));
  }
  // Sized after the strip has grown, so both vectors have the same length; slots hidden below keep
  // 0.
  selectorMissions.assign(missionSelectTab.size(), 0);
  Ref<MissionSelectItemUI> toSwitch;
  for (size_t i = 0; i < missionSelectTab.size(); ++i) {
    const Ref<MissionSelectItemUI>& selector = missionSelectTab[i];
    const bool shown = static_cast<int>(i) < count;
    SetActive(selector, shown);
    if (!shown) continue;
    const auto mission = tab->mission[static_cast<int>(i)];
    selectorMissions[i] = mission->mission_id;
    selector->gameObject()->name = fmt::format("Select{}", mission->mission_id);
    selector->Init(mission, {this, &MissionScreenToContinuousUI::OnSelect}, mission->mission_code);
    // The first match wins. With missions 11, 12 and 13, a wanted id of 0 picks 11 and an id of 12
    // picks 12; an id not in the tab switches none on.
    if (!toSwitch && (mission_id == 0 || mission->mission_id == mission_id)) toSwitch = selector;
  }
  if (toSwitch) StartTabOn(toSwitch);
  TabBadge();
}

void MissionScreenToCharaUI::SetSelectTab() {
  const auto tab = missionData->GetTab(tab_id());
  std::vector<int> characters;
  for (const auto& chara : Data::CharacterManager::All()) {
    if (chara) characters.push_back(chara->CharaId());
  }
  // Fixes the order of the slots whatever order the characters come in: ids 7, 2 and 5 fill the
  // slots as 2, 5, 7, and a fourth slot lies beyond the list.
  std::ranges::sort(characters);
  selectorMissions.assign(missionSelectTab.size(), 0);
  Ref<MissionSelectItemUI> toSwitch;
  for (size_t i = 0; i < missionSelectTab.size(); ++i) {
    const Ref<MissionSelectItemUI>& selector = missionSelectTab[i];
    // Without any bond yet, slot i is the character of id i + 1.
    const bool beyond = !characters.empty() && i >= characters.size();
    // A slot beyond the list skips the search altogether, so its 0 is never matched against a
    // mission.
    const int charaId = characters.empty() ? static_cast<int>(i) + 1 : beyond ? 0 : characters[i];
    const auto mission = tab && !beyond ? tab->mission.Find([&](const auto& row) {
      return row && row->character_id == charaId;
    })
                                        : nullptr;
    // A character without a mission in this tab leaves its slot hidden; the characters after it do
    // not move up.
    SetActive(selector, static_cast<bool>(mission));
    if (!mission) continue;
    selectorMissions[i] = mission->mission_id;
    selector->gameObject()->name = fmt::format("Select{}", mission->mission_id);
    selector->Init(mission, {this, &MissionScreenToCharaUI::OnSelect}, "");
    if (!toSwitch && (mission_id == 0 || mission->mission_id == mission_id)) toSwitch = selector;
  }
  if (toSwitch) StartTabOn(toSwitch);
  TabBadge();
}

}  // namespace TAVRO::SceneMission
