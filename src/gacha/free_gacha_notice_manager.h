// Stands in until the gacha app is built.
#pragma once

#include "net/records/gacha.h"

namespace TAVRO::Gacha {

class FreeGachaNoticeManager {
 public:
  static void Set(const Network::Response::Gacha&) {}
};

}  // namespace TAVRO::Gacha
