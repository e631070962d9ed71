/*
 * Keeps a copy of the latest advert record in a global store; each Set swaps in another pointer,
 * so one taken earlier from Get still shows the old record.
 */
#include "data/service/ad_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

struct AdStore {
  Shared<Response::Ad> ad = MakeShared<Response::Ad>();
};

}  // namespace

void AdDataManager::Set(const Response::Ad& adData) {
  Global<AdStore>().ad = MakeShared<Response::Ad>(adData);
}

void AdDataManager::Set(std::nullptr_t) { Global<AdStore>().ad = nullptr; }

Shared<Response::Ad> AdDataManager::Get() { return Global<AdStore>().ad; }

}  // namespace TAVRO::Data
