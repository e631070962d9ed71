#pragma once

#include "core/scene/restart.h"
#include "core/time/game_timer.h"
#include "data/keyed_list.h"
#include "net/records/server_date.h"
#include "net/response_cache.h"

namespace TAVRO::Data {

// What the stores' source files have in common.

using App::GameTimer;
using Network::ResponseCache;
using Response::HasCome;
using Response::Holds;
namespace Api = Network::Api;

/// Before the master data is loaded every table is missing, so lookups find nothing.
inline const Response::MasterTables& CurrentMaster() { return ResponseCache::Tables(); }

}  // namespace TAVRO::Data
