#pragma once

#include "devserver/api/call.h"
#include "net/records/quest.h"

namespace devserver {

struct QuestProgress {
  static constexpr std::string_view kDocument = "quest_progress";
  using Part = Response::Quest::List::Chapter::Mode::Part;

  /// The parts that were ever touched, the most recently played last.
  Array<Shared<Part>> parts;
  FIELDS(QuestProgress, parts)

  /// Marks the part as the one played last, and gives its row to change.
  Part& Play(int partId);
};

}  // namespace devserver
