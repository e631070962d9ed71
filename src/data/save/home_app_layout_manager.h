#pragma once

#include <string>

#include "data/home/app_create_pos_type.h"
#include "data/rows.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"
#include "net/enums/home.h"

namespace TAVRO::Network::Response {
struct MasterHomeIcon;
}

namespace TAVRO::Data {

class EventIconData;

/// Where the player has put the home screen's icons. Each time the home builds them it calls
/// CheckVersion, RemoveEndedEvent, AddIcons, RemoveWeekQuest and FixIcons, in that order. Saving is
/// up to the caller.
class HomeAppLayoutManager {
 public:
  static constexpr int CurrentVersion = 2;

  NESTED_ENUM(AppPlacementType, List = 0, Dock = 1)

  /// One slot. An icon on screen shares its slot with the layout.
  struct LayoutData {
    Network::HomeIcon appType{};
    /// The position within its list and page, from 1.
    int layoutNumber = 0;
    /// Empty for an event slot, whose picture comes from the event.
    std::string iconTexPath;
    /// 0 for an event slot that is not assigned yet.
    int eventId = 0;
    int pageNo = 0;
    AppPlacementType placementType = AppPlacementType::List;
    FIELDS(LayoutData, appType, layoutNumber, iconTexPath, eventId, pageNo, placementType)
  };

  HomeAppLayoutManager();

  /// Starts afresh when the stored form is old, the dock is lost or the weekly quest has arrived.
  void CheckVersion();
  void RemoveEndedEvent(const Rows<EventIconData>& icons, const Rows<EventIconData>& rivivalGachas);
  /// Appends a slot for each icon of the master table that has none.
  void AddIcons(const Network::Response::MasterHomeIcon& master);
  /// Hides the weekly quest until its release date.
  void RemoveWeekQuest();
  /// Gives the free event slots to running events, and drops the slots left over.
  void FixIcons(const Rows<EventIconData>& eventIcons, const Rows<EventIconData>& revivalGachas);

  /// Only the app list and the dock can be edited.
  void AddLayout(Home::AppCreatePosType type, Shared<LayoutData> data);
  bool RemoveLayoutData(Home::AppCreatePosType type, Shared<LayoutData> data);
  /// Sorts the app list and the dock by their numbers and closes the gaps.
  void ResetLayoutNumbers();

  const Rows<LayoutData>& LayoutAppList() const { return layoutAppList; }
  const Rows<LayoutData>& LayoutDockAppList() const { return layoutDockAppList; }

  // The left and right pages of the older layout form, which stored files still carry.
  const Rows<LayoutData>& LayoutLefts() const { return layoutLefts; }
  const Rows<LayoutData>& LayoutRights() const { return layoutRights; }
  int MaxRightPageNo() const;
  Rows<LayoutData> GetPageData(int pageNo) const;
  int GetMaxRightLayoutNumber(int page) const;
  void ResetLeftLayoutNumber();
  void ResetRightLayoutNumber();

  void OnAfterDeserialize();

 private:
  Rows<LayoutData>* EditableList(Home::AppCreatePosType type);

  int version = 0;
  Rows<LayoutData> layoutLefts;
  Rows<LayoutData> layoutRights;
  Rows<LayoutData> layoutAppList;
  Rows<LayoutData> layoutDockAppList;
  FIELDS(HomeAppLayoutManager, version, layoutLefts, layoutRights, layoutAppList, layoutDockAppList)
};

}  // namespace TAVRO::Data
