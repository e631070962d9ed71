/*
 * Keeps weak references to the live hosts in order of waking and runs steps on the last one. When
 * that host is destroyed, the one before it serves again.
 */
#include "room_date/engine/coroutine_manager.h"

#include <vector>

namespace TAVRO::RoomDate {
namespace {

/// The hosts alive, oldest first.
struct DateHosts {
  std::vector<Weak<RoomDateCoroutineManager>> hosts;
};

}  // namespace

COMPONENT(RoomDate::RoomDateCoroutineManager)

Ref<RoomDateCoroutineManager> RoomDateCoroutineManager::Instance() {
  auto& hosts = Global<DateHosts>().hosts;
  // Dead references go first, so the last entry left is a host that still locks.
  std::erase_if(hosts, [](const auto& host) { return !host.Lock(); });
  return hosts.empty() ? nullptr : hosts.back().Lock();
}

void RoomDateCoroutineManager::Awake() {
  BehaviourBase::Awake();
  Global<DateHosts>().hosts.push_back(this);
}

void RoomDateCoroutineManager::OnDestroy() {
  std::erase_if(Global<DateHosts>().hosts, [this](const auto& host) {
    const Ref<RoomDateCoroutineManager> alive = host.Lock();
    return !alive || alive.get() == this;
  });
  BehaviourBase::OnDestroy();
}

Coroutine RoomDateCoroutineManager::Run(Step step) {
  const Ref<RoomDateCoroutineManager> host = Instance();
  // Without a host the caller gets an empty Coroutine.
  return host ? host->StartCoroutine(std::move(step)) : Coroutine();
}

}  // namespace TAVRO::RoomDate
