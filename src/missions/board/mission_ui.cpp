/*
 * Builds the mission board's tab strip from the server's tab list and the master table, and shows
 * the screen of the chosen tab. A tab's toggle calls back into the board, which notes the wanted
 * tab in shownTabId, hides the screens, waits for the tab's data, fills the fitting screen while
 * it is hidden, loads its pictures and only then shows it. The wait for data and the final showing
 * compare shownTabId again, since the player may have moved on. Init must come first, as the rest
 * reads missionData. Badges and arrows work from tabUIs, which is filled once the strip is built.
 */
#include "missions/board/mission_ui.h"

#include "content/images/general_image_manager.h"
#include "core/behaviour/game_object_extension.h"
#include "core/notice/notice_wid_manager.h"
#include "core/screen/safe_area_bounds.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/base/format.h"
#include "engine/ui/graphics/canvas.h"
#include "missions/board/mission_tab_ui.h"
#include "missions/items/mission_select_item_ui.h"
#include "missions/mission_api_manager.h"
#include "missions/mission_types.h"
#include "missions/screens/mission_screen_ui_base.h"
#include "missions/screens/mission_screen_ui_limited_ui.h"
#include "net/api/mission.h"
#include "net/master/master_quest_data_manager.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneMission {
namespace {

using Common::Loading::LoadingManager;
using Network::ResponseCache;
using MasterTab = Network::Response::MasterMission::Tab;

// Values of a master tab's tab_type. Types 1 and 2 get a tab made from the event prefab, 3 to 5
// take over a tab that stands in the scene, and any other number gets none.
enum BoardTab { kBeginner = 1, kEvent = 2, kDaily = 3, kChain = 4, kChara = 5 };
/// How much of an end tab may hide beyond the strip's edge before its arrow shows.
constexpr float kArrowShare = 0.25f;

void SetOverlay(bool shown, bool tapBlock) {
  LoadingManager::SetSimpleLoading(shown, false, tapBlock, false);
}

/// The event tabs wait for the end of the quest tutorial's part.
bool SkipsEventTabs() {
  const auto part = Data::QuestClearDataManager::GetPartClearInfo(
      Data::MasterQuestDataManager::GetPartID_Tutorial23_20());
  // Without a record of the part the event tabs are not held back; only a record that is not
  // cleared hides them.
  return part && part->is_clear != 1;
}

bool HoldsMission(const MasterTab& tab, int missionId) {
  return static_cast<bool>(tab.mission.Find(
      [&](const auto& mission) { return mission && mission->mission_id == missionId; }));
}

std::vector<std::string> PicturesOf(const MissionDataController::MasterMissionRow& mission) {
  const std::string& code = mission.mission_code;
  switch (mission.mission_type) {
    case kPanelMission:
    case kTotalCardRewardMission:
    case kCooperationMission: {
      using Screen = MissionScreenUIBase;
      std::vector<std::string> paths = {LanguagePicture(Screen::imageBannerPath, code),
                                        LanguagePicture(Screen::imageLogoPath, code)};
      if (mission.background_type == 1) paths.push_back(Format(Screen::imageBgPatternPath, code));
      if (mission.background_type == 2) paths.push_back(Format(Screen::imageBgPath, code));
      return paths;
    }
    case kChainMission:
      return {Format(MissionSelectItemUI::imageIconPath, code)};
    case kTotalListMission:
      return {LanguagePicture(MissionScreenUIBase::imageLogoPath, code)};
    default:
      return {};
  }
}

/// The code of a card's small picture, or empty.
std::string CardCodeOf(int cardId, int cardType) {
  if (cardType == kCharacterCard) {
    const auto card = Data::CardDataManager::GetCharaCardByCardID_NoUser(cardId, 1);
    return card && card->master_charaCard() ? card->master_charaCard()->card_code : "";
  }
  if (cardType == kMemoryCard) {
    const auto card = Data::CardDataManager::GetMemoryCardByCardID_NoUser(cardId, 1);
    return card && card->master_memoryCard() ? card->master_memoryCard()->card_code : "";
  }
  return "";
}

}  // namespace

COMPONENT(MissionUI)

Step MissionUI::Init(Shared<MissionDataController> data, Action<> homeAct, int requested) {
  const Ref<MissionUI> self = this;
  missionData = std::move(data);
  returnHomeAct = std::move(homeAct);
  missionId = requested;
  if (scroll) scroll->onValueChanged.AddListener({this, [this](Vec2) { ScrollCheck(); }});
  ScrollCheck();
  for (const auto& tab : {missionDailyTab, missionContinuousTab, missionCharaTab})
    if (tab) tab->TabBadge(0);
  co_await MissionTabCreate();
  OrbisUtil::GameObjectExtension::RemoveParticlesInChilren(gameObject());
  StartCoroutine(MissionTutorial());
}

Shared<Network::Response::MissionTab::List> MissionUI::TabEntry(int tabId) const {
  for (const auto& entry : missionData->missionTab()) {
    if (entry && entry->mission_tab_id == tabId) return entry;
  }
  return nullptr;
}

Step MissionUI::MissionTabCreate() {
  const Ref<MissionUI> self = this;
  // A mission the player does not hold counts as no request, and the strip falls back to its first
  // tab.
  if (!missionData->GetMissionListByMissionID(missionId)) missionId = 0;
  const bool skipEvents = SkipsEventTabs();
  HideScreens();
  std::vector<Ref<MissionTabUI>> created;
  const auto tabList = ResponseCache::Get<Network::Api::InfoGetMissionTabList>();
  const auto entries = tabList && tabList->mission_tab ? tabList->mission_tab->list : nullptr;
  for (const auto& entry : entries) {
    const auto master =
        entry ? ResponseCache::Tables().GetMissionTab(entry->mission_tab_id) : nullptr;
    if (!master) continue;
    Ref<MissionTabUI> widget;
    int missionNum = 0;
    switch (master->tab_type) {
      case kBeginner:
      case kEvent:
        if (master->tab_type == kEvent && skipEvents) break;
        widget = Instantiate(eventTabPrefab, toggleGroup->transform());
        widget->transform()->localScale = Vec3(1);
        widget->gameObject()->name = fmt::format("Tab{}", entry->mission_tab_id);
        SetActive(widget, true);
        // Moved to the top of the strip, since only a tab at sibling index 0 can be opened by
        // default.
        if (master->tab_type == kBeginner) widget->transform()->SetAsFirstSibling();
        break;
      case kDaily:
        widget = missionDailyTab;
        break;
      case kChain:
        widget = missionContinuousTab;
        break;
      case kChara:
        widget = missionCharaTab;
        for (const auto& mission : master->mission)
          if (mission && missionData->GetMissionListByMissionID(mission->mission_id)) ++missionNum;
        break;
      default:
        break;
    }
    if (!widget) continue;
    co_await widget->Init(master, toggleGroup, {this, &MissionUI::MissionListView}, entry,
                          missionNum);
    if (!self) co_return;
    widget->NotSelect(false);
    if (missionId != 0 && HoldsMission(*master, missionId)) {
      // Blocked here, since opening by mission id does not mark the tabs itself.
      widget->NotSelect(true);
      MissionListViewByMissionID(entry->mission_tab_id, missionId);
      MissionApiManager::InfoViewMission(entry);
      widget->SetIsOn(false);
      widget->SetIsOn(true);
    } else if (created.empty() && missionId == 0 && widget->transform()->GetSiblingIndex() == 0) {
      // Blocked here, because ScreenLoad's pass over tabUIs marks nothing while that list is still
      // empty.
      widget->NotSelect(true);
      auto shown = MakeShared<bool>(false);
      MissionListView(entry->mission_tab_id, {kNoOwner, [shown] { *shown = true; }});
      // With the data at hand, the first screen is shown before the remaining tabs are made. While
      // it is still being updated, building goes on at once, and ScreenLoad waits for the data by
      // itself.
      if (!entry->IsNowUpdating) {
        while (self && !*shown) co_await NextFrame();
        if (!self) co_return;
      }
      MissionApiManager::InfoViewMission(entry);
      widget->SetIsOn(false);
      widget->SetIsOn(true);
    }
    created.push_back(widget);
  }
  // The time-limited tab comes last, while the day has windows of free AP. It is moved to the
  // strip's end too: the event tabs made above stand below the scene's fixed tabs, and the arrows
  // measure the list's last tab, which would then be the wrong one.
  const auto& baseTab = missionData->BaseTab();
  if (missionLimitedTimeTab && baseTab && !baseTab->time_limit.empty()) {
    co_await missionLimitedTimeTab->Init(toggleGroup, {this, &MissionUI::ViewLimited});
    if (!self) co_return;
    missionLimitedTimeTab->NotSelect(false);
    missionLimitedTimeTab->transform()->SetAsLastSibling();
    SetActive(missionLimitedTimeTab, true);
    created.push_back(missionLimitedTimeTab);
  } else {
    SetActive(missionLimitedTimeTab, false);
  }
  // Filled in one step after the last wait, so the badges and arrows do not work on a half-built
  // strip.
  tabUIs = std::move(created);
  TabBadge();
}

void MissionUI::HideScreens() {
  SetActive(timeMission, false);
  for (const auto& screen : missionListUIs) SetActive(screen, false);
}

void MissionUI::ViewLimited() {
  coScreenLoad.Stop();
  coScreenLoad = StartCoroutine(ViewLimitedProc());
}

// Waits until no mission list request is queued, then shows the time-limited screen. shownTabId is
// set before the wait and compared in each frame of it, so choosing another tab ends this one
// without touching the screens.
Step MissionUI::ViewLimitedProc() {
  if (!missionLimitedTimeTab || !missionLimitedTimeTab->tabData()) co_return;
  const int tabId = missionLimitedTimeTab->tabData()->id;
  shownTabId = tabId;
  if (Network::NetworkManager::ExistQueue<Network::Api::InfoGetMissionList>()) {
    while (Network::NetworkManager::ExistQueue<Network::Api::InfoGetMissionList>()) {
      if (shownTabId != tabId) co_return;
      SetOverlay(true, true);
      co_await NextFrame();
    }
    // The overlay stays up while an order is still loading.
    if (MissionApiManager::loadingOrderId().empty()) SetOverlay(false, true);
  }
  HideScreens();
  SetActive(timeMission, true);
  for (const auto& widget : tabUIs) widget->NotSelect(widget->IsLimitedTime());
  if (timeMission) {
    const auto& baseTab = missionData->BaseTab();
    timeMission->InIt(missionData->BaseMission(), {this, &MissionUI::TabBadge},
                      baseTab ? &baseTab->time_limit : nullptr);
  }
}

// Allows one load at a time: a new choice stops the one before. The picture loading runs as a
// coroutine of its own and is not stopped here, which is why ShowScreen compares the tab once
// more.
void MissionUI::StartScreenLoad(Step step) {
  coScreenLoad.Stop();
  coScreenLoad = StartCoroutine(std::move(step));
}

// Mission types count from 1 and the list from 0, so type 1 takes slot 0. Type 0, a type past the
// end and an empty slot all answer null, which the callers take as no screen for that kind.
Ref<MissionScreenUIBase> MissionUI::ScreenOf(int missionType) const {
  const int slot = missionType - 1;
  if (slot < 0 || slot >= static_cast<int>(missionListUIs.size())) return nullptr;
  return missionListUIs[slot] ? Ref<MissionScreenUIBase>(missionListUIs[slot]) : nullptr;
}

void MissionUI::MissionListView(int tabId, Action<> viewAction) {
  // Set before the new load starts, as waits still under way give up when they find another tab
  // here.
  shownTabId = tabId;
  MissionApiManager::InfoViewMission(TabEntry(tabId));
  HideScreens();
  StartScreenLoad(ScreenLoad(tabId, std::move(viewAction)));
}

// The outcome goes through stillShown, which turns false when another tab was chosen during the
// wait. A tab without an entry is waited for just like one being updated. The overlay is raised
// again if something lowered it meanwhile.
Step MissionUI::WaitForTabData(int tabId, Shared<bool> stillShown) {
  for (;;) {
    if (shownTabId != tabId) {
      *stillShown = false;
      co_return;
    }
    const auto entry = TabEntry(tabId);
    if (entry && !entry->IsNowUpdating) co_return;
    if (!LoadingManager::IsViewSimpleLoading()) SetOverlay(true, false);
    co_await NextFrame();
  }
}

// Chooses the screen by the type of the tab's first mission and fills it while it is hidden, with
// mission id 0 for no mission in particular. Once TexPreLoad has finished, ShowScreen reveals it.
Step MissionUI::ScreenLoad(int tabId, Action<> viewAction) {
  auto stillShown = MakeShared<bool>(true);
  co_await WaitForTabData(tabId, stillShown);
  if (!*stillShown) co_return;
  const auto tab = missionData->GetTab(tabId);
  const auto first = tab && !tab->mission.empty() ? tab->mission[0] : nullptr;
  const Ref<MissionScreenUIBase> screen = first ? ScreenOf(first->mission_type) : nullptr;
  if (screen) {
    screen->SaveMissionId();
    screen->Init(missionData, tabId, 0, {this, &MissionUI::TabBadge}, returnHomeAct);
    screen->SetAct({this, &MissionUI::BlockTap}, {this, &MissionUI::Reload});
    StartCoroutine(TexPreLoad(tabId, screen, {this, [this, tabId, screen, viewAction] {
                                                ShowScreen(tabId, screen, viewAction);
                                              }}));
  } else {
    // A tab without a screen for its kind shows nothing; whoever waits on it goes on, or the
    // board's first opening would wait for that screen for ever, and the overlay shown while its
    // data came would stay up until another tab is shown.
    if (MissionApiManager::loadingOrderId().empty()) SetOverlay(false, false);
    viewAction();
  }
  for (const auto& widget : tabUIs) {
    widget->NotSelect(widget->tabData() && widget->tabData()->id == tabId);
  }
  TabBadge();
}

// Another tab may have been chosen while the pictures loaded, and then the screen stays hidden.
// `viewAction` runs in either case, or the board's first opening would go on waiting for it.
void MissionUI::ShowScreen(int tabId, Ref<MissionScreenUIBase> screen, Action<> viewAction) {
  if (shownTabId == tabId) {
    SetActive(screen, true);
    if (MissionApiManager::loadingOrderId().empty()) SetOverlay(false, false);
  }
  viewAction();
}

void MissionUI::MissionListViewByMissionID(int tabId, int missionID) {
  shownTabId = tabId;
  HideScreens();
  StartScreenLoad(ScreenLoadByMissionID(tabId, missionID));
}

// Unlike ScreenLoad, this takes the screen from the type of the requested mission, not of the
// tab's first one, and passes that mission on to the screen.
Step MissionUI::ScreenLoadByMissionID(int tabId, int missionID) {
  auto stillShown = MakeShared<bool>(true);
  co_await WaitForTabData(tabId, stillShown);
  if (!*stillShown) co_return;
  const auto entry = missionData->GetMissionListByMissionID(missionID);
  const auto master = entry ? entry->master_mission() : nullptr;
  const Ref<MissionScreenUIBase> screen = master ? ScreenOf(master->mission_type) : nullptr;
  if (!screen) co_return;
  screen->Init(missionData, tabId, missionID, {this, &MissionUI::TabBadge}, returnHomeAct);
  screen->SetAct({this, &MissionUI::BlockTap}, {this, &MissionUI::Reload});
  StartCoroutine(TexPreLoad(tabId, screen,
                            {this, [this, tabId, screen] { ShowScreen(tabId, screen, nullptr); }}));
}

// Loads the pictures that the tab's missions, orders and fragment rewards need, then runs
// `action`. The shared count goes up before each load is asked for and down when it reports: 2
// cards and 3 pictures make 5, and the wait ends at 0 once the screen's own items are loaded too.
// Tab id 0 takes every mission.
Step MissionUI::TexPreLoad(int tabID, Ref<MissionScreenUIBase> screen, Action<> action) {
  const Ref<MissionUI> self = this;
  auto pending = MakeShared<int>(0);
  const Action<> done = {kNoOwner, [pending] { --*pending; }};
  const auto tab = tabID != 0 ? ResponseCache::Tables().GetMissionTab(tabID) : nullptr;
  std::vector<Shared<MissionDataController::MissionDataList>> entries;
  for (const auto& entry : missionData->mission().value_or(
           std::vector<Shared<MissionDataController::MissionDataList>>{})) {
    const auto master = entry->master_mission();
    if (tabID == 0 || (master && tab && HoldsMission(*tab, master->mission_id)))
      entries.push_back(entry);
  }
  const auto preload = [&](const std::string& code) {
    // An empty code is dropped before it is counted, since no report would bring the count down
    // again.
    if (code.empty()) return;
    ++*pending;
    Common::Card::CardLoader::LoadCardSTextureWithCallback(code, 0, nullptr, done, "");
  };
  for (const auto& entry : entries) {
    const auto* datas = entry->missionDatas();
    if (!datas) continue;
    for (const auto& data : *datas) {
      const auto order = data->master_mission();
      if (order->card_id > 0) preload(CardCodeOf(order->card_id, order->card_type));
      for (const auto& reward : order->reward_item) {
        const auto item = reward ? Data::ItemDataManager::Get(reward->item_id) : nullptr;
        if (!item || item->ItemType() != kCardFragmentItem) continue;
        // A fragment reward is loaded as the picture of its card, be that a character or a memory
        // card.
        const auto fragment = Data::CardDataManager::GetCardFragmentByItemId(item->ItemId());
        if (!fragment) continue;
        if (const auto chara = fragment->master_charaCard()) preload(chara->card_code);
        if (const auto memory = fragment->master_memoryCard()) preload(memory->card_code);
      }
    }
  }
  for (const auto& entry : entries) {
    const auto master = entry->master_mission();
    if (!master) continue;
    for (const std::string& path : PicturesOf(*master)) {
      ++*pending;
      // A picture that fails is reported all the same: the screen waits on every load.
      GeneralImageManager::Load(path, {kNoOwner, [pending](Ref<Texture>) { --*pending; }},
                                GeneralImageManager::LoadType::LoadOrDownload, "", true);
    }
  }
  while (self && *pending > 0) co_await NextFrame();
  while (self && screen && !screen->isLoadedItem()) co_await NextFrame();
  // Left out once the board is destroyed, as `action` reaches back into it.
  if (self) action();
}

void MissionUI::Reload() {
  for (const auto& screen : missionListUIs) {
    if (screen) screen->CreateView();
  }
  // A copy is walked, because DestroyTab replaces tabUIs. A tab goes when the data no longer holds
  // a mission list for it; the time-limited tab is not judged by that.
  for (const auto& widget : std::vector<Ref<MissionTabUI>>(tabUIs)) {
    if (!widget || widget->IsLimitedTime() || !widget->tabData()) continue;
    const int tabId = widget->tabData()->id;
    if (!missionData->GetMissionList(tabId, 0)) DestroyTab(tabId);
  }
}

// Removes the tab and opens the first one left, whichever was shown before. An id that is not
// found removes nothing, but the first tab is opened all the same.
void MissionUI::DestroyTab(int tabId) {
  std::vector<Ref<MissionTabUI>> kept = tabUIs;
  const auto at = std::ranges::find_if(kept, [&](const Ref<MissionTabUI>& widget) {
    return widget && widget->tabData() && widget->tabData()->id == tabId;
  });
  if (at != kept.end()) {
    Destroy((*at)->gameObject());
    kept.erase(at);
  }
  if (!kept.empty() && kept.front()) {
    kept.front()->SetIsOn(true);
    if (kept.front()->tabData()) MissionListView(kept.front()->tabData()->id, nullptr);
  }
  tabUIs = std::move(kept);
}

// Reopens the shown tab if its data is being updated, so that it waits for the new data and is
// filled afresh. The search stops at the first such screen, since MissionListView hides them all
// and starts a single load.
void MissionUI::Resume() {
  for (const auto& screen : missionListUIs) {
    if (!screen || !screen->gameObject()->activeSelf()) continue;
    const auto entry = TabEntry(screen->tab_id());
    if (entry && entry->IsNowUpdating) {
      MissionListView(screen->tab_id(), nullptr);
      return;
    }
  }
}

void MissionUI::ReloadEventType(int eventType) {
  for (const auto& screen : missionListUIs) {
    if (!screen || screen->tab_id() == 0 || !screen->missionDataList()) continue;
    if (screen->missionDataList()->master_mission()->event_mission_type == eventType)
      screen->CreateView();
  }
}

// Answers 0 when none of the mission screens is up, as on the time-limited tab, whose screen is
// not looked at here.
int MissionUI::GetNowMissionId() const {
  for (const auto& screen : missionListUIs) {
    if (screen && screen->gameObject()->activeSelf()) return screen->getMissionId();
  }
  return 0;
}

// A call during a run is dropped without loss: the run counts in one go after its only wait, and
// so sees what changed until then.
void MissionUI::TabBadge() {
  if (coTabBadge.IsRunning()) return;
  coTabBadge = StartCoroutine(TabBadgeProc());
}

Step MissionUI::TabBadgeProc() {
  const Ref<MissionUI> self = this;
  if (tabUIs.empty()) co_return;
  for (const auto& widget : tabUIs) widget->TabBadge(0);
  // The badges count the held missions, which arrive with the list.
  while (self && !missionData->BaseMission()) co_await NextFrame();
  if (!self) co_return;
  for (const auto& widget : tabUIs) {
    if (!widget || !widget->tabData()) continue;
    if (widget->IsLimitedTime()) {
      const auto& base = missionData->BaseMission();
      widget->TabBadge(base && base->time_limit_able == 1 ? 1 : 0);
      continue;
    }
    int count = 0;
    for (const auto& data : missionData->GetOrder(*widget->tabData(), 0, true)) {
      // The achieved status alone is not enough, the progress must reach the need as well: for a
      // need of 10, a progress of 10 counts and 9 does not.
      if (data->mission()->mission_status == kAchieved &&
          static_cast<int64_t>(data->mission()->progress_value) >=
              data->master_mission()->need_value)
        ++count;
    }
    widget->TabBadge(count);
  }
}

// The board's canvas carries its tap receiver.
void MissionUI::BlockTap(bool isStop) {
  if (canvasSelf) canvasSelf->raycasterEnabled = !isStop;
}

void MissionUI::ScrollCheck() {
  if (!scroll) return;
  const float position = scroll->verticalNormalizedPosition();
  // A rough answer from the scroll position, 1 being the top and 0 the bottom. It stands only when
  // the end tabs cannot be measured.
  bool up = position < 1;
  bool down = position > 0;
  if (!tabUIs.empty() && tabUIs.front() && tabUIs.back()) {
    const auto view = scroll->viewRect()->GetWorldCorners();
    const auto first = tabUIs.front()->rect();
    const auto last = tabUIs.back()->rect();
    if (first && last) {
      const auto top = first->GetWorldCorners();
      const auto bottom = last->GetWorldCorners();
      // Corners: lower left, upper left, upper right, lower right.
      const float firstMark = top[0].y + (top[1].y - top[0].y) * kArrowShare;
      // The first tab's mark lies a quarter up from its lower edge, the last tab's a quarter down
      // from its upper edge. For a tab from y 0 to 100 these are 25 and 75, so an arrow shows once
      // less than a quarter of its tab is left in view.
      const float lastMark = bottom[1].y - (bottom[1].y - bottom[0].y) * kArrowShare;
      // The strip may reach below the safe area, so the higher of the two lower edges counts as
      // the end of the view.
      float lowerBound = view[0].y;
      if (const auto area = SafeArea())
        lowerBound = std::max(lowerBound, area->transform()->GetWorldCorners()[0].y);
      up = firstMark > view[1].y;
      down = lastMark < lowerBound;
    }
  }
  const auto viewport = scroll->viewRect()->GetWorldCorners();
  const float viewHeight = viewport[1].y - viewport[0].y;
  float contentHeight = 0;
  if (toggleRect) {
    const auto corners = toggleRect->GetWorldCorners();
    contentHeight = corners[1].y - corners[0].y;
  }
  // Arrows need a strip taller than its view. Without toggleRect the height stays 0 and both are
  // hidden.
  SetActive(arrowTop, up && viewHeight < contentHeight);
  SetActive(arrowBottom, down && viewHeight < contentHeight);
}

// Runs only while the mission tutorial stands at step 0, and moves it to 1 after the modal, so the
// next opening skips it. Notice toasts are held back while the modal is up.
Step MissionUI::MissionTutorial() {
  using Tutorial::TutorialManager;
  if (!TutorialManager::IsTutorial(Network::TutorialType::Mission, Tutorial::TutorialStep(0)))
    co_return;
  const Ref<MissionUI> self = this;
  NoticeWidManager::SetEnableNoticeToast(false);
  co_await NextFrame();
  co_await TutorialManager::OpenModal(Network::TutorialType::Mission, Tutorial::TutorialStep(0),
                                      nullptr, false, false);
  TutorialManager::SetTutorialStep(Network::TutorialType::Mission, Tutorial::TutorialStep(1), true);
  NoticeWidManager::SetEnableNoticeToast(true);
}

}  // namespace TAVRO::SceneMission
