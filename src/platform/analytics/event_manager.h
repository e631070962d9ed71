// Stands in until the analytics service is built.
#pragma once

#include "core/prelude.h"

namespace TAVRO::Util::Ad::Event {

class Manager {
 public:
  static Step Init() { return {}; }
  static void SetLowMemoryCallback() {}
  static void GetCard(int /*cardId*/) {}
  static void ClearBattle(int /*stageId*/, int /*starAmount*/) {}
  static void Event_GetBoost(int /*eventId*/) {}
  static void CrashlyticsLog(std::string_view) {}
  static void CrashlyticsSetCustomKey(std::string_view, std::string_view) {}
  static void CrashlyticsLogException(const std::exception&) {}
  static void PlayerLevelUP(int /*prevLevel*/, int /*level*/) {}
  static void CharacterBondsLevelUP(int /*characterId*/, int /*prevBonds*/, int /*bonds*/) {}
  static void UseItem(int /*itemId*/, int /*amount*/) {}
  static void Event_LimitedTimeSale(int /*eventId*/) {}
};

}  // namespace TAVRO::Util::Ad::Event
