#include "engine/host/host.h"

#include <stdexcept>

namespace engine {
namespace {

// Not a `Global`: the host stays while those are torn down and made again.
constinit Host* currentHost = nullptr;

}  // namespace

Host::Host() {
  if (currentHost) throw std::logic_error("There is already a host.");
  currentHost = this;
}

Host::~Host() { currentHost = nullptr; }

Host* Host::Current() { return currentHost; }

}  // namespace engine
