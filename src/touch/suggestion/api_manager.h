#pragma once

#include <string>

#include "net/api/suggestion.h"

namespace TAVRO::SceneTouch {

/// The visit's calls to the server: it opens the suggestion, reports every action, and keeps the
/// last report so that the visit can wait for it before it closes.
class APIManager {
 public:
  using Touch = Network::Api::SuggestionTouch;

  static Step TouchSuggestionStart(int suggestionID);
  /// Sends without waiting. The last report of a visit carries the tutorial's next step when
  /// `bNextTutorialStep`.
  static void TouchSuggestionInput(int suggestionID, int inputType, int parts_type, int itemID,
                                   std::string motion, int ll, bool bNextTutorialStep);
  /// Waits behind the loading overlay for the last report, when one is pending.
  static Step WaitLastSuggestionTouch();
  /// The last report sent and not yet awaited; none otherwise.
  static Ref<Network::Api::Base::Operation> LastSuggestionTouchOpe();

  /// The reply of the latest report of this visit, none when it failed. The reply cache would
  /// hold the last success, of this visit or an earlier one, whose present and closing line must
  /// never show for a report that failed.
  static Shared<Touch::ResponseData> LastTouchReply();
  /// Forgets the reply; the visit's first state calls it. The operation stays until it has been
  /// waited for.
  static void ClearLastTouchReply();
};

}  // namespace TAVRO::SceneTouch
