/*
 * Runs the friendships between players: the list and the search, requests and their answers, and
 * the daily AP gifts. A friendship, a request or a gift is noted in the Friends documents of both
 * players, so an operation that changes one side has to change the other too. Mine and TheirsOf
 * fetch those documents and bring them to the current game day before anything is read or written.
 * Handlers that return the friend list build it after their changes, so the reply shows the new
 * state.
 */
#include "net/api/friend.h"

#include "devserver/api/operation.h"
#include "devserver/player/cards.h"
#include "devserver/player/friends.h"
#include "devserver/player/profile.h"
#include "devserver/player/session.h"
#include "devserver/player/wallet.h"
#include "net/enums/social.h"

namespace devserver {
namespace {

using Row = Response::Friend::List;

/// AP that one gift carries.
constexpr int kApPerGift = 1;
/// Players offered when the search names no code.
constexpr int kSuggestions = 10;

// The same text for every call within one game day, which is how StartDay can tell whether a new
// day has begun.
std::string Today(Call& call) { return StartOfGameDay(call.now).ToString(); }

// Use this rather than a plain Get: the once-a-day gifts and the day's AP limit are only right
// after StartDay has run.
Friends& Mine(Call& call) {
  auto& mine = call.Get<Friends>();
  mine.StartDay(Today(call));
  return mine;
}

/// Another player; the operation is refused when there is none.
Account& Other(Call& call, int id) {
  // Zero, negative ids and the player's own id are refused like an unknown one, so nobody can
  // befriend or ask themselves.
  Account* other = id > 0 && id != call.player->id() ? call.accounts.Find(id) : nullptr;
  Require(other != nullptr, "no such player");
  return *other;
}

// The other player may not have called today, so their document is moved to the current day before
// this call writes into it.
Friends& TheirsOf(Call& call, Account& other) {
  auto& theirs = other.Get<Friends>();
  theirs.StartDay(Today(call));
  return theirs;
}

// Being exactly at the maximum already counts as full, since the question is whether one more
// friend fits.
bool IsFull(Account& account) {
  return static_cast<int>(account.Get<Friends>().friends.size()) >=
         account.Get<Profile>().user.max_friend;
}

/// Every parameter of every character card the player holds, as the card app adds them up.
std::string TotalStrength(Account& account) {
  // The first term is widened, which makes the whole sum run in 64 bits.
  int64_t total = 0;
  for (const auto& card : account.Get<Cards>().chara) {
    total += static_cast<int64_t>(card->param_glutony) + card->param_lust + card->param_greed +
             card->param_wrath + card->param_sloth + card->param_pride + card->param_envy;
  }
  // Digits are grouped by thousands: 1234567 becomes 1,234,567.
  return Format("{0:#,0}", total);
}

// The profile fields describe the account shown, while is_send and is_request come from the
// caller's own document.
Shared<Row> RowOf(Call& call, Account& account) {
  const auto& user = account.Get<Profile>().user;
  const auto& mine = Mine(call);
  return MakeShared<Row>({.id = account.id(),
                          .name = user.name,
                          .level = user.level,
                          .set_icon_collection_id = user.set_icon_collection_id,
                          .introduction = user.introduction,
                          .total_strenght = TotalStrength(account),
                          .last_login = account.Get<Session>().lastLogin,
                          .is_send = Friends::Holds(mine.sentTo, account.id()) ? 1 : 0,
                          .is_request = Friends::Holds(mine.requestsOut, account.id()) ? 1 : 0});
}

/// The rows of those players, numbered in order.
void FillRows(Call& call, const std::vector<int>& ids, Response::Friend& record) {
  for (const int id : ids) {
    Account* account = call.accounts.Find(id);
    if (!account) continue;
    auto row = RowOf(call, *account);
    // Numbered by the rows already added, not by the position in `ids`, so a missing account
    // leaves no gap: of 5, 9 and 12 with 9 gone, 12 gets number 2.
    row->sort_no = record.list.size() + 1;
    record.list.Add(row);
  }
}

/// The friend list: the player and the friends, ranked by level; equal levels keep the player
/// first, then the friends in the order they were made.
void FillFriendList(Call& call, Response::Friend& record) {
  auto& mine = Mine(call);
  std::vector<int> ids = {call.player->id()};
  ids.insert(ids.end(), mine.friends.begin(), mine.friends.end());
  // Has to come before the sort, which reads the level through Find without testing for null.
  std::erase_if(ids, [&](int id) { return call.accounts.Find(id) == nullptr; });
  // The stable sort keeps the starting order among equals: the player at 30 with friends at 45 and
  // 30 gives the friend at 45, the player, then the friend at 30.
  std::ranges::stable_sort(ids, std::greater{}, [&](int id) {
    return call.accounts.Find(id)->Get<Profile>().user.level;
  });
  FillRows(call, ids, record);
  record.get_ap = mine.apTaken;
  record.can_get_ap = static_cast<int>(mine.giftsFrom.size());
}

/// In every reply that carries it, such as the phone's, so that its badges are right at once.
void FillStatus(Call& call, Response::FriendStatus& status) {
  const auto& mine = Mine(call);
  status.can_get_ap = static_cast<int>(mine.giftsFrom.size());
  // Requests not looked at yet: 5 waiting with 3 seen gives 2. The floor of 0 keeps the badge from
  // going negative.
  status.request_count = std::max(static_cast<int>(mine.requestsIn.size()) - mine.requestsSeen, 0);
}
REGISTER(RecordSource, Supply<FillStatus>())

void Erase(std::vector<int>& ids, int id) { std::erase(ids, id); }

void GetFriendList(CallOf<Api::UserGetFriendList>& call) {
  FillFriendList(call, *call.reply.friend_);
  call.KeepAsIs(call.reply.friend_);
}
REGISTER(Operation, Serve<GetFriendList>())

/// By friend code, or, with none, a few players who are neither friends nor asked.
void SearchFriend(CallOf<Api::UserSearchFriend>& call) {
  const auto& mine = Mine(call);
  std::vector<int> ids;
  if (!call.body.friend_code.empty()) {
    // A code that belongs to nobody, or to the player, gives an empty list and not a refusal.
    Account* found = call.accounts.Find(kFriendCodeKey, call.body.friend_code);
    if (found && found->id() != call.player->id()) ids.push_back(found->id());
  } else {
    for (const int id : call.accounts.Ids()) {
      // Counts the players accepted so far, so those passed over do not use up the ten places.
      if (static_cast<int>(ids.size()) == kSuggestions) break;
      if (id == call.player->id() || Friends::Holds(mine.friends, id) ||
          Friends::Holds(mine.requestsIn, id) || !call.accounts.Find(id)) {
        continue;
      }
      ids.push_back(id);
    }
  }
  FillRows(call, ids, *call.reply.friend_);
  call.KeepAsIs(call.reply.friend_);
}
REGISTER(Operation, Serve<SearchFriend>())

void RequestFriend(CallOf<Api::UserRequestFriend>& call) {
  Account& other = Other(call, call.body.friend_id);
  auto& mine = Mine(call);
  auto& theirs = TheirsOf(call, other);
  auto& result = call.reply.friend_request_result->result;
  // A full list is an answer in the result, not a refusal. When both lists are full, the player's
  // own is the one reported.
  if (IsFull(*call.player)) {
    result = ToInt(TAVRO::Network::FriendRequestResult::MyFriendFull);
  } else if (IsFull(other)) {
    result = ToInt(TAVRO::Network::FriendRequestResult::FriendFull);
  } else {
    // Asking again succeeds without a second entry on either side, so a later erase and the badge
    // count stay right.
    if (!Friends::Holds(mine.requestsOut, other.id())) mine.requestsOut.push_back(other.id());
    if (!Friends::Holds(theirs.requestsIn, call.player->id()))
      theirs.requestsIn.push_back(call.player->id());
    result = ToInt(TAVRO::Network::FriendRequestResult::Success);
  }
}
REGISTER(Operation, Serve<RequestFriend>())

void AwaitingApprovalFriend(CallOf<Api::UserAwaitingApprovalFriend>& call) {
  // Listing the requests does not mark them as seen; ViewRequestCount does that.
  FillRows(call, Mine(call).requestsIn, *call.reply.friend_);
  call.KeepAsIs(call.reply.friend_);
}
REGISTER(Operation, Serve<AwaitingApprovalFriend>())

/// Forgets the request between the two, both ways.
void DropRequest(Call& call, Account& other) {
  auto& mine = Mine(call);
  auto& theirs = TheirsOf(call, other);
  const auto before = mine.requestsIn.size();
  Erase(mine.requestsIn, other.id());
  // requestsSeen is a plain count, so it must shrink with the list. With 3 waiting and 3 seen,
  // dropping one leaves 2 and 2, and the next request shows as 1 new; without this step 3 - 3
  // would hide it.
  if (mine.requestsIn.size() < before) mine.requestsSeen = std::max(mine.requestsSeen - 1, 0);
  Erase(theirs.requestsOut, call.player->id());
}

/// Accepts a request that the other player made.
void AddFriend(CallOf<Api::UserAddFriend>& call) {
  Account& other = Other(call, call.body.friend_id);
  auto& mine = Mine(call);
  Require(Friends::Holds(mine.requestsIn, other.id()), "no such request");
  auto& result = call.reply.friend_add_result->result;
  // Either list being full ends it here with the request untouched, so it can be accepted later.
  if (IsFull(*call.player) || IsFull(other)) {
    result = ToInt(TAVRO::Network::FriendAddResult::FriendFull);
    return;
  }
  DropRequest(call, other);
  // Both documents get the other's id; with only one of them the two players would see different
  // lists.
  mine.friends.push_back(other.id());
  TheirsOf(call, other).friends.push_back(call.player->id());
  result = ToInt(TAVRO::Network::FriendAddResult::Success);
  FillFriendList(call, *call.reply.friend_);
  call.KeepAsIs(call.reply.friend_);
}
REGISTER(Operation, Serve<AddFriend>())

void RejectionFriend(CallOf<Api::UserRejectionFriend>& call) {
  Account& other = Other(call, call.body.friend_id);
  // Only a request that is really waiting can be turned down; the asking player's document forgets
  // it too.
  Require(Friends::Holds(Mine(call).requestsIn, other.id()), "no such request");
  DropRequest(call, other);
}
REGISTER(Operation, Serve<RejectionFriend>())

void DeleteFriend(CallOf<Api::UserDeleteFriend>& call) {
  Account& other = Other(call, call.body.friend_id);
  auto& mine = Mine(call);
  Require(Friends::Holds(mine.friends, other.id()), "not a friend");
  Erase(mine.friends, other.id());
  Erase(TheirsOf(call, other).friends, call.player->id());
  FillFriendList(call, *call.reply.friend_);
  call.KeepAsIs(call.reply.friend_);
}
REGISTER(Operation, Serve<DeleteFriend>())

/// One gift to each friend named, once a day each.
void SendTo(Call& call, int friendId) {
  auto& mine = Mine(call);
  // Passes over such a target without refusing, so one unsuitable id does not stop the rest of the
  // batch. It also catches an id named twice, since the first pass has put it in sentTo.
  if (!Friends::Holds(mine.friends, friendId) || Friends::Holds(mine.sentTo, friendId)) return;
  Account* other = call.accounts.Find(friendId);
  if (!other) return;
  mine.sentTo.push_back(friendId);
  TheirsOf(call, *other).giftsFrom.push_back(call.player->id());
}

void SendFriendAp(CallOf<Api::UserSendFriendAp>& call) {
  for (const auto& target : call.body.friend_) SendTo(call, target.id);
  FillFriendList(call, *call.reply.friend_);
  call.KeepAsIs(call.reply.friend_);
}
REGISTER(Operation, Serve<SendFriendAp>())

/// Takes the waiting gifts up to the day's limit; with `auto_send`, gives one back to each giver.
void GetFriendAp(CallOf<Api::UserGetFriendAp>& call) {
  auto& mine = Mine(call);
  const int limit = call.Get<Profile>().user.max_friend_ap;
  std::vector<int> givers;
  // Oldest gifts first, and what does not fit stays waiting: with 8 taken, a limit of 10 and 4
  // gifts, two are taken and two remain.
  while (!mine.giftsFrom.empty() && mine.apTaken + kApPerGift <= limit) {
    givers.push_back(mine.giftsFrom.front());
    mine.giftsFrom.erase(mine.giftsFrom.begin());
    mine.apTaken += kApPerGift;
    Grant(call, kApItemId, kApPerGift);
  }
  if (call.body.auto_send != 0) {
    // SendTo applies its own rules, so a giver who already had today's gift, or is no longer a
    // friend, gets none.
    for (const int giver : givers) SendTo(call, giver);
  }
  FillFriendList(call, *call.reply.friend_);
  call.KeepAsIs(call.reply.friend_);
}
REGISTER(Operation, Serve<GetFriendAp>())

void ViewRequestCount(CallOf<Api::UserViewRequestCount>& call) {
  auto& mine = Mine(call);
  // Stores how many requests are waiting now, which brings the count in FillStatus to 0 until
  // another arrives.
  mine.requestsSeen = static_cast<int>(mine.requestsIn.size());
}
REGISTER(Operation, Serve<ViewRequestCount>())

}  // namespace
}  // namespace devserver
