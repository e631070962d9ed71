/*
 * Forwards each call to one shared RefreshState, so the held list, the reasons to fetch again and
 * the last check date live and are cleared together.
 */
#include "data/communication/phone_data_manager.h"

#include "data/communication/refresh_state.h"
#include "data/notices/call_collection_manager.h"
#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

RefreshState<Response::Phone>& Calls() { return Global<RefreshState<Response::Phone>>(); }

}  // namespace

RESET_ON_RESTART(PhoneData, PhoneDataManager::Reset)

void PhoneDataManager::Set(const Response::Phone& phone) { Calls().Hold(phone); }
// Unlike Set, this also drops the last check date, which Hold carries over to the new state.
void PhoneDataManager::Reset() { Calls() = {}; }
Shared<Response::Phone> PhoneDataManager::Phone() { return Calls().record; }

bool PhoneDataManager::IsNeedApi() {
  // Not a pure query: a newer release date moves lastCheckDate forward, so asking again with the
  // same unlocks no longer reports them.
  return Calls().IsNeedApi(CallCollectionManager::GetReleasedCallCollections(true, false, false));
}

bool PhoneDataManager::IsOpenCardNode() { return Calls().isOpenCardNode; }
void PhoneDataManager::SetIsOpenCardNode(bool value) { Calls().isOpenCardNode = value; }
bool PhoneDataManager::IsPlayScenario() { return Calls().isPlayScenario; }
void PhoneDataManager::SetIsPlayScenario(bool value) { Calls().isPlayScenario = value; }

}  // namespace TAVRO::Data
