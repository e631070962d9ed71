#pragma once

#include "data/rows.h"
#include "net/records/suggestion.h"

namespace TAVRO::Data {

/// The server's save of the touch scene in progress. It survives a restart.
class SuggestionSaveDataManager {
 public:
  static void Set(const Response::SuggestionSave& suggestionSaveData);
  /// Never null.
  static Shared<Response::SuggestionSave> Get();

  /// The suggestion that the touch scene has started; 0 for none.
  static int StartSuggestionID();
  static void SetStartSuggestionID(int id);
};

}  // namespace TAVRO::Data
