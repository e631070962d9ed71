/*
 * Shows a charge mission's orders as windows, of which windowNo picks the visible one. CreateView
 * destroys and rebuilds the windows and chooses the starting one; Reload refills the existing
 * windows by order id and leaves windowNo alone. Buttons, swipes and the step after a claim go
 * through Turn, which plays a pair of clips and has the old window hidden when its clip has ended.
 * A close check, restarted by Init and OnEnable, locks the windows once the mission closes.
 */
#include "missions/screens/mission_screen_to_charge_ui.h"

#include "content/localize/localize_manager.h"
#include "missions/board/mission_tab_ui.h"
#include "missions/items/mission_charge_window_ui.h"
#include "missions/mission_types.h"
#include "missions/screens/mission_screen_header.h"
#include "missions/screens/mission_swipe.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;

// The clips are used in pairs: a turn to the right sends the old window out to the left while the
// new one enters from the right, and a turn to the left mirrors this.
constexpr std::string_view kOutToLeft = "Mission_Charge_C_L";
constexpr std::string_view kInFromRight = "Mission_Charge_R_C";
constexpr std::string_view kOutToRight = "Mission_Charge_C_R";
constexpr std::string_view kInFromLeft = "Mission_Charge_L_C";

}  // namespace

COMPONENT(MissionScreenToChargeUI)

void MissionScreenToChargeUI::Init(Shared<MissionDataController> data, int tabId, int missionId,
                                   Action<> badgeAct, Action<> homeAct) {
  MissionScreenUIBase::Init(std::move(data), tabId, missionId, std::move(badgeAct),
                            std::move(homeAct));
  SetButtonListener(rewardDetailsBtn, {this, &MissionScreenUIBase::ViewPanelRewardInfo});
  SetButtonListener(pageRBtn, {this, &MissionScreenToChargeUI::ViewRight});
  SetButtonListener(pageLBtn, {this, &MissionScreenToChargeUI::ViewLeft});
  const auto master = missionDataList() ? missionDataList()->master_mission() : nullptr;
  SetText(infoText, master ? master->detail : "");
  SetText(eventEndText, LocalizeManager::Get("MISSION_EVENT_END"));
  if (master) LogMissionOpened(*master);
  if (eventTrigger) {
    eventTrigger->onBeginDrag = {this, &MissionScreenToChargeUI::OnBeginDrag};
    eventTrigger->onDrag = {this, &MissionScreenToChargeUI::OnDrag};
    eventTrigger->onEndDrag = {this, &MissionScreenToChargeUI::OnEndDrag};
  }
  StartTimeCheck();
}

void MissionScreenToChargeUI::OnEnable() {
  MissionScreenUIBase::OnEnable();
  StartTimeCheck();
}

void MissionScreenToChargeUI::OnDisable() {
  timeCheck.Stop();
  MissionScreenUIBase::OnDisable();
}

void MissionScreenToChargeUI::StartTimeCheck() {
  // Init and OnEnable each start a check; the one before is stopped so that two don't run for this
  // screen.
  timeCheck.Stop();
  timeCheck = StartCloseCheck(this, {this, [this] {
                                       // Goes through the windows as they stand at closing time,
                                       // so those rebuilt by CreateView in the meantime are
                                       // included.
                                       for (const auto& window : missionChargeWindows) {
                                         if (window) window->LockMove();
                                       }
                                     }});
}

void MissionScreenToChargeUI::DrawHeader() {
  const auto& list = missionDataList() ? missionDataList()->missionList : nullptr;
  // Returning early for the mission already drawn keeps CreateView from loading the same pictures
  // again.
  if (!list || list->mission_id == missionId) return;
  const auto master = missionDataList()->master_mission();
  if (banner) LoadMissionPicture(banner, LanguagePicture(imageBannerPath, master->mission_code));
  DrawMissionBackground(*master, bgImage, onePictureBgImage, BackgroundShown::WhileLoading);
  // The logo is hidden until the new one arrives, and stays hidden if the load fails. The banner
  // is not hidden and keeps its former picture until then.
  SetActive(logoIcon, false);
  if (logoIcon) LoadMissionPicture(logoIcon, LanguagePicture(imageLogoPath, master->mission_code));
  DrawMissionPeriods(*list, periodText, getPeriodText);
  missionId = list->mission_id;
}

void MissionScreenToChargeUI::InitWindow(const Ref<MissionChargeWindowUI>& window,
                                         Shared<MissionData> data) {
  const auto master = missionDataList()->master_mission();
  window->Init(std::move(data), GetAfterReloadAction(),
               {this, &MissionScreenToChargeUI::AfterReward}, returnHomeAct, AddLoading(),
               StopFunction(), master->event_mission_type);
  window->SetAct(ReCreateAction());
  // The close check fires once, so a window created or refilled afterwards gets its lock here.
  if (IsMissionClosed(missionDataList().get())) window->LockMove();
}

void MissionScreenToChargeUI::CreateView() {
  MissionScreenUIBase::CreateView();
  DrawHeader();
  for (const auto& window : missionChargeWindows) {
    if (window) Destroy(window->gameObject());
  }
  missionChargeWindows.clear();
  // -1 means no window chosen yet; the loop takes the first order not received. Received,
  // received, in progress gives 2.
  windowNo = -1;
  const auto* datas = missionDataList() ? missionDataList()->missionDatas() : nullptr;
  if (!datas) return;
  for (size_t i = 0; i < datas->size(); ++i) {
    const auto& data = (*datas)[i];
    const auto window = Instantiate(panelPrefab, WindowRootObj);
    window->transform()->localScale = Vec3(1);
    window->gameObject()->name = fmt::format("Window{}", data->mission()->order_id);
    InitWindow(window, data);
    SetActive(window, false);
    if (windowNo == -1 && data->mission()->mission_status != kReceived)
      windowNo = static_cast<int>(i);
    missionChargeWindows.push_back(window);
  }
  // Every order received: the first window.
  if (windowNo == -1) windowNo = 0;
  // With no orders windowNo is 0, but there is no window to index.
  if (!missionChargeWindows.empty()) SetActive(missionChargeWindows[windowNo], true);
  SetActive(pageLBtn, missionChargeWindows.size() > 1);
  SetActive(pageRBtn, missionChargeWindows.size() > 1);
  SetActive(endMark, missionDataList()->missionList->status == kMissionEnded);
  const auto master = missionDataList()->master_mission();
  SetEffect(master->effect_type, master->texture);
  tabBadgeAct();
}

void MissionScreenToChargeUI::GetAfterReload() {
  MissionScreenUIBase::GetAfterReload();
  Reload();
}

void MissionScreenToChargeUI::Reload() {
  if (!missionDataList()) return;
  SetMissionDataList(missionData->GetMissionList(tab_id(), mission_id));
  const auto* datas = missionDataList() ? missionDataList()->missionDatas() : nullptr;
  if (!datas) return;
  for (const auto& window : missionChargeWindows) {
    if (!window) continue;
    const auto at = std::ranges::find_if(*datas, [&](const auto& data) {
      return data->master_mission()->order_id == window->orderId();
    });
    // A window whose order left the list keeps what it shows: handed none, its fill would throw
    // on the order's first read, and the windows after it and the tab badges would go stale.
    if (at != datas->end()) InitWindow(window, *at);
  }
  tabBadgeAct();
}

void MissionScreenToChargeUI::AfterReward() {
  // Stops at the last window, where ViewRight would wrap to the first: of 4 windows, index 2 moves
  // on to 3, and 3 stays.
  if (windowNo < static_cast<int>(missionChargeWindows.size()) - 1) ViewRight();
}

void MissionScreenToChargeUI::ViewRight() { Turn(true); }
void MissionScreenToChargeUI::ViewLeft() { Turn(false); }

void MissionScreenToChargeUI::Turn(bool right) {
  const int count = static_cast<int>(missionChargeWindows.size());
  if (count <= 1) return;
  if (const auto leaving = missionChargeWindows[windowNo]) {
    leaving->PlayAnim(right ? kOutToLeft : kOutToRight);
    Modal::ModalManager::StartCoroutineByInstance(WindowOutAnim(leaving));
  }
  // Adding count before subtracting keeps the left step from going negative: with 3 windows, left
  // from 0 is (0 + 3 - 1) % 3 = 2, and right from 2 is 0.
  windowNo = right ? (windowNo + 1) % count : (windowNo + count - 1) % count;
  if (const auto coming = missionChargeWindows[windowNo]) {
    SetActive(coming, true);
    coming->PlayAnim(right ? kInFromRight : kInFromLeft);
  }
}

// Waits at least one frame, then until the clip ends. The reference is held by value because the
// coroutine outlives Turn, and the loop also ends if CreateView destroys the window in mid-clip.
Step MissionScreenToChargeUI::WindowOutAnim(Ref<MissionChargeWindowUI> window) {
  co_await NextFrame();
  while (window && window->isPlaying()) co_await NextFrame();
  SetActive(window, false);
}

// The flag belongs to one drag and is handed to OnSwipeDrag on each move; clearing it here lets
// the next drag be judged afresh.
void MissionScreenToChargeUI::OnBeginDrag(const PointerEventData&) { bChecked = false; }

void MissionScreenToChargeUI::OnDrag(const PointerEventData& data) {
  OnSwipeDrag(data, bChecked, filter, {this, &MissionScreenToChargeUI::ViewLeft},
              {this, &MissionScreenToChargeUI::ViewRight});
}

void MissionScreenToChargeUI::OnEndDrag(const PointerEventData&) {
  Modal::ModalManager::StartCoroutineByInstance(ReleaseSwipeFilter(filter));
}

}  // namespace TAVRO::SceneMission
