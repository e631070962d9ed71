// Stands in until the gacha app is built.
#pragma once

#include "net/records/gacha.h"

namespace TAVRO::Gacha {

class FreeGachaNoticeManager {
 public:
  static void Set(const Network::Response::Gacha&) {}
  static std::vector<engine::Shared<Network::Response::Gacha::List::TypeGacha::Mode>> FreeModes() {
    return {};
  }
};

}  // namespace TAVRO::Gacha
