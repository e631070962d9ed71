#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The items the player holds.
struct Item : ResponseBase {
  struct List {
    int id = 0;
    int paid_count = 0;
    int free_count = 0;
    FIELDS(List, id, paid_count, free_count)

    /// Stops at the largest int.
    int TotalCount() const;
  };

  Array<Shared<List>> list;
  FIELDS(Item, list)

  void Cache() const;
};

}  // namespace TAVRO::Network::Response
