#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The player's bond with each character.
struct Character : ResponseBase {
  struct List {
    int id = 0;
    int lp = 0;  ///< Bond points.
    int ll = 0;  ///< Bond level.
    FIELDS(List, id, lp, ll)
  };

  Array<Shared<List>> list;
  FIELDS(Character, list)

  void Cache() const;
};

}  // namespace TAVRO::Network::Response
