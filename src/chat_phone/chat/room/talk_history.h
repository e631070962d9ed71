#pragma once

#include "core/prelude.h"
#include "net/records/chat.h"

namespace TAVRO::Chat::Room {

/// The chats of the room being read, and the oldest one whose log the timeline shows.
class TalkHistory {
 public:
  using TimelineList = Network::Response::Chat::TimelineList;

  void Init(Shared<TimelineList> timeline) {
    TimelineData = std::move(timeline);
    CurrentViewChat = TimelineData ? TimelineData->GetPreviouslyChat(nullptr) : nullptr;
  }
  /// The chat the room stands at; null without a record.
  Shared<TimelineList::Chat> GetCurrentChat() const {
    return TimelineData ? TimelineData->GetChat(TimelineData->current_collection_id) : nullptr;
  }

  Shared<TimelineList> TimelineData;
  Shared<TimelineList::Chat> CurrentViewChat;
};

}  // namespace TAVRO::Chat::Room
