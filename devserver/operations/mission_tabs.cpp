// The tabs of the mission board: when each last changed, and whether the player has looked at it
// since. A daily tab changes as its orders start again; another, as its newest mission came.
#include "devserver/api/operation.h"
#include "devserver/operations/mission_progress.h"
#include "net/api/mission.h"

namespace devserver {
namespace {

/// When the player last looked at each tab.
struct MissionTabViews {
  static constexpr std::string_view kDocument = "mission_tab_views";
  struct View {
    int mission_tab_id = 0;
    std::string viewed;
    FIELDS(View, mission_tab_id, viewed)
  };
  std::vector<View> views;
  FIELDS(MissionTabViews, views)

  const View* Of(int tabId) const {
    const auto at = std::ranges::find(views, tabId, &View::mission_tab_id);
    return at != views.end() ? &*at : nullptr;
  }
};

/// The last change of the tab that the player can see by now; none for a tab that never changes.
std::optional<DateTime> TabUpdatedAt(Call& call, const MasterMissionTab& tab) {
  if (IsDaily(tab)) return StartOfGameDay(call.now);
  std::optional<DateTime> newest;
  for (const auto& mission : tab.mission) {
    const auto opened = MissionOpenedAt(call, mission->mission_id);
    if (opened && *opened <= call.now && (!newest || *opened > *newest)) newest = opened;
  }
  return newest;
}

void FillMissionTab(Call& call, Response::MissionTab& record) {
  const auto& views = call.Get<MissionTabViews>();
  for (const auto& tab : call.master().master_mission.tab) {
    auto entry = MakeShared<Response::MissionTab::List>({.mission_tab_id = tab->id});
    if (const auto updated = TabUpdatedAt(call, *tab)) {
      entry->update_datetime = updated->ToString();
      const auto* view = views.Of(tab->id);
      entry->is_new = !view || ReadTime(view->viewed) < *updated ? 1 : 0;
    }
    record.list.Add(std::move(entry));
  }
}
REGISTER(RecordSource, Supply<FillMissionTab>())

void ViewMission(CallOf<Api::InfoViewMission>& call) {
  const int tabId = call.body.mission_tab_id;
  Require(call.master().master_mission.tab.Find(
              [&](const auto& tab) { return tab->id == tabId; }) != nullptr,
          "no such tab");
  auto& views = call.Get<MissionTabViews>().views;
  std::erase_if(views, [&](const auto& view) { return view.mission_tab_id == tabId; });
  views.push_back({tabId, call.now.ToString()});
}
REGISTER(Operation, Serve<ViewMission>())

}  // namespace
}  // namespace devserver
