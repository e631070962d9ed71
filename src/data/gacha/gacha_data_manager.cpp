/*
 * Keeps the gachas on offer in a shared keyed list, finds them by id, type or code, and works out
 * what the free-draw badges show. Each record with a list removes, refreshes and merges entries in
 * that order, then informs the gacha notices. Type and code come from the master row, so a gacha
 * without one cannot be found by them.
 */
#include "data/gacha/gacha_data_manager.h"

#include <algorithm>

#include "data/notices/gacha_notice_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

using Network::GachaType;

KeyedList<GachaData>& Gachas() { return Global<KeyedList<GachaData>>(); }

// Kept apart from the gachas because a received list may be empty, which HasList must tell from no
// list at all.
struct ListState {
  bool received = false;
};

// Serves the three Get overloads. Unless nonDisplay is set, a hidden gacha is ruled out before the
// test runs.
template <class Test>
Shared<GachaData> FindGacha(bool nonDisplay, Test test) {
  return FindFirst(Gachas(), [&](const GachaData& gacha) {
    return (nonDisplay || gacha.IsDisplay()) && test(gacha);
  });
}

int CountFreeGachas(bool withRevivals, bool withEvents) {
  return static_cast<int>(std::ranges::count_if(Gachas(), [&](const auto& gacha) {
    // The master row is checked first because IsOfType is false without one: the negated type
    // tests below would otherwise let a gacha of unknown type be counted.
    return gacha->MasterData() && gacha->Data->is_display != 0 &&
           !gacha->IsOfType(GachaType::Tutorial) &&
           (withEvents || !gacha->IsOfType(GachaType::Event)) &&
           (withRevivals || !gacha->Data->IsRevival()) && gacha->Data->IsFreeContains();
  }));
}

}  // namespace

RESET_ON_RESTART(GachaData, GachaDataManager::Reset)

bool GachaData::IsOfType(GachaType type) const {
  return MasterData() && Holds(MasterData()->gacha_type, type);
}

Shared<Response::MasterGacha::List> GachaData::MasterData() const {
  return masterData.Get([&] { return CurrentMaster().GetGacha(GachaId()); });
}

void GachaDataManager::Set(const Response::Gacha& record) {
  // A null list changes nothing, not even the received flag. An empty one counts as received and
  // removes the old gachas.
  if (record.list.IsNull()) return;
  Global<ListState>().received = true;
  // Entries that the record no longer names go, and the others stay to take their new rows. With
  // 1, 2 and 3 held and 2, 3 and 4 in the record, 1 is removed, 2 and 3 are updated and 4 is
  // added.
  Gachas().RemoveIf([&](const GachaData& gacha) { return !record.Get(gacha.GachaId()); });
  Refresh();
  for (const auto& group : NonNullRows(record.list))
    Gachas().UpsertAll(group->type_gacha, &GachaData::Row::id);
  Notice::GachaNoticeManager::Set(Gachas().All());
}

void GachaDataManager::Refresh() {
  for (const auto& gacha : Gachas()) gacha->Refresh();
}

void GachaDataManager::Reset() {
  Gachas().Clear();
  Global<ListState>().received = false;
}

Shared<GachaData> GachaDataManager::Get(int gachaId, bool nonDisplay) {
  return FindGacha(nonDisplay, [&](const GachaData& gacha) { return gacha.GachaId() == gachaId; });
}

Shared<GachaData> GachaDataManager::Get(GachaType type, bool nonDisplay) {
  return FindGacha(nonDisplay, [&](const GachaData& gacha) { return gacha.IsOfType(type); });
}

Shared<GachaData> GachaDataManager::Get(const std::string& gachaCode, bool nonDisplay) {
  return FindGacha(nonDisplay, [&](const GachaData& gacha) {
    return gacha.MasterData() && gacha.MasterData()->gacha_code == gachaCode;
  });
}

Rows<GachaData> GachaDataManager::GetRevivals() {
  return FilterRows(Gachas(), [](const GachaData& gacha) {
    return gacha.IsDisplay() && gacha.Data->IsRevival();
  });
}

Rows<GachaData> GachaDataManager::GetAll() { return Gachas().All(); }

bool GachaDataManager::HasList() { return Global<ListState>().received; }

int GachaDataManager::GetFreeGachaCount() {
  const auto release =
      ServerSettingManager::GetDateTime(Network::ServerSettingType::RevivalRelease);
  // Without a release date revivals count at once; with one they count from that very moment on.
  return CountFreeGachas(!release || *release <= GameTimer::Now(), true);
}

int GachaDataManager::GetQuestTutorialFreeGachaCount() { return CountFreeGachas(false, false); }

bool GachaDataManager::IsCountFreeRunning() {
  const auto isRunning = [](const auto& mode) {
    return mode && mode->IsCountFreeRelease(false) && mode->IsCountFreeValid();
  };
  for (const auto& gacha : Gachas()) {
    // Neither the display flag nor the master row is consulted here, unlike in the free gacha
    // counts.
    if (gacha->Data && std::ranges::any_of(gacha->Data->mode, isRunning)) return true;
  }
  return false;
}

int GachaDataManager::GetCountFree() {
  for (const auto& gacha : Gachas()) {
    if (!gacha->MasterData()) continue;
    for (const auto& mode : FilterRows(gacha->Data->mode, &GachaData::Row::Mode::IsCountFree)) {
      // A mode without a master mode is passed over and the search goes on, into the next gacha if
      // need be. If the first gacha's only counted mode has no master mode and the second's allows
      // 10 draws, the result is 10.
      if (const auto master = gacha->MasterData()->GetMode(mode->id)) return master->max_count;
    }
  }
  return 0;
}

}  // namespace TAVRO::Data
