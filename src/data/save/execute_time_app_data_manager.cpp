#include "data/save/execute_time_app_data_manager.h"

#include "core/save/json_utility.h"
#include "data/save/save_data.h"
#include "data/store_support.h"
#include "net/api/user.h"

namespace TAVRO::Data {

namespace {

/// A time of day as one number, 4:05 as 405.
int HourMinute(int hour, int minute) { return hour * 100 + minute; }

/// The time of day at which the game day begins.
int DayBorder() {
  const auto login = ResponseCache::Get<Api::UserLogin>();
  const auto border = login ? login->border_time : nullptr;
  return border ? HourMinute(border->border_h, border->border_m) : 0;
}

}  // namespace

// Year, month and day count one after another, not as one date: a last run dated after this one,
// as after the clock was set back, is a day before it when its day of the month is.
bool ExecuteTimeAppDataManager::ExecuteTimeData::UpdateExecuteTime() {
  const DateTime previous = std::exchange(executeTime, GameTimer::Now()).ToLocalTime();
  if (totalExecuteCount++ == 0) return true;
  const DateTime now = executeTime.ToLocalTime();
  const bool isPastBorder = HourMinute(now.Hour(), now.Minute()) >= DayBorder();
  if (previous.Year() < now.Year() || previous.Month() < now.Month()) return isPastBorder;
  return isPastBorder && previous.Day() < now.Day();
}

void ExecuteTimeAppDataManager::ExecuteTimeData::OnBeforeSerialize() {
  savedDateString = executeTime.ToLocalTime().ToString();
}

void ExecuteTimeAppDataManager::ExecuteTimeData::OnAfterDeserialize() {
  executeTime = Response::ParseServerDate(std::exchange(savedDateString, ""));
}

bool ExecuteTimeAppDataManager::UpdateExecuteAppTime(int sceneID, bool autoSave) {
  const bool isFirstOfDay = datas[sceneID].UpdateExecuteTime();
  if (autoSave) SaveData::Instance().Save();
  return isFirstOfDay;
}

void ExecuteTimeAppDataManager::OnBeforeSerialize() {
  Json::Utility::DictionaryToList(datas, appSceneIDs, exeTimeDatas);
}

void ExecuteTimeAppDataManager::OnAfterDeserialize() {
  datas = Json::Utility::ListToDictionary<decltype(datas)>(appSceneIDs, exeTimeDatas);
  appSceneIDs.clear();
  exeTimeDatas.clear();
}

}  // namespace TAVRO::Data
