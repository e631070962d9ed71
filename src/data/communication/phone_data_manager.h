#pragma once

#include "data/rows.h"
#include "net/records/chat.h"

namespace TAVRO::Data {

/// The last list of phone calls.
class PhoneDataManager {
 public:
  /// Clears the reasons below.
  static void Set(const Response::Phone& phone);
  static void Reset();
  static Shared<Response::Phone> Phone();
  /// The list is missing or may be out of date.
  static bool IsNeedApi();

  // Reasons to fetch again: a card's node was opened, a story began a call.
  static bool IsOpenCardNode();
  static void SetIsOpenCardNode(bool value);
  static bool IsPlayScenario();
  static void SetIsPlayScenario(bool value);
};

}  // namespace TAVRO::Data
