#pragma once

#include "net/enums/quest.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

/// A chat or call that the player can go back to.
struct HistoryEntry {
  int id = 0;
  int sort_no = 0;
  int is_get = 0;
  int is_clear = 0;
  int is_lock = 0;
  FIELDS(HistoryEntry, id, sort_no, is_get, is_clear, is_lock)
};

/// The scripted chats of each room.
struct Chat : ResponseBase {
  struct TimelineList {
    struct Chat {
      int id = 0;
      int sort_no = 0;
      int is_clear = 0;
      int is_skip = 0;
      FIELDS(Chat, id, sort_no, is_clear, is_skip)
    };

    int id = 0;  ///< The room.
    int current_collection_id = 0;
    int status = 0;  ///< The ChapterStatus of the current chat.
    std::string last_message;
    Array<Shared<Chat>> chat;
    FIELDS(TimelineList, id, current_collection_id, status, last_message, chat)

    bool IsAlreadyRead() const {
      return Holds(status, ChapterStatus::AlreadyRead) || Holds(status, ChapterStatus::Skip);
    }
    void SortChat() const;
    /// Sorts, then gives the chat to show: the current one, or the next once that is finished.
    Shared<Chat> GetCurrent() const;
    /// Counts in the order the chats are in now.
    int GetUnreadNum() const;
    /// The chat before `current`, which defaults to GetCurrent().
    Shared<Chat> GetPreviouslyChat(Shared<Chat> current = nullptr) const;
    /// Marks the shown chat read and moves on.
    void NextChat();
    Shared<Chat> GetChat(int collectionId) const { return FindRow(chat, &Chat::id, collectionId); }
    bool IsInclude(int collectionId) const { return HasRow(chat, &Chat::id, collectionId); }
    /// The first chat not yet cleared; -1 when all are.
    int GetLastChatId() const;
  };

  struct HistoryList {
    using Chat = HistoryEntry;

    int id = 0;  ///< The room.
    Array<Shared<Chat>> chat;
    FIELDS(HistoryList, id, chat)

    Shared<Chat> GetChat(int collectionId) const { return FindRow(chat, &Chat::id, collectionId); }
  };

  Array<Shared<TimelineList>> timeline_list;
  Array<Shared<HistoryList>> history_list;
  FIELDS(Chat, timeline_list, history_list)

  /// The script that a chat plays; nothing when the master lacks the chat or the script.
  static std::optional<std::string> GetScenarioCode(int collectionId);
  Shared<HistoryList> GetHistory(int roomId) const {
    return FindRow(history_list, &HistoryList::id, roomId);
  }
  void Cache() const;
};

/// Each character's calls, and the call history.
struct Phone : ResponseBase {
  struct List {
    using Phone = HistoryEntry;

    int id = 0;
    Array<Shared<Phone>> phone;
    FIELDS(List, id, phone)
  };

  struct HistoryList {
    int id = 0;
    int sort_no = 0;
    int status = 0;
    int is_clear = 0;
    FIELDS(HistoryList, id, sort_no, status, is_clear)
  };

  Array<Shared<List>> list;
  Array<Shared<HistoryList>> history_list;
  FIELDS(Phone, list, history_list)

  void Cache() const;
};

/// The messenger's rooms and the chats in them.
struct Line : ResponseBase {
  struct Room {
    struct Timeline {
      int sort_no = 0;
      int id = 0;
      FIELDS(Timeline, sort_no, id)
    };

    int id = 0;
    int history_sort_no = 0;
    int room_sort_no = 0;
    int current_collection_id = 0;
    std::string last_message;
    Array<Shared<Timeline>> timeline;
    FIELDS(Room, id, history_sort_no, room_sort_no, current_collection_id, last_message, timeline)
  };

  struct Collection {
    int id = 0;
    int is_get = 0;
    int is_clear = 0;
    int is_lock = 0;
    int status = 0;
    int room_id = 0;
    FIELDS(Collection, id, is_get, is_clear, is_lock, status, room_id)
  };

  Array<Shared<Room>> room;
  Array<Shared<Collection>> collection;
  FIELDS(Line, room, collection)
};

}  // namespace TAVRO::Network::Response
