/*
 * Keeps the last map played in one global record, filled from the map now built or from given
 * values.
 */
#include "quest/ui/map_info.h"

#include "engine/base/global.h"
#include "quest/map/coma_data_manager.h"

namespace TAVRO::SceneQuest::UI {

MapInfo::Memory& MapInfo::State() { return engine::Global<Memory>(); }

void MapInfo::SaveLastPlayMapInfo() {
  using Coma::ComaDataManager;
  // With chapter 5 kept, a call while the chapter is 0 returns here and leaves the 5 in place.
  if (ToInt(ComaDataManager::MapTypeInfo()) < 1 || ComaDataManager::ChapterNum() < 1) return;
  SaveLastPlayMapInfo(ComaDataManager::QuestCode(), ComaDataManager::ChapterNum(),
                      ComaDataManager::MapTypeInfo());
}

void MapInfo::SaveLastPlayMapInfo(std::string questCode, int chapterNum, MapType mapType) {
  Memory& state = State();
  state.lastPlayQuestCode = std::move(questCode);
  state.lastPlayChapterNum = chapterNum;
  state.lastPlayMapType = mapType;
}

}  // namespace TAVRO::SceneQuest::UI
