#pragma once

#include "data/rows.h"
#include "net/records/part_save.h"

namespace TAVRO::Data {

/// The server's save of the quest part in progress. It survives a restart.
class PartSaveDataManager {
 public:
  static void Set(const Response::PartSave& partSaveData);
  static void Set(std::nullptr_t);
  /// An empty record at first; null only after Set(nullptr).
  static Shared<Response::PartSave> Get();
};

}  // namespace TAVRO::Data
