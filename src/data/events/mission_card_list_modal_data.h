#pragma once

#include <optional>
#include <string>

#include "data/cards/card_data.h"

namespace TAVRO::Mission {

/// One row of the dialog that lists reward cards.
struct MissionCardListModalData {
  engine::Shared<Data::CharaCardData> chara;
  engine::Shared<Data::MemoryCardData> memory;
  int card_type = 0;
  /// The mission or event that gives the card, and the heading above it; a row without a mission
  /// name (none, not empty) shows no mission block.
  std::optional<std::string> missionName = std::string();
  std::string missionHead;
  /// 1 or more makes this the row of a collection reward.
  int collectionId = 0;
};

}  // namespace TAVRO::Mission
