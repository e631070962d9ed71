#pragma once

#include "data/rows.h"
#include "net/records/chat.h"

namespace TAVRO::Data {

/// The last list of chat rooms.
class ChatDataManager {
 public:
  /// Clears the reasons below.
  static void Set(const Response::Chat& chat);
  static void Reset();
  static Shared<Response::Chat> Chat();
  /// The list is missing or may be out of date.
  static bool IsNeedApi();

  // Reasons to fetch again: a card's node was opened, a story began a chat, a toast was opened.
  static bool IsOpenCardNode();
  static void SetIsOpenCardNode(bool value);
  static bool IsPlayScenario();
  static void SetIsPlayScenario(bool value);
  static bool IsGetNotice();
  static void SetIsGetNotice(bool value);
};

}  // namespace TAVRO::Data
