/*
 * Binds an icon to an event row and keeps its name, remaining time and badge up to date. SetEvent
 * stores the row and the id, and UpdateView then refreshes the looks and starts the steps.
 * TimeCountProc writes the label and eventStatus each frame; on an anniversary icon
 * UpdateForAnniversary reads that status to grey and mark it. A step is stopped before it is
 * started again, so that two of a kind never write to the same icon.
 */
#include "home/icons/event_menu_ui.h"

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "data/save/save_data.h"
#include "data/store_support.h"
#include "home/icons/event_time_left.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "net/master/master_tables.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
namespace {

using Data::EventIconManager;
using Localize::LocalizeManager;
using Network::EventStatus;

/// An icon that makes its own row sorts last.
constexpr int kOwnRowSortNo = std::numeric_limits<int>::max();

}  // namespace

// Fills the same record the server would send, so that the title, the type switch and the badge
// need no special path for the home's own icons. Fields not set here keep their defaults.
Shared<Data::EventIconData> EventMenuUI::OwnRow(int id, EventIconManager::ExtendEventIconType type,
                                                std::string_view titleKey, int sortNo) {
  auto row = MakeShared<Network::Response::EventIcon::List>();
  row->id = id;
  row->sort_no = sortNo;
  row->title = LocalizeManager::Get(titleKey);
  row->type = static_cast<int>(type);
  return MakeShared<Data::EventIconData>(row);
}

COMPONENT(EventMenuUI)
MENU_ICON_KIND(Event, EventMenuUI)
MENU_ICON_KIND(Wanderling, EventMenuUI)
MENU_ICON_KIND(Revivalgacha, EventMenuUI)

void EventMenuUI::Awake() {
  MenuIconBase::Awake();
  isAutoUpdatePlayableInfo = true;
}

bool EventMenuUI::ShowsGlow() const { return Data::SaveData::Instance().userData.IsEffect(); }

void EventMenuUI::OnEnable() {
  MenuIconBase::OnEnable();
  // The countdown does not start on an inactive object, so an icon bound while hidden gets its
  // time here, once it is shown.
  UpdateView();
}

void EventMenuUI::SetEvent(int event_id, bool fromAnniversary) {
  // UpdateView below writes to the label and the badge, so the components have to be found first.
  FindAllComponents();
  // Until this is set AppName gives an empty name and does not search for event 0.
  isSettingEvents = true;
  if (event_id == EventIconManager::RivivalGachaEventId) {
    iconData = OwnRow(event_id, EventIconManager::ExtendEventIconType::RevivalGacha,
                      "HOME_APP_REPRODUCTIONGACHA", kOwnRowSortNo);
  } else if (event_id == EventIconManager::WanderlingEventId) {
    iconData = OwnRow(event_id, EventIconManager::ExtendEventIconType::Wanderling,
                      "HOME_APP_WANDERLING", kOwnRowSortNo);
  } else {
    isAnniversary = fromAnniversary;
    iconData = EventIconManager::GetIconData(event_id);
  }
  // Set before UpdateView, which finds the name, the period and the badge by this id.
  eventID = event_id;
  UpdateView();
}

void EventMenuUI::UpdateView() {
  SetAppNameText();
  UpdateLimitTimeText();
  if (isAnniversary && gameObject()->activeInHierarchy()) {
    coAnniversaryUpdate.Stop();
    coAnniversaryUpdate = StartCoroutine(UpdateForAnniversary());
  }
  SetBadgeCount(CalcBadgeCount(eventID));
}

int EventMenuUI::Kind() const { return iconData && iconData->Data ? iconData->IconType() : 0; }

std::string EventMenuUI::AppName() const {
  if (!isSettingEvents) return "";
  // The row's title comes first, then the released event's, then the master table's, so an event
  // without a row still gets a name.
  if (iconData && iconData->Data) return iconData->Title();
  if (const auto event = Data::EventDataManager::GetByEventID(eventID); event && event->Data)
    return event->EventTitle();
  const auto master = Data::CurrentMaster().GetMasterEvent(eventID);
  return master ? master->title : "";
}

void EventMenuUI::UpdateLimitTimeText() {
  if (!limitTimeLabel || !gameObject()->activeInHierarchy()) return;
  timeCountProc.Stop();
  timeCountProc = StartCoroutine(TimeCountProc());
}

Step EventMenuUI::TimeCountProc() {
  const auto period = Home::FindEventPeriod(eventID, isAnniversary);
  // The pill goes away for an offer without a period, where the step then ends and eventStatus
  // keeps its last value.
  if (const auto pill = LimitPill()) pill->SetActive(period.has_value() && !hidden);
  if (!period) co_return;
  while (true) {
    const auto left = Home::DescribeTimeLeft(*period, TAVRO::App::GameTimer::Now());
    SetText(limitTimeLabel, left.text);
    // Stored before the check, so that the anniversary step still sees Close after this one has
    // ended. The closing text stays on the label.
    eventStatus = left.status;
    if (eventStatus == EventStatus::Close) co_return;
    co_await NextFrame();
  }
}

void EventMenuUI::SetActiveReproduce(bool flag) {
  if (!reproduce || Kind() != ToInt(Network::EventIconType::EventTop)) return;
  const auto event = Data::EventDataManager::GetByEventID(eventID);
  if (!event || !event->Data) return;
  const auto status = static_cast<EventStatus>(event->Data->status);
  // For other statuses the sign is left as it is, whichever way `flag` points.
  if (status == EventStatus::RevivalRelease || status == EventStatus::RevivalClose)
    reproduce->SetActive(flag);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
