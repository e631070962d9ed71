/*
 * Moves each given step into the persistent host's instance and returns its coroutine.
 */
#include "shop/coroutine_manager.h"

#include "shop/entry.h"

namespace TAVRO::Shop {

engine::Coroutine StartOnShopHost(engine::Step step) {
  return CoroutineManager::StartCoroutineByInstance(std::move(step));
}

}  // namespace TAVRO::Shop
