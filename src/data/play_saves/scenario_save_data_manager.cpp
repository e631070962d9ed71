/*
 * Stores scenario saves by id and looks them up by scenario code. The four check point getters
 * share one path: find the save of the scenario, pick one of its arrays through a member pointer,
 * then search that array for the check point code. The store is emptied on restart.
 */
#include "data/play_saves/scenario_save_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

using Save = ScenarioSaveDataManager::Save;

KeyedList<Save>& ScenarioSaves() { return Global<KeyedList<Save>>(); }

// The member pointer chooses the array and also fixes the entry type, so one search serves
// selections, points, photos and movies. The save is not tested for null here; that case is left
// to FieldOf.
template <class Entry>
Shared<Entry> AtCheckPoint(std::string_view scenarioCode, Array<Shared<Entry>> Save::* entries,
                           std::string_view checkPoint) {
  const auto save = ScenarioSaveDataManager::GetByScenarioCode(scenarioCode);
  return FindFirst(FieldOf(save, entries), &Entry::code, checkPoint);
}

}  // namespace

RESET_ON_RESTART(ScenarioSaveData, ScenarioSaveDataManager::Clear)

void ScenarioSaveDataManager::Set(const Response::ScenarioSave& scenarioSave) {
  ScenarioSaves().PutAll(scenarioSave.list, &Save::id);
}

void ScenarioSaveDataManager::Clear() { ScenarioSaves().Clear(); }

Shared<Save> ScenarioSaveDataManager::GetByScenarioCode(std::string_view scenarioCode) {
  // The list is keyed by id, so a search by code walks the entries and returns the first match.
  return FindFirst(ScenarioSaves(), &Save::code, scenarioCode);
}

Shared<Save::Select> ScenarioSaveDataManager::GetSelect(std::string_view scenarioCode,
                                                        std::string_view checkPoint) {
  return AtCheckPoint(scenarioCode, &Save::select, checkPoint);
}

Shared<Save::LpPoint> ScenarioSaveDataManager::GetLpPoint(std::string_view scenarioCode,
                                                          std::string_view checkPoint) {
  return AtCheckPoint(scenarioCode, &Save::lp_point, checkPoint);
}

Shared<Save::Photo> ScenarioSaveDataManager::GetPhoto(std::string_view scenarioCode,
                                                      std::string_view checkPoint) {
  return AtCheckPoint(scenarioCode, &Save::photo, checkPoint);
}

Shared<Save::Movie> ScenarioSaveDataManager::GetMovie(std::string_view scenarioCode,
                                                      std::string_view checkPoint) {
  return AtCheckPoint(scenarioCode, &Save::movie, checkPoint);
}

}  // namespace TAVRO::Data
