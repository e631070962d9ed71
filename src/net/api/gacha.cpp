/*
 * Rejects a gacha reply that holds more lots than the bought mode allows, after the common checks
 * have passed; fewer lots are accepted.
 */
#include "net/api/gacha.h"

#include "net/response_cache.h"

namespace TAVRO::Network::Api {

bool GachaBuy::IsReplySound() const {
  if (!Request::IsReplySound()) return false;
  const auto& result = response_data->gacha_result;
  if (!result) return true;
  const auto mode = ResponseCache::Tables().master_gacha.FindMode(post_data.mode_id);
  // A mode missing from the master data falls back to the general maximum.
  const int most = mode ? mode->LotCount() : Response::MasterGacha::kMostLots;
  return result->lot.size() <= most;
}

}  // namespace TAVRO::Network::Api
