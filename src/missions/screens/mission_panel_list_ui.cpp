/*
 * Draws one mission as a panel with a fixed set of cells and swaps it for a lock object while the
 * mission ahead of it in the tab is unfinished. CreateView redraws everything and deals orders to
 * cells by position; Reload fetches the list again and refills cells by order id. Both finish with
 * ShowLock and the tab badge callback. Cells take the callbacks held at that moment, so SetAct
 * belongs before the first draw.
 */
#include "missions/screens/mission_panel_list_ui.h"

#include "content/localize/localize_manager.h"
#include "missions/items/mission_list_item_ui_base.h"
#include "missions/mission_types.h"
#include "net/response_cache.h"

namespace TAVRO::SceneMission {

COMPONENT(MissionPanelListUI)

void MissionPanelListUI::SetAct(Action<> reCreate, Action<> reload, Action<> nextCheck) {
  reCreateAction = std::move(reCreate);
  reloadAct = std::move(reload);
  nextCheckAct = std::move(nextCheck);
}

void MissionPanelListUI::Init(Shared<MissionDataController> data, int tabId, int missionId,
                              Action<> badgeAct, Action<> homeAct) {
  missionId_ = missionId;
  MissionScreenUIBase::Init(std::move(data), tabId, missionId, std::move(badgeAct),
                            std::move(homeAct));
  SetText(LockText, Localize::LocalizeManager::Get("MISSION_PANEL_LOCK"));
}

// Walks the tab's missions in order and remembers whether the latest one passed still has an
// unreceived order. With missions 10, 11 and 12 in the tab, 12 is judged by 11 alone. The first
// mission is open, and so is one the tab doesn't hold.
bool MissionPanelListUI::IsLocked() const {
  const auto tab = Network::ResponseCache::Tables().GetMissionTab(tab_id());
  if (!tab) return false;
  bool openBefore = false;
  for (const auto& master : tab->mission) {
    if (!master) continue;
    if (master->mission_id == missionId_) return openBefore;
    // Cleared at each mission, so an earlier open one can't lock this panel, and a predecessor
    // without order data leaves it unlocked.
    openBefore = false;
    const auto entry = missionData->GetMissionListByMissionID(master->mission_id);
    const auto* datas = entry ? entry->missionDatas() : nullptr;
    if (!datas) continue;
    openBefore = std::ranges::any_of(
        *datas, [](const auto& order) { return order->mission()->mission_status != kReceived; });
  }
  return false;
}

void MissionPanelListUI::ShowLock() {
  const bool locked = IsLocked();
  SetActive(lockObj, locked);
  SetActive(RootObj, !locked);
}

void MissionPanelListUI::InitCell(const Ref<MissionListItemUIBase>& cell,
                                  const Shared<MissionData>& data) {
  cell->Init(data, GetAfterReloadAction(), returnHomeAct, AddLoading(), StopFunction(), true, 0,
             nextCheckAct, true);
}

void MissionPanelListUI::CreateView() {
  if (!missionDataList()) return;
  MissionScreenUIBase::CreateView();
  ShowLock();
  // The redraw above takes the list afresh, and a mission gone from the data leaves none.
  const auto* datas = missionDataList() ? missionDataList()->missionDatas() : nullptr;
  // With 5 cells and 3 orders, cells 3 and 4 are hidden; orders beyond the last cell are not
  // drawn.
  for (size_t i = 0; i < panels.size(); ++i) {
    const Ref<MissionListItemUIBase>& cell = panels[i];
    if (!datas || i >= datas->size()) {
      SetActive(cell, false);
      continue;
    }
    InitCell(cell, (*datas)[i]);
    const auto master = missionDataList()->master_mission();
    cell->SetColor(master->order_color, master->clear_order_color);
    cell->SetAct(reCreateAction);
    SetActive(cell, true);
  }
  tabBadgeAct();
}

void MissionPanelListUI::Reload() {
  if (!missionDataList()) return;
  SetMissionDataList(missionData->GetMissionList(tab_id(), mission_id));
  if (!missionDataList()) return;
  const auto* datas = missionDataList()->missionDatas();
  for (const Ref<MissionListItemUIBase>& cell : panels) {
    if (!datas) break;
    // Matching by id keeps a cell on its own order if the list comes back in another sequence; a
    // cell with no match keeps its content.
    const auto found = std::ranges::find_if(*datas, [&](const auto& data) {
      return data->master_mission()->order_id == cell->orderId();
    });
    if (found != datas->end()) InitCell(cell, *found);
  }
  ShowLock();
  tabBadgeAct();
}

void MissionPanelListUI::GetAfterReload() {
  MissionScreenUIBase::GetAfterReload();
  reloadAct();
}

void MissionPanelListUI::PlayAnim(std::string_view animName) {
  if (panelAnim) panelAnim->Play(animName);
}

void MissionPanelListUI::LockMove() {
  for (const auto& cell : panels) cell->LockMove();
}

bool MissionPanelListUI::IsAnim() const {
  return std::ranges::any_of(panels, [](const auto& cell) { return cell && cell->isAnim(); });
}

}  // namespace TAVRO::SceneMission
