#pragma once

#include "engine/step/step.h"
#include "net/enums/shop.h"

namespace TAVRO::Shop {

// Stands in until the shop is built: it tells the player how much is missing and cancels.
class ShopShortageController {
 public:
  /// Ends when the player has answered; true when the player cancelled.
  static engine::StepOf<bool> ShortageProc(int shortage);
};

}  // namespace TAVRO::Shop
