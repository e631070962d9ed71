/*
 * Tracks sockets by rising id and keeps strangers_ equal to the entries neither own nor cut, all
 * under one mutex. A cut is only a shutdown: the entry stays until Remove closes the socket and
 * wakes CloseAll.
 */
#include "devserver/http/connections.h"

#include <sys/socket.h>
#include <unistd.h>

namespace devserver {

uint64_t Connections::Add(int socket) {
  const std::lock_guard lock(mutex_);
  if (strangers_ >= mostStrangers_) CutOldestStranger();
  open_.emplace(nextId_, Open{socket});
  ++strangers_;
  return nextId_++;
}

void Connections::MarkOwn(uint64_t id) {
  const std::lock_guard lock(mutex_);
  const auto found = open_.find(id);
  if (found == open_.end() || found->second.isOwn || found->second.isCut) return;
  found->second.isOwn = true;
  --strangers_;
}

void Connections::Remove(uint64_t id) {
  const std::lock_guard lock(mutex_);
  const auto found = open_.find(id);
  if (found == open_.end()) return;
  // A cut stranger left the count when it was cut, so it must not be subtracted again.
  if (!found->second.isOwn && !found->second.isCut) --strangers_;
  close(found->second.socket);
  open_.erase(found);
  removed_.notify_all();
}

void Connections::CloseAll() {
  std::unique_lock lock(mutex_);
  for (auto& [id, open] : open_) {
    // The socket stays open, and its number taken, until its thread removes it.
    shutdown(open.socket, SHUT_RDWR);
  }
  // Waiting releases mutex_, without which no Remove could empty the map.
  removed_.wait(lock, [this] { return open_.empty(); });
}

void Connections::CutOldestStranger() {
  // The caller holds mutex_. Ids only rise, so map order is order of arrival.
  for (auto& [id, open] : open_) {
    if (open.isOwn || open.isCut) continue;
    shutdown(open.socket, SHUT_RDWR);
    open.isCut = true;
    --strangers_;
    return;
  }
}

}  // namespace devserver
