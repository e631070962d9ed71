#pragma once

#include "data/scenario/parameter.h"

namespace TAVRO::Adv::Data {

/// The scenario player's share of the local save.
struct AdvData {
  Parameter parameterData;
  FIELDS(AdvData, parameterData)
};

}  // namespace TAVRO::Adv::Data
