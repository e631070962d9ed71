#include "data/dressup/dressup_set_manager.h"

#include <charconv>

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

struct DressupSetStore {
  KeyedList<DressupSetData> collectionList;
  int homeSettingCharaID = -1;
};

DressupSetStore& DressupSets() { return Global<DressupSetStore>(); }

}  // namespace

RESET_ON_RESTART(DressupSet, DressupSetManager::Reset)

Shared<DressupSetData::Master> DressupSetData::MasterCostume() const {
  return masterCostume.Get([&] { return CurrentMaster().GetCollection(CostumeID()); });
}

Shared<DressupSetData::Master> DressupSetData::MasterBgm() const {
  return masterBgm.Get([&] { return CurrentMaster().GetCollection(BgmID()); });
}

Shared<DressupSetData::Master> DressupSetData::MasterImage() const {
  return masterImage.Get([&] { return CurrentMaster().GetCollection(ImageID()); });
}

void DressupSetManager::SetData(const Response::CollectionSet& set) {
  if (set.list.IsNull()) return;
  Refresh();
  DressupSets().collectionList.UpsertAll(set.list, &Response::CollectionSet::List::id);
}

void DressupSetManager::Refresh() {
  for (const auto& entry : DressupSets().collectionList) entry->Refresh();
}

void DressupSetManager::Reset() { DressupSets() = {}; }

Shared<DressupSetData> DressupSetManager::GetData(int charaId) {
  return DressupSets().collectionList.Find(charaId);
}

int DressupSetManager::HomeSettingCharaID() { return DressupSets().homeSettingCharaID; }
void DressupSetManager::SetHomeSettingCharaID(int charaId) {
  DressupSets().homeSettingCharaID = charaId;
}

std::string DressupSetManager::GetBgmPathByHomeChara() {
  const auto entry = GetData(HomeSettingCharaID());
  return entry ? entry->BgmCode() : "";
}

DressupSetManager::CostumePath DressupSetManager::GetCostumePathByCostumeCode(
    std::string_view code) {
  constexpr size_t kCodeLength = 7;
  constexpr int kCostumesPerCharacter = 10'000;
  int number = 0;
  const char* end = code.data() + code.size();
  if (code.size() != kCodeLength || std::from_chars(code.data(), end, number).ptr != end) return {};
  return {number / kCostumesPerCharacter, number % kCostumesPerCharacter};
}

}  // namespace TAVRO::Data
