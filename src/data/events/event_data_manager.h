#pragma once

#include "data/events/event_data.h"
#include "net/records/battle.h"

namespace TAVRO::Data {

/// Every event the server has released to the player. An entry keeps its identity when a new row
/// arrives, and stays when a record leaves it out.
class EventDataManager {
 public:
  static void Set(const Response::ReleaseEvent& record);
  /// Makes every entry forget its master row.
  static void Refresh();
  static void Reset();

  static Rows<EventData> GetNowOpenEvents(bool release_only);
  static Shared<EventData> GetByEventID(int eventId);
  static Shared<EventData> GetByEventCode(const std::string& eventCode);
  static Shared<EventData> GetByQuestCode(const std::string& questCode);
  static Shared<EventData> GetByGachaID(int gachaId);

  // Local echoes.
  static void SetEventRuleView(int eventID, int isView);
  static void SetHantPointInfo(int eventID, int haveCount);
  static void SetHantItemIsGet(int eventID, int page_no, int rewardID, int isGet);
  /// Credits the hunt point items among a battle's rewards to their events.
  static void AddHuntPoint(const Response::BattleResult& result);
};

}  // namespace TAVRO::Data
