/*
 * Keeps the weekly quest map and two server times in one process-wide store, which a restart
 * empties. The two Set overloads fill separate fields, so a new map does not change the times, nor
 * new times the map.
 */
#include "data/quests/week_quest_map_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

struct WeekQuestStore {
  Shared<Response::WeekQuestMap> map;
  DateTime nextUpdateTime;
  DateTime receiveTime;
};

WeekQuestStore& WeekQuest() { return Global<WeekQuestStore>(); }

}  // namespace

RESET_ON_RESTART(WeekQuestMapData, WeekQuestMapDataManager::Reset)

void WeekQuestMapDataManager::Set(const Response::WeekQuestMap& data) {
  // Each record becomes a new object, so a caller still holding the earlier map does not see it
  // change.
  WeekQuest().map = MakeShared<Response::WeekQuestMap>(data);
}

void WeekQuestMapDataManager::Set(const Api::ApiResponseBase::ServerTime& serverTime) {
  WeekQuest().nextUpdateTime = Response::ParseServerDate(serverTime.login_base_time);
  WeekQuest().receiveTime = Response::ParseServerDate(serverTime.full_time);
}

void WeekQuestMapDataManager::Reset() { WeekQuest() = {}; }

Shared<Response::WeekQuestMap> WeekQuestMapDataManager::Data() { return WeekQuest().map; }
DateTime WeekQuestMapDataManager::NextUpdateTime() { return WeekQuest().nextUpdateTime; }
DateTime WeekQuestMapDataManager::DataReceiveTime() { return WeekQuest().receiveTime; }

}  // namespace TAVRO::Data
