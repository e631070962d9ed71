/*
 * Keeps the suggestions in one store reached through Global, which MasterSuggestion::Cache fills
 * by way of Set and the lookups here read. The store's two parts age differently: `datas` only
 * grows, while `mstSuggestion` is replaced by each accepted table. A suggestion's row can
 * therefore come from an earlier table than the period that Timing finds for it.
 */
#include "net/master/master_suggestion_data_manager.h"

#include "core/prelude.h"
#include "net/records/row_search.h"

namespace TAVRO::Data {

using Network::SuggestionSceneType;
using Network::Response::FindRow;
using Network::Response::Holds;
using Network::Response::SelectRows;

namespace {

using KnownSuggestion = MasterSuggestionDataManager::MasterSuggestionData;

struct KnownSuggestions {
  Network::Response::MasterSuggestion mstSuggestion;
  MasterSuggestionDataManager::Datas datas;
};

}  // namespace

Shared<Network::Response::MasterSuggestion::Timing>
MasterSuggestionDataManager::MasterSuggestionData::Timing() const {
  // Null when the latest table lacks this period. Without a row TimingID is -1, and the search is
  // then for -1.
  return FindRow(Global<KnownSuggestions>().mstSuggestion.timing,
                 &MasterSuggestion::Timing::timing_id, TimingID());
}

void MasterSuggestionDataManager::Set(const MasterSuggestion& set) {
  if (set.list.IsNull() || set.timing.IsNull()) return;
  KnownSuggestions& known = Global<KnownSuggestions>();
  // Replaces the whole table, so a period found only in an earlier one is gone from here on.
  known.mstSuggestion = set;
  for (const auto& row : set.list) {
    // Searches the store that this loop is filling, so an id that comes twice in one table is
    // added once. With an empty store, ids 4, 4 and 7 leave two entries.
    if (!row || GetDataFromSuggestionID(row->suggestion_id)) continue;
    known.datas.Add(MakeShared<MasterSuggestionData>({row}));
  }
}

Shared<KnownSuggestion> MasterSuggestionDataManager::GetDataFromSuggestionID(int suggestionID) {
  return FindRow(Global<KnownSuggestions>().datas, [&](const MasterSuggestionData& data) {
    return data.SuggestionID() == suggestionID;
  });
}

Shared<KnownSuggestion> MasterSuggestionDataManager::GetDataFromSuggestionCode(int code) {
  return FindRow(Global<KnownSuggestions>().datas, [&](const MasterSuggestionData& data) {
    // Both tests apply to each entry, so a tutorial entry with this code is passed over and the
    // search goes on to later ones.
    return data.SuggestionCode() == code && !Holds(data.SceneType(), SuggestionSceneType::Tutorial);
  });
}

MasterSuggestionDataManager::Datas MasterSuggestionDataManager::GetDataFromSceneType(
    SuggestionSceneType type) {
  return SelectRows(Global<KnownSuggestions>().datas, [&](const MasterSuggestionData& data) {
    return Holds(data.SceneType(), type);
  });
}

MasterSuggestionDataManager::Datas MasterSuggestionDataManager::GetDataFromSituationType(int type) {
  return SelectRows(Global<KnownSuggestions>().datas,
                    [&](const MasterSuggestionData& data) { return data.SituationType() == type; });
}

}  // namespace TAVRO::Data

void TAVRO::Network::Response::MasterSuggestion::Cache() const {
  Data::MasterSuggestionDataManager::Set(*this);
}
