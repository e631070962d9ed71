#pragma once

#include "devserver/api/call.h"
#include "net/records/team.h"

namespace devserver {

/// The player's battle teams. Slots hold master card ids, 0 for an empty one.
struct Teams {
  static constexpr std::string_view kDocument = "teams";
  static constexpr int kCount = 5;
  static constexpr int kSlots = 3;

  Array<Shared<Response::Team::List>> list;
  FIELDS(Teams, list)
};

}  // namespace devserver
