#pragma once

#include "devserver/api/call.h"
#include "net/records/account.h"

namespace devserver {

/// The step reached in each tutorial, as reported in the head of any body.
struct Tutorials {
  static constexpr std::string_view kDocument = "tutorials";
  using Row = Response::Tutorial::List;
  Array<Shared<Row>> list;
  FIELDS(Tutorials, list)

  /// Never goes back: the client's queues deliver out of order.
  void Set(TutorialType type, int step) {
    Row& row = RowFor(list, &Row::type, ToInt(type));
    row.step = std::max(row.step, step);
  }
};

}  // namespace devserver
