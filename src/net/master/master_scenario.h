#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The script that each scenario id stands for.
struct MasterScenario : ResponseBase {
  struct List {
    int scenario_id = 0;
    std::string scenario_code;
    FIELDS(List, scenario_id, scenario_code)
  };

  Array<Shared<List>> list;
  FIELDS(MasterScenario, list)
};

}  // namespace TAVRO::Network::Response
