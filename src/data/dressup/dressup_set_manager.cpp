#include "data/dressup/dressup_set_manager.h"

#include <charconv>
#include <optional>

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
  constexpr size_t kCharacterDigits = 3;
  const auto parse = [](std::string_view digits) -> std::optional<int> {
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
  };
  if (code.size() != kCodeLength || !parse(code)) return {};
  return {parse(code.substr(0, kCharacterDigits)).value_or(0),
          parse(code.substr(kCharacterDigits)).value_or(0)};
}

}  // namespace TAVRO::Data
