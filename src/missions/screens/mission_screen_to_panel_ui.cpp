/*
 * Builds one panel for each mission of a tab that has data and shows one at a time as a page, with
 * banner, header, background and dots to match. CreateView is the centre: it builds everything for
 * a new tab and only refreshes in place for the one already built, told apart by preTabId. Turn
 * moves the page, starts the coroutines for the leaving panel and the banner, and returns to
 * CreateView through ChangePage. The panels call back for a reload, a rebuild or a move to the
 * next page. The two coroutines share isPanelAnimEnd, so the banner's waits for the panel's.
 */
#include "missions/screens/mission_screen_to_panel_ui.h"

#include "content/localize/localize_manager.h"
#include "engine/base/format.h"
#include "missions/board/mission_tab_ui.h"
#include "missions/mission_types.h"
#include "missions/screens/mission_panel_list_ui.h"
#include "missions/screens/mission_screen_header.h"
#include "missions/screens/mission_swipe.h"
#include "net/response_cache.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/pages/unit_page_ui.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;

constexpr std::string_view kBannerIn = "Mission_PanelBanner_In";
constexpr std::string_view kBannerOut = "Mission_PanelBanner_Out";

// An order stays open until it is received, so one achieved but not yet claimed still counts. An
// order without mission data is passed over, and a missing or empty list gives false.
bool HasOpenOrder(MissionDataController::MissionDataList& entry) {
  const auto* datas = entry.missionDatas();
  return datas && std::ranges::any_of(*datas, [](const auto& order) {
           return order->mission() && order->mission()->mission_status != kReceived;
         });
}

}  // namespace

COMPONENT(MissionScreenToPanelUI)

bool MissionScreenToPanelUI::isLoadedItem() const {
  // Before the first full build there are no panels, and all_of over an empty list would be true;
  // -1 reports that state as still loading.
  if (preTabId == -1) return false;
  return std::ranges::all_of(missionPanels,
                             [](const auto& panel) { return !panel || panel->isLoadedItem(); });
}

void MissionScreenToPanelUI::Init(Shared<MissionDataController> data, int tabId, int missionId,
                                  Action<> badgeAct, Action<> homeAct) {
  // The base calls this class's CreateView, so the panels may already be built and one of them
  // showing when the lines below run.
  MissionScreenUIBase::Init(std::move(data), tabId, missionId, std::move(badgeAct),
                            std::move(homeAct));
  SetButtonListener(rewardDetailsBtn, {this, &MissionScreenUIBase::ViewRewardInfo});
  SetButtonListener(pageRBtn, {this, &MissionScreenToPanelUI::ViewRight});
  SetButtonListener(pageLBtn, {this, &MissionScreenToPanelUI::ViewLeft});
  SetText(LockText, LocalizeManager::Get("MISSION_PANEL_LOCK"));
  SetText(eventEndText, LocalizeManager::Get("MISSION_EVENT_END"));
  // Panels and dots are copied from these two templates, and each copy is switched on or off by
  // itself, so the templates can stay hidden.
  SetActive(panelObj, false);
  SetActive(pagePrefab, false);
  if (eventTrigger) {
    eventTrigger->onBeginDrag = {this, &MissionScreenToPanelUI::OnBeginDrag};
    eventTrigger->onDrag = {this, &MissionScreenToPanelUI::OnDrag};
    eventTrigger->onEndDrag = {this, &MissionScreenToPanelUI::OnEndDrag};
  }
  if (const auto master = missionDataList() ? missionDataList()->master_mission() : nullptr)
    LogMissionOpened(*master);
  StartTimeCheck();
  // CreateView plays the entrance only on a full build. Init on the tab already built takes the
  // refresh path there, so the clip is started here as well.
  if (bannerAnim) bannerAnim->Play(kBannerIn);
}

void MissionScreenToPanelUI::OnEnable() {
  MissionScreenUIBase::OnEnable();
  StartTimeCheck();
}

void MissionScreenToPanelUI::OnDisable() {
  timeCheck.Stop();
  MissionScreenUIBase::OnDisable();
}

void MissionScreenToPanelUI::StartTimeCheck() {
  // Init and OnEnable both come here; stopping the earlier check first leaves one running at most.
  timeCheck.Stop();
  // The action locks all panels and not just the shown one, because the hidden ones stay alive and
  // can be paged to later.
  timeCheck = StartCloseCheck(this, {this, [this] {
                                       for (const auto& panel : missionPanels) {
                                         if (panel) panel->LockMove();
                                       }
                                     }});
}

bool MissionScreenToPanelUI::IsClosed() const { return IsMissionClosed(missionDataList().get()); }

// Page 2 is missionPanels[1]. Page 0 means there is no page, as after a build that found no
// mission with data, so callers have to allow for null.
Ref<MissionPanelListUI> MissionScreenToPanelUI::CurrentPanel() const {
  if (page < 1 || page > static_cast<int>(missionPanels.size())) return nullptr;
  return missionPanels[page - 1];
}

void MissionScreenToPanelUI::LoadBannerAndLogo(
    const MissionDataController::MasterMissionRow& mission, bool banners) {
  if (banners && banner) {
    // The old picture comes off first, or the previous mission's banner would stay up while the
    // new one loads.
    SetTexture(banner, nullptr);
    LoadMissionPicture(banner, LanguagePicture(imageBannerPath, mission.mission_code));
  }
  SetActive(logoIcon, false);
  if (logoIcon) LoadMissionPicture(logoIcon, LanguagePicture(imageLogoPath, mission.mission_code));
}

void MissionScreenToPanelUI::CreateView() {
  MissionScreenUIBase::CreateView();
  if (!missionDataList() || !missionDataList()->missionList) return;
  // The same tab with a known mission keeps its panels and refreshes the active ones. Page turns
  // take this branch, which leaves both moving panels alive for their animations.
  if (preTabId == tab_id() && mission_id != 0) {
    Reload();
  } else {
    for (const auto& panel : missionPanels) {
      if (panel) Destroy(panel->gameObject());
    }
    missionPanels.clear();
    maxPage = 0;
    page = 0;
    preTabId = tab_id();
    const auto tab = missionData->GetTab(tab_id());
    const int saved = SavedMissionId(tab_id());
    bool withRewardDetails = false;
    if (tab) {
      for (const auto& master : tab->mission) {
        const auto entry =
            master ? missionData->GetMissionListByMissionID(master->mission_id) : nullptr;
        // A mission without player data gets neither panel nor page number. With missions 11, 12
        // and 13 and no data for 12, mission 13 is page 2.
        if (!entry || !entry->missionList) continue;
        withRewardDetails = withRewardDetails || master->card_id > 0 || master->collection_id > 0;
        const auto panel = Instantiate(panelObj, PanelRootObj);
        panel->transform()->localScale = Vec3(1);
        panel->gameObject()->name = fmt::format("Panel{}", master->mission_id);
        // The callbacks are handed over before the panel's Init, so they are in place for whatever
        // it builds.
        panel->SetAct({this, &MissionScreenToPanelUI::ReCreateView},
                      {this, &MissionScreenToPanelUI::Reload},
                      {this, &MissionScreenToPanelUI::NextCheck});
        panel->Init(missionData, tab_id(), master->mission_id, tabBadgeAct, returnHomeAct);
        if (IsClosed()) panel->LockMove();
        SetActive(panel, false);
        missionPanels.push_back(panel);
        ++maxPage;
        // A remembered mission takes the place of the open-order test, and the check for page 0
        // lets the first match stand. With nothing saved, panels 11, 12 and 13, and 11 fully
        // received while the others are open, page becomes 2.
        const bool chosen = saved != 0 ? master->mission_id == saved : HasOpenOrder(*entry);
        if (page == 0 && chosen) page = maxPage;
      }
    }
    // The saved mission is gone, or every order of the tab is received: the last page.
    if (page == 0) page = maxPage;
    if (const auto panel = CurrentPanel()) {
      LoadBannerAndLogo(
          *missionData->GetMissionListByMissionID(panel->missionId())->master_mission(), true);
      if (bannerAnim) bannerAnim->Play(kBannerIn);
    }
    DrawDots();
    SetText(pageText, Format(LocalizeManager::Get("MISSION_ACHIEVEMENT_RATE"), page, maxPage));
    SetActive(pageRBtn, maxPage > 1);
    SetActive(pageLBtn, maxPage > 1);
    SetActive(rewardDetailsBtn, withRewardDetails);
    if (const auto panel = CurrentPanel()) {
      // The other panels stay inactive. The base read its data before the page was chosen, so the
      // id and the list are set again here; the header, background and end mark below draw from
      // that list.
      SetActive(panel, true);
      mission_id = panel->missionId();
      SetMissionDataList(missionData->GetMissionList(tab_id(), mission_id));
    }
  }
  DrawHeader();
  DrawBackground();
  const auto& list = missionDataList() ? missionDataList()->missionList : nullptr;
  SetActive(endMark, list && list->status == kMissionEnded);
  tabBadgeAct();
}

void MissionScreenToPanelUI::DrawDots() {
  const Ref<Transform> row = pagePrefab ? pagePrefab->transform()->parent() : nullptr;
  if (row) SetActive(row->gameObject(), maxPage > 1);
  if (!pagePrefab) return;
  // Dots are kept from one build to the next and only the difference is made or destroyed: going
  // from five pages to three drops the last two.
  while (static_cast<int>(pages.size()) < maxPage) {
    const auto dot = Instantiate(Ref<SceneQuest::UI::UnitPageUI>(pagePrefab), row);
    SetActive(dot, true);
    pages.push_back(dot);
  }
  while (static_cast<int>(pages.size()) > maxPage) {
    Destroy(pages.back()->gameObject());
    pages.pop_back();
  }
  for (size_t j = 0; j < pages.size(); ++j) pages[j]->SetPageOn(static_cast<int>(j) + 1 == page);
}

void MissionScreenToPanelUI::DrawHeader() {
  const auto& list = missionDataList() ? missionDataList()->missionList : nullptr;
  const auto master = missionDataList() ? missionDataList()->master_mission() : nullptr;
  // Skipped while the mission is unchanged: SetEffect destroys the running particle and makes a
  // new one, so a plain refresh would restart the effect.
  if (!list || !master || preMissionId == mission_id) return;
  DrawMissionPeriods(*list, periodText, getPeriodText);
  SetEffect(master->effect_type, master->texture);
  preMissionId = list->mission_id;
}

void MissionScreenToPanelUI::DrawBackground() {
  const auto master = missionDataList() ? missionDataList()->master_mission() : nullptr;
  if (master) DrawMissionBackground(*master, bgImage, onePictureBgImage);
}

void MissionScreenToPanelUI::Reload() {
  for (const auto& panel : missionPanels) {
    // Hidden panels are skipped. Turn activates the incoming one before ChangePage, so it is
    // refreshed when it comes into view.
    if (!panel || !panel->gameObject()->activeSelf()) continue;
    panel->Reload();
    if (IsClosed()) panel->LockMove();
  }
  tabBadgeAct();
}

void MissionScreenToPanelUI::ReCreateView() {
  // Both are reset before the base call, which may run CreateView: the first sends it to the full
  // build, the second has the header drawn again even for the same mission.
  preTabId = -1;
  preMissionId = -1;
  MissionScreenUIBase::ReCreateView();
}

void MissionScreenToPanelUI::NextCheck() {
  const auto panel = CurrentPanel();
  if (!panel) return;
  const auto entry = missionData->GetMissionListByMissionID(panel->missionId());
  if (entry && entry->missionList && HasOpenOrder(*entry)) return;
  // Unlike the buttons, this does not wrap: once the last page is finished, it stays shown.
  if (page < maxPage) Modal::ModalManager::StartCoroutineByInstance(OpenEndNextPage());
}

// Lets the finished panel's own animation end before turning, so the page does not move away in
// the middle of it.
Step MissionScreenToPanelUI::OpenEndNextPage() {
  const Ref<MissionScreenToPanelUI> self = this;
  co_await NextFrame();
  const auto panel = CurrentPanel();
  while (panel && panel->IsAnim()) co_await NextFrame();
  if (self) ViewRight();
}

void MissionScreenToPanelUI::ViewRight() { Turn(true); }
void MissionScreenToPanelUI::ViewLeft() { Turn(false); }

void MissionScreenToPanelUI::Turn(bool right) {
  // With one page there is nowhere to turn, and with none the remainder below would divide by
  // zero.
  if (maxPage < 2) return;
  if (const auto leaving = CurrentPanel()) {
    leaving->PlayAnim(right ? "Mission_PanelChange_C_R" : "Mission_PanelChange_C_L");
    Modal::ModalManager::StartCoroutineByInstance(PanelOutAnim(leaving));
  }
  // Wraps at both ends. With three pages, right from 3 gives 3 % 3 + 1 = 1, and left from 1 gives
  // (1 + 3 - 2) % 3 + 1 = 3.
  page = right ? page % maxPage + 1 : (page + maxPage - 2) % maxPage + 1;
  if (const auto coming = CurrentPanel()) {
    SetActive(coming, true);
    coming->PlayAnim(right ? "Mission_PanelChange_L_C" : "Mission_PanelChange_R_C");
  }
  // Started after the page has changed, since it takes the incoming mission from CurrentPanel.
  Modal::ModalManager::StartCoroutineByInstance(bannerChangeAnim());
  SetText(pageText, Format(LocalizeManager::Get("MISSION_ACHIEVEMENT_RATE"), page, maxPage));
  ChangePage();
}

// Pages are the missions that have player data, so the page's own panel names its mission: the
// master tab's list may hold missions without data in between, and counting in it would draw the
// header and banner of another mission than the panel shown.
void MissionScreenToPanelUI::ChangePage() {
  // Set before CreateView, whose base part re-reads the data by this id.
  if (const auto panel = CurrentPanel()) mission_id = panel->missionId();
  for (size_t j = 0; j < pages.size(); ++j) pages[j]->SetPageOn(static_cast<int>(j) + 1 == page);
  CreateView();
}

Step MissionScreenToPanelUI::PanelOutAnim(Ref<MissionPanelListUI> panel) {
  // The panel has to stay active until its clip ends, as switching it off would cut the movement
  // short. The flag tells the banner's coroutine when that is done.
  isPanelAnimEnd = false;
  co_await NextFrame();
  // A panel destroyed on the way ends the wait all the same.
  while (panel && panel->isPlaying()) co_await NextFrame();
  SetActive(panel, false);
  isPanelAnimEnd = true;
}

Step MissionScreenToPanelUI::bannerChangeAnim() {
  const Ref<MissionScreenToPanelUI> self = this;
  // The board stays blocked until the banner is in and the leaving panel is off, so a second turn
  // does not start over a running one.
  StopBtn(true);
  // The banner coming in is the page's own panel's, as `ChangePage` takes it.
  const auto panel = CurrentPanel();
  const auto entry = panel ? missionData->GetMissionListByMissionID(panel->missionId()) : nullptr;
  const auto master = entry ? entry->master_mission() : nullptr;
  if (bannerAnim) {
    bannerAnim->Play(kBannerOut);
    co_await NextFrame();
    while (self && bannerAnim && bannerAnim->IsPlaying(kBannerOut)) co_await NextFrame();
  }
  if (self && banner && master) {
    // The picture is exchanged between the two clips, after the old banner has gone out and before
    // the new one comes in.
    LoadBannerAndLogo(*master, true);
    co_await NextFrame();
  }
  if (self && bannerAnim) {
    bannerAnim->Play(kBannerIn);
    while (self && bannerAnim && bannerAnim->IsPlaying(kBannerIn)) co_await NextFrame();
  }
  while (self && !isPanelAnimEnd) co_await NextFrame();
  StopBtn(false);
}

// OnSwipeDrag is given this flag on each drag event, so it is cleared at the start of every new
// drag.
void MissionScreenToPanelUI::OnBeginDrag(const PointerEventData&) { bChecked = false; }

void MissionScreenToPanelUI::OnDrag(const PointerEventData& data) {
  OnSwipeDrag(data, bChecked, filter, {this, &MissionScreenToPanelUI::ViewLeft},
              {this, &MissionScreenToPanelUI::ViewRight});
}

void MissionScreenToPanelUI::OnEndDrag(const PointerEventData&) {
  Modal::ModalManager::StartCoroutineByInstance(ReleaseSwipeFilter(filter));
}

}  // namespace TAVRO::SceneMission
