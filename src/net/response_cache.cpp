/*
 * Keeps the latest reply of each operation in one global map keyed by the operation's path, with
 * the master data held beside it. `Set` refreshes both, lookups read them, and `Reset` replaces
 * the whole store with a fresh one.
 */
#include "net/response_cache.h"

#include <unordered_map>

#include "core/scene/restart.h"

namespace TAVRO::Network {
namespace {

struct CachedReplies {
  // The keys are views, so a path must outlive its entry, as the constant `kPath` does.
  std::unordered_map<std::string_view, Shared<Api::ApiResponseBase>> byPath;
  Shared<Api::MetaGetData::ResponseData> master;  // Apart, because every lookup needs it.
  Response::MasterTables noTables;
};

}  // namespace

RESET_ON_RESTART(ResponseCache, &ResponseCache::Reset)

void ResponseCache::Set(const Ref<Api::Base>& api) {
  if (!api) return;
  auto& cache = Global<CachedReplies>();
  cache.byPath[api->ApiPath()] = api->Response();
  // Looked up again after the map changes, so a new master reply shows at once.
  cache.master = Get<Api::MetaGetData>();
}

void ResponseCache::Reset() { Global<CachedReplies>() = {}; }

Shared<Api::MetaGetData::ResponseData> ResponseCache::MetaGetData() {
  return Global<CachedReplies>().master;
}

const Response::MasterTables& ResponseCache::Tables() {
  const auto& cache = Global<CachedReplies>();
  if (!cache.master) return cache.noTables;
  return *cache.master;
}

Shared<Api::ApiResponseBase> ResponseCache::Find(std::string_view path) {
  const auto& byPath = Global<CachedReplies>().byPath;
  const auto found = byPath.find(path);
  return found == byPath.end() ? nullptr : found->second;
}

void ResponseCache::Forget(std::string_view path) { Global<CachedReplies>().byPath.erase(path); }

}  // namespace TAVRO::Network
