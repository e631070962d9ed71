/*
 * Fills each x of a fixed pattern with a random hex digit, leaving the other characters.
 */
#include "platform/identity/random_id.h"

#include <random>

namespace OrbisUtil::Pf {

std::string NewGuid() {
  std::random_device random;
  std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& digit : id) {
    if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
  }
  return id;
}

}  // namespace OrbisUtil::Pf
