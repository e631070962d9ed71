#include "room_date/engine/coroutine_manager.h"

namespace TAVRO::RoomDate {

COMPONENT(RoomDate::RoomDateCoroutineManager)

Coroutine RoomDateCoroutineManager::Run(Step step) {
  const Ref<RoomDateCoroutineManager> host = Instance();
  return host ? host->StartCoroutine(std::move(step)) : Coroutine();
}

}  // namespace TAVRO::RoomDate
