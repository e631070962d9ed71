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
    if (Order(type, step) > Order(type, row.step)) row.step = step;
  }

  /// The step reached in that tutorial; 0 for one never begun.
  int StepOf(TutorialType type) const {
    const auto row =
        list.Find([&](auto& tutorial) { return tutorial && tutorial->type == ToInt(type); });
    return row ? row->step : 0;
  }

 private:
  /// Where `step` stands in its tutorial. The home's numbers are not in their order: the lesson
  /// first sends the player to the quest (2) and ends (1) after the way back.
  static int Order(TutorialType type, int step) {
    constexpr int kHomeDone = 1;
    constexpr int kHomeAfterTheQuest = 2;
    return type == TutorialType::Home && step == kHomeDone ? kHomeAfterTheQuest + 1 : step;
  }
};

}  // namespace devserver
