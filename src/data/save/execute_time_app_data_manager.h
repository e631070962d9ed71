#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/reflect/fields.h"

namespace TAVRO::Data {

/// When each app of the phone last ran. An app shows its splash picture once a game day.
class ExecuteTimeAppDataManager {
 public:
  struct ExecuteTimeData {
    /// Records a run, and says whether it is the first of the game day.
    bool UpdateExecuteTime();
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    engine::DateTime executeTime;
    int totalExecuteCount = 0;
    std::string savedDateString;
    FIELDS(ExecuteTimeData, totalExecuteCount, savedDateString)
  };

  /// Records a run of the app, and says whether it is the first of the game day.
  bool UpdateExecuteAppTime(int sceneID, bool autoSave);

  void OnBeforeSerialize();
  void OnAfterDeserialize();

 private:
  std::map<int, ExecuteTimeData> datas;
  std::vector<int> appSceneIDs;
  std::vector<ExecuteTimeData> exeTimeDatas;
  FIELDS(ExecuteTimeAppDataManager, appSceneIDs, exeTimeDatas)
};

}  // namespace TAVRO::Data
