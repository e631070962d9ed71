#pragma once

#include "data/cards/card_fragment_data.h"

namespace TAVRO::Notice {

/// Raises one notice when an update brings enough pieces to make a card.
class CardNoticeManager {
 public:
  static void Set(const Data::Rows<Data::CardFragmentData>& fragment_datas);
  static void Reset();
};

}  // namespace TAVRO::Notice
