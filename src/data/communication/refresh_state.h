#pragma once

#include "data/rows.h"

namespace TAVRO::Data {

/// Whether the chat app or the phone app must ask the server again, or may use the list it holds.
template <class Record>
struct RefreshState {
  void Hold(const Record& fetched) {
    *this = {.record = MakeShared<Record>(fetched), .lastCheckDate = lastCheckDate};
  }

  /// Each of the `released` unlocks causes one refresh.
  template <class Unlocks>
  bool IsNeedApi(const Unlocks& released) {
    if (!record || isOpenCardNode || isPlayScenario || isGetNotice) return true;
    const DateTime before = lastCheckDate;
    for (const auto& unlock : released) {
      if (!unlock->Data->release_datetime.empty())
        lastCheckDate = std::max(lastCheckDate, unlock->Data->ReleaseDateTime());
    }
    return lastCheckDate != before;
  }

  Shared<Record> record;
  bool isOpenCardNode = false;
  bool isPlayScenario = false;
  bool isGetNotice = false;
  DateTime lastCheckDate;
};

}  // namespace TAVRO::Data
