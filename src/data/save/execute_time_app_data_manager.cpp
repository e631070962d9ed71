#include "data/save/execute_time_app_data_manager.h"

#include "core/save/json_utility.h"
#include "data/save/save_data.h"
#include "data/store_support.h"
#include "net/api/user.h"

namespace TAVRO::Data {

namespace {

/// The time of day at which the game day begins.
TimeSpan DayBorder() {
  const auto login = ResponseCache::Get<Api::UserLogin>();
  const auto border = login ? login->border_time : nullptr;
  if (!border) return {};
  return TimeSpan::FromHours(border->border_h) + TimeSpan::FromMinutes(border->border_m);
}

}  // namespace

bool ExecuteTimeAppDataManager::ExecuteTimeData::UpdateExecuteTime() {
  const DateTime previous = std::exchange(executeTime, GameTimer::Now()).ToLocalTime();
  if (totalExecuteCount++ == 0) return true;
  const DateTime now = executeTime.ToLocalTime();
  return previous.Date() < now.Date() && now.TimeOfDay() >= DayBorder();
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
