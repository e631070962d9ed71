/*
 * Tracks how far the player has read in a room's scripted chats, and finds the script of a chat in
 * the master tables. The position is `current_collection_id` together with `status`, and "next"
 * and "previous" mean neighbours in the array, so the chats must be in `sort_no` order. GetCurrent
 * sorts them, and NextChat relies on that before it moves the position on.
 */
#include "net/records/chat.h"

#include <algorithm>

#include "net/response_cache.h"

namespace TAVRO::Network::Response {

/// -1 when the timeline has no such chat.
static int IndexOfCurrentChat(const Chat::TimelineList& timeline) {
  // Null rows are passed over, so they never match.
  return timeline.chat.FindIndex(
      [&](const auto& row) { return row && row->id == timeline.current_collection_id; });
}

void Chat::TimelineList::SortChat() const { SortRows(chat, &Chat::sort_no); }

Shared<Chat::TimelineList::Chat> Chat::TimelineList::GetCurrent() const {
  if (chat.empty()) return nullptr;
  SortChat();
  const int index = IndexOfCurrentChat(*this);
  if (index < 0) return chat.front();
  // Of five chats with the current one at index 2, a finished one gives index 3; at index 4 the
  // limit keeps it at 4.
  return chat[IsAlreadyRead() ? std::min(index + 1, chat.size() - 1) : index];
}

int Chat::TimelineList::GetUnreadNum() const {
  // An unknown current chat gives -1, which is raised to 0 so that counting starts at the first
  // chat.
  int firstUnread = std::max(0, IndexOfCurrentChat(*this));
  // The current chat counts only while it is Unread. With five chats, a finished one at index 1
  // and a cleared one at index 2, counting starts at 3 and gives 2.
  if (!Holds(status, ChapterStatus::Unread)) {
    ++firstUnread;
    while (firstUnread < chat.size() && chat[firstUnread]->is_clear != 0) ++firstUnread;
  }
  // An empty timeline that is not Unread would otherwise give -1.
  return std::max(0, chat.size() - firstUnread);
}

Shared<Chat::TimelineList::Chat> Chat::TimelineList::GetPreviouslyChat(Shared<Chat> current) const {
  // Index 0 has nothing before it, and a chat that is not in the array gives no index above 0;
  // both return null.
  const int index = chat.IndexOf(current ? current : GetCurrent());
  return index > 0 ? chat[index - 1] : nullptr;
}

void Chat::TimelineList::NextChat() {
  const auto current = GetCurrent();
  if (!current) return;
  current->is_clear = 1;
  const int nextId = chat[std::min(chat.IndexOf(current) + 1, chat.size() - 1)]->id;
  // When the current chat is the last one, the id cannot move on, so the unchanged id marks it as
  // AlreadyRead.
  status =
      ToInt(nextId == current_collection_id ? ChapterStatus::AlreadyRead : ChapterStatus::Unread);
  current_collection_id = nextId;
}

int Chat::TimelineList::GetLastChatId() const {
  const auto uncleared = FindRow(chat, &Chat::is_clear, 0);
  return uncleared ? uncleared->id : -1;
}

std::optional<std::string> Chat::GetScenarioCode(int collectionId) {
  const MasterTables& master = ResponseCache::Tables();
  const auto chat = master.GetChat(collectionId);
  const auto scenario = chat ? master.GetScenario(chat->scenario_id) : nullptr;
  if (!scenario) return std::nullopt;
  return scenario->scenario_code;
}

}  // namespace TAVRO::Network::Response
