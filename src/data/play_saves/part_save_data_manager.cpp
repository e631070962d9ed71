/*
 * Keeps one save record in a global store and replaces it as a whole. Each Set builds a new
 * record, so a pointer taken from Get earlier still shows the old save.
 */
#include "data/play_saves/part_save_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

struct PartSaveStore {
  Shared<Response::PartSave> partSave = MakeShared<Response::PartSave>();
};

}  // namespace

void PartSaveDataManager::Set(const Response::PartSave& partSaveData) {
  Global<PartSaveStore>().partSave = MakeShared<Response::PartSave>(partSaveData);
}

void PartSaveDataManager::Set(std::nullptr_t) { Global<PartSaveStore>().partSave = nullptr; }

Shared<Response::PartSave> PartSaveDataManager::Get() { return Global<PartSaveStore>().partSave; }

}  // namespace TAVRO::Data
