/*
 * Builds and runs the column of gacha tabs, with re-runs kept apart in a folder. The controller
 * clones a tab per listed gacha, sets it up and then switches one toggle on; that toggle's change
 * starts the tab's animation, updates the page and reports the tab's index back through
 * `SelectTabEvent`. Column and folder share one selection, so choosing in either switches the
 * other off. Scrolling is set up last, once the column has a height, and from then on drives the
 * arrows that hint at tabs out of view.
 */
#include "gacha/top/tab_menu_view_controller.h"

#include "content/sound/se_player.h"
#include "data/events/event_data_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/home/app_icon_paths.h"
#include "data/home/event_icon_manager.h"
#include "data/service/server_setting_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/layout/layout_controller.h"
#include "gacha/animation/gacha_animation.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/top/gacha_tab_folder.h"
#include "gacha/top/gacha_top.h"
#include "home/entry.h"
#include "net/records/server_date.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Gacha::UI {
namespace {

using Network::Response::Holds;

using Network::GachaType;

constexpr std::string_view kBirthdayTab = "Gacha/Gacha_Tab/Gacha_Tab_Birthday";

// Both conditions are needed: the id must match and the birthday event must have an id of 0 or
// more.
bool IsBirthdayGacha(int gachaId) {
  return Data::UserBirthdayEventDataManager::GachaID() == gachaId &&
         Data::UserBirthdayEventDataManager::EventID() >= 0;
}

// Gives the free draws left in a mode, or 0 when its master row cannot be found, so that no badge
// is shown for it. In a ten-draw mode the count is divided by ten first: with a `max_count` of 3
// and a `count` of 20, 3 - 20 / 10 leaves 1.
int CountFreeLeft(const Network::Response::Gacha::List::TypeGacha::Mode& mode,
                  const Shared<Network::Response::MasterGacha::List>& master) {
  const auto masterMode = master ? master->GetMode(mode.id) : nullptr;
  if (!masterMode) return 0;
  const bool ten = Holds(masterMode->mode_type, Network::GachaModeType::TenCount);
  return masterMode->max_count - (ten ? mode.count / 10 : mode.count);
}

// An empty result means the type has no fixed picture, and `LoadTabImage` then leaves the image as
// it is. Event gachas are handled before this is asked.
std::string_view TabPicture(GachaType type) {
  switch (type) {
    case GachaType::Tutorial:
    case GachaType::NormalChara:
      return "Gacha/Gacha_Tab/Gacha_Tab_01";
    case GachaType::NomalMemory:
      return "Gacha/Gacha_Tab/Gacha_Tab_02";
    case GachaType::NomalFree:
      return "Gacha/Gacha_Tab/Gacha_Tab_03";
    default:
      return {};
  }
}

}  // namespace

COMPONENT(GachaTab)

void GachaTab::Init(const Shared<Data::GachaData>& data, int index) {
  gachaId = data->GachaId();
  tabIndex = index;
  // Reset first, since none of the sources below may know the gacha. The birthday event wins over
  // the event data, and the event icon is asked only when neither gives an id.
  eventId = -1;
  const auto event = Data::EventDataManager::GetByGachaID(gachaId);
  if (IsBirthdayGacha(gachaId)) {
    eventId = Data::UserBirthdayEventDataManager::EventID();
  } else if (event && event->EventId() >= 0) {
    eventId = event->EventId();
  } else if (const auto icon = Data::EventIconManager::GetIconDataByGachaID(gachaId)) {
    eventId = icon->EventID();
  }
  if (const auto master = data->MasterData()) {
    // Must follow the choice of `eventId`, which the picture of an event gacha depends on.
    LoadTabImage(static_cast<GachaType>(master->gacha_type));
    SetText(tabName, master->gacha_name);
    SetToggleListener(toggle, {this, &GachaTab::OnValueChange});
  }
  const bool free = data->Data->IsFreeContains();
  SetActive(badgeObj, free);
  SetActive(countFreeBadgeObj, false);
  if (!free) return;
  // Stops at the first count-free mode that still has a draw to offer. Without the break, a later
  // mode that is used up would hide the badge again.
  for (const auto& mode : Data::NonNullRows(data->Data->mode)) {
    if (!mode->IsCountFree()) continue;
    const bool shown = mode->IsCountFreeValid() && CountFreeLeft(*mode, data->MasterData()) > 0 &&
                       mode->IsCountFreeRelease(false);
    SetActive(countFreeBadgeObj, shown);
    SetText(countFreeBadgeObjText, Localize::LocalizeManager::Get("HOME_COUNTGACHA_BADGE"));
    if (shown) break;
  }
}

void GachaTab::LoadTabImage(GachaType gachaType) {
  if (gachaType == GachaType::Event) {
    LoadEventTabImage();
    return;
  }
  const std::string_view path = TabPicture(gachaType);
  if (path.empty()) return;
  if (const auto texture = Resources::Load<Sprite>(path)) SetSprite(image, texture);
}

// The birthday's own picture, else the icon of the gacha's event, else the events' common icon.
void GachaTab::LoadEventTabImage() {
  if (IsBirthdayGacha(gachaId)) {
    if (const auto sprite = Resources::Load<Sprite>(kBirthdayTab)) SetSprite(image, sprite);
  } else if (eventId >= 0) {
    if (image) Home::SetEventIconTexture(image, eventId);
  } else {
    if (image) Home::SetAppIconTexture(image, Home::AppIconPaths::TexType::TEX_EVENT);
  }
}

// Reacts to real changes only: a call that repeats the state kept in `isOnOld` is dropped, so
// animation, sound and selection event do not run twice.
void GachaTab::OnValueChange(bool value) {
  if (value == isOnOld) return;
  if (value) {
    GachaCoroutineManager::StartCoroutineByInstance(PlayIn());
    Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
    if (SelectTabEvent) SelectTabEvent(tabIndex);
    if (eventId > 0) Util::Ad::Event::Manager::Event_OpenGacha(eventId);
  } else {
    GachaCoroutineManager::StartCoroutineByInstance(PlayOut());
  }
  // Read back from the toggle rather than taken from `value`, so that the next comparison is made
  // with the state the toggle really holds.
  isOnOld = toggle->isOn();
  // The request for a direct page change lasts for one change only; later taps turn the book's
  // page again.
  isNotBookAnimation = false;
}

Step GachaTab::PlayIn() {
  // Copied before the first wait, because `OnValueChange` clears the flag right after starting
  // this coroutine and the animation may take several frames.
  const bool direct = isNotBookAnimation;
  const int shownId = gachaId;
  if (animInOut) co_await animInOut->In();
  // The page changes only after the tab's own animation has ended: directly when asked for,
  // otherwise by turning the book's page.
  if (direct && shownId != -1) {
    GachaTop::Call_GahaViewUpdate(Data::GachaDataManager::Get(shownId, false), false);
  } else {
    Animation::BookAnimation::Call_PageNext(shownId, nullptr, false);
  }
}

Step GachaTab::PlayOut() {
  if (animInOut) co_await animInOut->Out();
}

void GachaTab::ResetAnimations() {
  if (animInOut) animInOut->ResetAnimations();
}

void GachaTab::OnDestroy() {
  SelectTabEvent = nullptr;
  UIBase::OnDestroy();
}

}  // namespace TAVRO::Gacha::UI

namespace TAVRO::Gacha {

using UI::GachaTab;

namespace {

// Holds the callback behind the static `Call_SetLayoutGroupActive`. It is set in `Awake` and
// emptied in `OnDestroy`, and a call in between times finds it empty and does nothing.
Action<bool>& SetLayoutGroupActiveFunc() {
  static Action<bool> func;
  return func;
}

struct VerticalSpan {
  float yMin = 0;
  float yMax = 0;
};

// Takes corner 0 as the lower edge and corner 1 as the upper, in world space, so that spans of
// items under different parents can be compared.
VerticalSpan WorldSpan(const Transform& transform) {
  const auto corners = transform.GetWorldCorners();
  return {corners[0].y, corners[1].y};
}

/// Re-runs are listed from the day the server opens them.
bool RevivalsReleased() {
  const auto release =
      Data::ServerSettingManager::GetDateTime(Network::ServerSettingType::RevivalRelease);
  // With no date set, re-runs stay unlisted. The comparison uses the server's time, so the
  // device's clock has no say.
  return release && *release <= Network::Response::ServerNow();
}

}  // namespace

COMPONENT(TabMenuViewController)

void TabMenuViewController::Call_SetLayoutGroupActive(bool enable) {
  if (const auto func = SetLayoutGroupActiveFunc()) func(enable);
}

void TabMenuViewController::Awake() {
  UIBase::Awake();
  SetLayoutGroupActiveFunc() = {this, &TabMenuViewController::SetLayoutGroupActive};
}

void TabMenuViewController::OnDestroy() {
  SetLayoutGroupActiveFunc() = nullptr;
  UIBase::OnDestroy();
}

void TabMenuViewController::SetLayoutGroupActive(bool enable) {
  if (layoutGroup) layoutGroup->SetEnabled(enable);
}

void TabMenuViewController::Clear() {
  // The list is emptied before the first tab is destroyed, so nothing reached from here can find a
  // tab that is going away in `tabList`.
  for (const Ref<GachaTab>& tab : std::exchange(tabList, {})) {
    if (tab) Destroy(tab->gameObject());
  }
  tabFolder->Cleanup();
  tabFolder->gameObject()->SetActive(false);
}

void TabMenuViewController::Init(const Data::Rows<Data::GachaData>& gachaData, int gachaId) {
  Clear();
  SetActive(toggleTabCloneObj, false);
  // Rows without master data are dropped here, which is what lets the sort below read `sort_no`
  // unchecked.
  auto listed = Data::FilterRows(gachaData, [](const auto& gacha) { return gacha.MasterData(); });
  Data::SortBy(listed, [](const auto& gacha) { return gacha.MasterData()->sort_no; });
  Data::Rows<Data::GachaData> revivals;
  const bool released = RevivalsReleased();
  for (const auto& gacha : listed) {
    if (gacha->Data->IsRevival()) {
      // Before the release date a re-run is left out altogether; it does not fall back to a tab in
      // the column.
      if (released) revivals.push_back(gacha);
      continue;
    }
    const Ref<GachaTab> tab =
        Instantiate(toggleTabCloneObj, toggleTabCloneObj->transform()->parent());
    tab->gameObject()->name = std::to_string(gacha->GachaId());
    tab->Toggle()->SetGroup(toggleGroup);
    // The size before the push is the tab's own position, so `TabIndex` matches its place in
    // `tabList`: the third tab gets 2. Skipped re-runs leave no gaps.
    tab->Init(gacha, static_cast<int>(tabList.size()));
    tab->SelectTabEvent = {this, &TabMenuViewController::SelectTab};
    tab->gameObject()->SetActive(true);
    tabList.push_back(tab);
  }
  InitFolder(revivals);
  initnow = true;
  const int index = GetTabIndex(gachaId);
  int folderIndex = -1;
  // A gacha in the column is selected and scrolled to, one in the folder is left to the folder to
  // open and select, and one found in neither falls back to the first tab.
  if (index >= 0) {
    selectTabIndex = index;
    Select(index, false);
    StartCoroutine(SetDefaultScroll(index));
  } else if (tabFolder->TryGetTabIndex(gachaId, folderIndex)) {
    selectTabIndex = folderIndex;
    tabFolder->SelectWaitOpen(folderIndex, false);
  } else {
    Select(0, false);
  }
}

void TabMenuViewController::InitFolder(const Data::Rows<Data::GachaData>& revivals) {
  // The folder then stays hidden, as `Clear` left it.
  if (revivals.empty()) return;
  tabFolder->Init(revivals, {this, &TabMenuViewController::OpenRevivalTabEvent},
                  {this, &TabMenuViewController::SelectRevivalTabEvent});
  tabFolder->transform()->SetAsLastSibling();
  tabFolder->gameObject()->SetActive(true);
}

void TabMenuViewController::OpenRevivalTabEvent() {
  if (!tabFolder->AnyToggleOn()) tabFolder->Select(0, true);
  AllOff();
}

void TabMenuViewController::SelectRevivalTabEvent() { AllOff(); }

int TabMenuViewController::GetTabIndex(int gachaId) const {
  if (tabList.empty() || gachaId < 1) return 0;
  for (const Ref<GachaTab>& tab : tabList) {
    if (tab->GachaId() == gachaId) return tab->TabIndex();
  }
  return -1;
}

void TabMenuViewController::Select(int index, bool isPageAnimation) {
  for (int i = 0; i < static_cast<int>(tabList.size()); ++i) {
    const Ref<GachaTab>& tab = tabList[i];
    if (!tab || !tab->Toggle()) continue;
    if (i == index) {
      // Set before the toggle goes on, because the change handler that `SetIsOn` sets off passes
      // the flag on to `PlayIn`.
      tab->IsNotBookAnimation(!isPageAnimation);
      tab->Toggle()->SetIsOn(true);
    } else {
      tab->Toggle()->SetIsOn(false);
    }
  }
}

// Runs when a tab of the column goes on. The group is made to insist on a chosen tab again, and
// the folder gives up its own choice.
void TabMenuViewController::SelectTab(int tabIndex) {
  selectTabIndex = tabIndex;
  toggleGroup->allowSwitchOff = false;
  tabFolder->AllOff();
}

void TabMenuViewController::AllOff() {
  // Has to come first: a group that does not allow switching off would keep its last active toggle
  // on.
  toggleGroup->allowSwitchOff = true;
  for (const Ref<GachaTab>& tab : tabList) {
    if (tab && tab->Toggle()) tab->Toggle()->SetIsOn(false);
  }
}

Step TabMenuViewController::SetDefaultScroll(int index) {
  if (!scrollRect) co_return;
  co_await While([this] { return scrollRect->content->rect().height <= 0; });
  // The column's padding gives it a height before its new tabs are laid out: placed then, the
  // position was kept for a column that later grew, and the chosen tab lay wherever that left it.
  LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect->content);
  const int children = scrollRect->content->childCount();
  // Position 1 is the top and 0 the bottom, with the index spread evenly between: index 1 of 5
  // children gives 1 - 1 / 4 = 0.75. Fewer than two children would mean dividing by zero, so they
  // get 0.
  ResetScrollView(children >= 2 ? 1.0f - static_cast<float>(index) / (children - 1) : 0.0f);
}

void TabMenuViewController::ResetScrollView(float position) {
  if (!scrollRect) return;
  initnow = false;
  scrollRect->SetVerticalNormalizedPosition(position);
  // The controller is set up anew on each `Init`; without the removal the listeners would pile up
  // and each scroll would be checked several times.
  scrollRect->onValueChanged.RemoveAllListeners();
  scrollRect->onValueChanged.AddListener({this, [this](Vec2) { ScrollCheck(); }});
  // Judged at once as well: until the player first scrolls, the hints would keep showing what
  // they showed for the column before.
  ScrollCheck();
}

// Needs at least one tab in the column, as the final fallback takes the back of `tabList`.
// `ScrollCheck` calls it only in that case.
Ref<Transform> TabMenuViewController::LastItem() const {
  if (tabFolder->gameObject()->activeSelf()) {
    if (!tabFolder->IsOpen()) return tabFolder->transform();
    if (const Ref<Transform> last = tabFolder->GetLastTabTransform()) return last;
  }
  return tabList.back()->transform();
}

void TabMenuViewController::ScrollCheck() {
  if (!scrollRect) return;
  const bool overflows = scrollRect->content->rect().height > scrollRect->viewRect()->rect().height;
  bool top = false;
  bool bottom = false;
  // With no tabs to measure, the scroll position decides: below 1 there is something above, over 0
  // something below.
  if (tabList.empty()) {
    const float position = scrollRect->verticalNormalizedPosition();
    top = position < 1;
    bottom = position > 0;
  } else {
    // A hint shows once three quarters of the first or the last tab lie beyond the view.
    const VerticalSpan view = WorldSpan(*scrollRect->viewRect());
    const VerticalSpan first = WorldSpan(*tabList.front()->transform());
    const VerticalSpan last = WorldSpan(*LastItem());
    // The weighted mean is the point a quarter of the way up the tab. For a tab from 80 to 120 it
    // is (120 + 240) / 4 = 90, so the top hint shows once the view's upper edge is below 90. The
    // bottom check mirrors this with the point three quarters up.
    top = (first.yMax + 3 * first.yMin) / 4 > view.yMax;
    bottom = (3 * last.yMax + last.yMin) / 4 < view.yMin;
  }
  // A column that fits its view shows no hint, whatever the positions say.
  SetActive(topArrow, overflows && top);
  SetActive(bottomArrow, overflows && bottom);
}

}  // namespace TAVRO::Gacha
