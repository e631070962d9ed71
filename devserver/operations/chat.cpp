#include "devserver/api/operation.h"
#include "net/api/character.h"
#include "net/api/scenario.h"

namespace devserver {
namespace {

using Timeline = Response::Chat::TimelineList;
using History = Response::Chat::HistoryList;

/// Where the player stands in each chat room: the chat being read, and those read to the end.
struct ChatRooms {
  static constexpr std::string_view kDocument = "chat_rooms";
  struct Room {
    int id = 0;
    int current_collection_id = 0;
    int status = 0;
    FIELDS(Room, id, current_collection_id, status)
  };
  Array<Shared<Room>> rooms;
  std::vector<int> cleared;
  /// Chats marked read without being played.
  std::vector<int> skipped;
  FIELDS(ChatRooms, rooms, cleared, skipped)

  bool IsCleared(int collectionId) const { return std::ranges::count(cleared, collectionId) > 0; }
  bool IsSkipped(int collectionId) const { return std::ranges::count(skipped, collectionId) > 0; }
};

/// Status of a room whose chats have all been read.
constexpr int kAllRead = 2;
/// The room of the first night's chat, which the first run plays.
constexpr int kFirstRunRoomId = 8;

/// The room's chats in their reading order, which is that of the master table.
Array<Shared<Response::MasterChat::List>> ChatsOf(Call& call, int roomId) {
  Array<Shared<Response::MasterChat::List>> chats;
  for (const auto& chat : call.master().master_chat.list) {
    if (chat->room_id == roomId) chats.Add(chat);
  }
  return chats;
}

ChatRooms::Room& RoomState(Call& call, int roomId) {
  auto& room = RowFor(call.Get<ChatRooms>().rooms, &ChatRooms::Room::id, roomId);
  if (room.current_collection_id == 0) {
    const auto chats = ChatsOf(call, roomId);
    if (!chats.empty()) room.current_collection_id = chats.front()->collection_id;
  }
  return room;
}

/// The line a room shows in the list once its chat has been read: that chat's last, in the
/// master table's preview form. A chat not read yet leaves the preview to its first line.
std::string LastLineOf(const ChatRooms& state, const ChatRooms::Room& room,
                       const Array<Shared<Response::MasterChat::List>>& chats) {
  if (!state.IsCleared(room.current_collection_id)) return "";
  const auto chat =
      chats.Find([&](auto& row) { return row->collection_id == room.current_collection_id; });
  return chat ? chat->last_message : "";
}

/// Every reply that carries the chat record gets it from the player's rooms.
void FillChat(Call& call, Response::Chat& record) {
  const auto& state = call.Get<ChatRooms>();
  for (const auto& masterRoom : call.master().master_sns_room.list) {
    const auto chats = ChatsOf(call, masterRoom->room_id);
    if (chats.empty()) continue;
    const auto& room = RoomState(call, masterRoom->room_id);
    auto timeline = MakeShared<Timeline>({.id = room.id,
                                          .current_collection_id = room.current_collection_id,
                                          .status = room.status,
                                          .last_message = LastLineOf(state, room, chats)});
    auto history = MakeShared<History>({.id = room.id});
    for (int i = 0; i < chats.size(); ++i) {
      const int id = chats[i]->collection_id;
      const int clear = state.IsCleared(id) ? 1 : 0;
      timeline->chat.Add(MakeShared<Timeline::Chat>(
          {.id = id, .sort_no = i + 1, .is_clear = clear, .is_skip = state.IsSkipped(id) ? 1 : 0}));
      history->chat.Add(
          MakeShared<History::Chat>({.id = id, .sort_no = i + 1, .is_get = 1, .is_clear = clear}));
    }
    record.timeline_list.Add(timeline);
    record.history_list.Add(history);
  }
}
REGISTER(RecordSource, Supply<FillChat>())

/// Names the chat a room is at. Moving past a chat that the room was reading means it was read to
/// the end, unless the room is only being pointed at another chat; naming a chat that was read
/// already means the room has nothing new.
void MoveRoomTo(Call& call, int collectionId, bool readPast) {
  const auto chat = call.master().master_chat.list.Find(
      [&](auto& row) { return row->collection_id == collectionId; });
  Require(static_cast<bool>(chat), "no such chat");
  auto& state = call.Get<ChatRooms>();
  auto& room = RoomState(call, chat->room_id);
  if (readPast && room.current_collection_id != collectionId &&
      !state.IsCleared(room.current_collection_id)) {
    state.cleared.push_back(room.current_collection_id);
  }
  room.current_collection_id = collectionId;
  room.status = state.IsCleared(collectionId) ? kAllRead : 0;
}

/// A veteran has played the first run: its room is read to the end, and its lines are no news.
void SeedChatRooms(Call& call) {
  if (!call.sample.isVeteran) return;
  const auto chats = ChatsOf(call, kFirstRunRoomId);
  if (chats.empty()) return;
  auto& state = call.Get<ChatRooms>();
  for (const auto& chat : chats) state.cleared.push_back(chat->collection_id);
  auto& room = RoomState(call, kFirstRunRoomId);
  room.current_collection_id = chats.back()->collection_id;
  room.status = kAllRead;
}
REGISTER(Seed, SeedChatRooms)

void SetCurrentChat(CallOf<Api::CharacterSetCurrentChat>& call) {
  // A list points several rooms at the chats they read next; one chat alone is the room's move.
  if (call.body.colllection.empty()) {
    MoveRoomTo(call, call.body.collection_id, true);
    return;
  }
  for (const auto& each : call.body.colllection) MoveRoomTo(call, each.id, false);
}
REGISTER(Operation, Serve<SetCurrentChat>())

/// Marks chats read without playing them. A room whose chats are then all read stands at its last
/// one, read to the end.
void SkipChats(CallOf<Api::ScenarioSkip>& call) {
  auto& state = call.Get<ChatRooms>();
  for (const auto& scenario : call.body.scenario) {
    const auto chat = call.master().master_chat.list.Find(
        [&](auto& row) { return row->scenario_id == scenario.scenario_id; });
    Require(static_cast<bool>(chat), "no such chat");
    if (state.IsCleared(chat->collection_id)) continue;
    state.cleared.push_back(chat->collection_id);
    state.skipped.push_back(chat->collection_id);
  }
  for (const auto& masterRoom : call.master().master_sns_room.list) {
    const auto chats = ChatsOf(call, masterRoom->room_id);
    if (chats.empty()) continue;
    auto& room = RoomState(call, masterRoom->room_id);
    const auto next = chats.Find([&](auto& chat) { return !state.IsCleared(chat->collection_id); });
    room.current_collection_id = next ? next->collection_id : chats.back()->collection_id;
    room.status = next ? 0 : kAllRead;
  }
}
REGISTER(Operation, Serve<SkipChats>())

}  // namespace
}  // namespace devserver
