#pragma once

#include <string_view>
#include <vector>

#include "net/records/notice.h"

namespace devserver {

/// The promotion talks that the operators have set for the player, each a movie or a scenario
/// that the home plays once, with what the player has viewed.
struct PromotionTalks {
  static constexpr std::string_view kDocument = "promotion_talks";
  std::vector<TAVRO::Network::Response::PromotionTalk::List> list;
  FIELDS(PromotionTalks, list)
};

}  // namespace devserver
