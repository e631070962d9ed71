#pragma once

#include <string>

#include "data/rows.h"
#include "net/enums/home.h"
#include "net/master/master_event.h"
#include "net/records/event.h"

namespace TAVRO::Data {

class EventIconData : public RowView<Response::EventIcon::List> {
 public:
  using RowView::RowView;

  int EventID() const { return FieldOf(Data, &Row::id); }
  int SortNo() const { return FieldOf(Data, &Row::sort_no); }
  /// An EventIconType, or an EventIconManager::ExtendEventIconType.
  int IconType() const { return FieldOf(Data, &Row::type); }
  int TargetID() const { return FieldOf(Data, &Row::target_id); }
  std::string IconUrl() const { return FieldOf(Data, &Row::url); }
  std::string Title() const { return FieldOf(Data, &Row::title); }
  std::string IconPath() const { return FieldOf(Data, &Row::icon); }
  bool IsGroup() const { return !FieldOf(Data, &Row::event_group).empty(); }
  bool IsCompleteMission() const { return FieldOf(Data, &Row::is_mission_complete) != 0; }
  bool IsInPeriod() const { return !Response::HasCome(FieldOf(Data, &Row::close)); }
  Shared<Response::MasterEvent::List> MasterEvent() const;

 private:
  CachedRow<Response::MasterEvent::List> masterEvent;
};

/// The event icons of the home and the launcher. Each record replaces them; a restart keeps them.
class EventIconManager {
 public:
  /// The two icons that the home adds by itself.
  static constexpr int WanderlingEventId = -999;
  static constexpr int RivivalGachaEventId = -1000;
  enum class ExtendEventIconType { Wanderling = 1000, RevivalGacha = 1001 };

  static void Set(const Response::EventIcon& record);
  static bool IsNullOfEmptyDatas();

  static Shared<EventIconData> GetIconData(int event_id);
  static Shared<EventIconData> GetIconData(Network::EventIconType type, int id);
  static Shared<EventIconData> GetIconDataByGachaID(int gacha_id);
  /// These two leave out the icons that have closed.
  static Rows<EventIconData> GetIconDatas(Network::EventIconType type);
  /// By sort number; those without one come last.
  static Rows<EventIconData> GetSortedEventIcons();
};

}  // namespace TAVRO::Data
