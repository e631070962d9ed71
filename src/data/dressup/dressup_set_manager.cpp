/*
 * Holds which costume, music, picture and still each character has set, and which character is on
 * the home. An entry stores item ids only; its Master methods turn them into master rows, which it
 * caches, and the code strings are read from those rows. Refresh drops the cached rows, and
 * SetData calls it before taking in new ids. Costumes alone have a fallback, to the character's
 * default one.
 */
#include "data/dressup/dressup_set_manager.h"

#include <charconv>
#include <optional>

#include "data/store_support.h"
#include "net/enums/card.h"
#include "net/records/row_search.h"

namespace TAVRO::Data {

namespace {

struct DressupSetStore {
  KeyedList<DressupSetData> collectionList;
  int homeSettingCharaID = -1;
};

DressupSetStore& DressupSets() { return Global<DressupSetStore>(); }

using Master = DressupSetData::Master;

bool IsCostumeOf(const Master& item, int charaId) {
  // An empty character list means that the costume suits everyone; otherwise the character must be
  // named in it.
  return Response::Holds(item.collection_type, Network::CollectionType::Costume) &&
         (item.characters.empty() ||
          Response::HasRow(item.characters,
                           [&](const Master::Characters& row) { return row.chara_id == charaId; }));
}

/// What everyone starts in: the character's first costume in the master data.
Shared<Master> DefaultCostume(int charaId) {
  return Response::FindRow(CurrentMaster().master_collection.list,
                           [&](const Master& item) { return IsCostumeOf(item, charaId); });
}

}  // namespace

RESET_ON_RESTART(DressupSet, DressupSetManager::Reset)

Shared<DressupSetData::Master> DressupSetData::MasterCostume() const {
  return masterCostume.Get([&] {
    // A costume the master data do not have would leave the character out of every scene that
    // dresses him while his lines go on: he wears his default one instead.
    auto chosen = CurrentMaster().GetCollection(CostumeID());
    // It is not enough that the id exists: it must also be a costume, and one this character may
    // wear. If character 1 has a costume set whose master row names only character 2, he gets his
    // default one. The result can still be null when the master data hold no costume for him.
    return chosen && IsCostumeOf(*chosen, CharacterID()) ? chosen : DefaultCostume(CharacterID());
  });
}

Shared<DressupSetData::Master> DressupSetData::MasterBgm() const {
  return masterBgm.Get([&] { return CurrentMaster().GetCollection(BgmID()); });
}

Shared<DressupSetData::Master> DressupSetData::MasterImage() const {
  return masterImage.Get([&] { return CurrentMaster().GetCollection(ImageID()); });
}

void DressupSetManager::SetData(const Response::CollectionSet& set) {
  // Only a null list is ignored; an empty one still refreshes the entries already held.
  if (set.list.IsNull()) return;
  // The cached master rows were looked up with the old ids, so entries already held drop them as
  // new ids come in.
  Refresh();
  DressupSets().collectionList.UpsertAll(set.list, &Response::CollectionSet::List::id);
}

void DressupSetManager::Refresh() {
  for (const auto& entry : DressupSets().collectionList) entry->Refresh();
}

// This also puts the home character back to -1.
void DressupSetManager::Reset() { DressupSets() = {}; }

Shared<DressupSetData> DressupSetManager::GetData(int charaId) {
  return DressupSets().collectionList.Find(charaId);
}

int DressupSetManager::HomeSettingCharaID() { return DressupSets().homeSettingCharaID; }
void DressupSetManager::SetHomeSettingCharaID(int charaId) {
  DressupSets().homeSettingCharaID = charaId;
}

std::string DressupSetManager::GetBgmPathByHomeChara() {
  // Without an entry for the home character the result is empty text, the same as for an entry
  // without music.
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
    // Success alone is not enough, because from_chars stops quietly at the first character that is
    // no digit. "12a" would read as 12 if the end were not compared as well.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
  };
  // The whole code is checked before it is split, so a half-valid one gives no half result:
  // "001x002" would otherwise yield character 1 with costume 0.
  if (code.size() != kCodeLength || !parse(code)) return {};
  // "0120034" splits into "012" and "0034", giving character 12 and costume type 34.
  return {parse(code.substr(0, kCharacterDigits)).value_or(0),
          parse(code.substr(kCharacterDigits)).value_or(0)};
}

}  // namespace TAVRO::Data
