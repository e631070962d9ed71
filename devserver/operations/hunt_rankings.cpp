/*
 * Ranks the players of a point hunt by how many of the hunt's item each one holds, with the
 * sample's rivals mixed in as accounts of their own. Nothing is cached: the standings are built
 * anew for each request, and a rank is simply a place in that sorted list. The player's own rank
 * and the served pages both come from the same standings, so they follow one order. Rivals are the
 * exception to the wallet count, as their points are kept in a shared document.
 */
#include "devserver/operations/hunt_rankings.h"

#include <algorithm>
#include <cstdlib>

#include "devserver/player/friends.h"
#include "devserver/player/profile.h"
#include "devserver/player/wallet.h"
#include "net/enums/social.h"
#include "net/records/event.h"

namespace devserver {
namespace {

using HuntEvent = Response::ReleaseEvent::List;
using RankedRow = Response::Ranking::List::RankingList;

/// A row of sample/events/server/ranking_rivals.tsv: another player of the hunts.
struct RankingRival {
  // Ties the row to its account in MadeRivals, so a row given a new key gets a second account.
  int key = 0;
  std::string name;
  int lv = 0;
  int points = 0;
  int icon = 0;
  int frame = 0;
  int is_vip = 0;
  int friend_full = 0;
  FIELDS(RankingRival, key, name, lv, points, icon, frame, is_vip, friend_full)
};

/// The accounts made for the sample's other players, once per server.
struct MadeRivals {
  static constexpr std::string_view kDocument = "ranking_rivals";
  struct Made {
    int key = 0;
    int id = 0;
    // Copied when the account is made; a later change to the table row does not reach a rival that
    // already exists.
    int points = 0;
    int is_vip = 0;
    FIELDS(Made, key, id, points, is_vip)
  };
  std::vector<Made> made;
  FIELDS(MadeRivals, made)
};

/// A friend list this long is never full; one of the sample's players has room for none.
constexpr int kRivalFriendRoom = 50;

const HuntEvent* FindHunt(Call& call, int eventId) {
  for (const HuntEvent& row : call.Table<HuntEvent>("hunt_events")) {
    if (row.id == eventId) return &row;
  }
  return nullptr;
}

// Makes accounts only for keys not yet in the common document, so repeated calls add nothing,
// while a row added to the table later gets its account at the next ranking.
MadeRivals& EnsureRivals(Call& call) {
  auto& rivals = call.accounts.Common().Get<MadeRivals>();
  for (const RankingRival& row : call.Table<RankingRival>("ranking_rivals")) {
    const bool made = std::ranges::any_of(rivals.made, [&](auto& m) { return m.key == row.key; });
    if (made) continue;
    Account& account = call.accounts.Create();
    auto& user = account.Get<Profile>().user;
    user.id = account.id();
    user.name = row.name;
    user.level = row.lv;
    user.set_icon_collection_id = row.icon;
    user.set_frame_collection_id = row.frame;
    user.max_friend = row.friend_full != 0 ? 0 : kRivalFriendRoom;
    rivals.made.push_back(
        {.key = row.key, .id = account.id(), .points = row.points, .is_vip = row.is_vip});
  }
  return rivals;
}

// One place in the standings; a negative id is a filler that has no account.
struct Entry {
  int id = 0;
  int points = 0;
  int isVip = 0;
};

/// Every player with points, most first; equal points keep the older account ahead.
std::vector<Entry> Standings(Call& call, int eventId) {
  const int item = HuntItemOf(call, eventId);
  // Has to run before the ids are read below, or rivals made by this call would be absent from its
  // standings.
  const MadeRivals& rivals = EnsureRivals(call);
  std::vector<Entry> entries;
  for (const int id : call.accounts.Ids()) {
    const auto rival =
        std::ranges::find_if(rivals.made, [&](const auto& made) { return made.id == id; });
    // A rival stands with the same points in every hunt, and is listed even with 0.
    if (rival != rivals.made.end()) {
      entries.push_back({id, rival->points, rival->is_vip});
      continue;
    }
    Account* account = call.accounts.Find(id);
    if (!account) continue;
    // The wallet is read through the call, so it looks at that player's for a moment.
    Account* viewer = std::exchange(call.player, account);
    const int points = CountOf(call, item);
    // The viewer must be back before returning, as callers look up their own rank by call.player.
    call.player = viewer;
    if (points > 0) entries.push_back({id, points, 0});
  }
  // Equal points still get separate ranks: 300, 120 and 120 become places 1, 2 and 3.
  std::ranges::stable_sort(entries, std::greater{}, &Entry::points);
  // With TAVRO_RANKING_SIZE set, players without accounts fill the rankings up to that many
  // places, below everyone else, so that a long list can be measured.
  const char* size = std::getenv("TAVRO_RANKING_SIZE");
  const int places = size ? std::atoi(size) : 0;
  // With 40 entries and a size of 100 this adds ids -1 to -60; text that is not a number reads as
  // 0 and adds none.
  for (int filler = 1; static_cast<int>(entries.size()) < places; ++filler)
    entries.push_back({-filler, 1, 0});
  return entries;
}

int RankIn(const std::vector<Entry>& entries, int id) {
  const auto found = std::ranges::find(entries, id, &Entry::id);
  return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

int FriendStatusOf(const Friends& mine, int id) {
  using TAVRO::Network::FriendStatus;
  if (Friends::Holds(mine.friends, id)) return ToInt(FriendStatus::Friend);
  if (Friends::Holds(mine.requestsOut, id)) return ToInt(FriendStatus::SendRequest);
  if (Friends::Holds(mine.requestsIn, id)) return ToInt(FriendStatus::ReceiveRequest);
  return ToInt(FriendStatus::None);
}

Shared<RankedRow> RowOf(Call& call, const Entry& entry, int rank) {
  Account* account = call.accounts.Find(entry.id);
  if (!account)
    return MakeShared<RankedRow>({.rank = rank,
                                  .player_id = entry.id,
                                  .name = Format("Player {0}", rank),
                                  .lv = 1,
                                  .point = entry.points});
  // Name, level and icons belong to the ranked account, but the friend status is read from the
  // viewer's lists.
  const auto& user = account->Get<Profile>().user;
  return MakeShared<RankedRow>({.rank = rank,
                                .player_id = entry.id,
                                .name = user.name,
                                .lv = user.level,
                                .point = entry.points,
                                .icon_id = user.set_icon_collection_id,
                                .frame_id = user.set_frame_collection_id,
                                .is_vip = entry.isVip,
                                .introduction = user.introduction,
                                .friend_status = FriendStatusOf(call.Get<Friends>(), entry.id)});
}

}  // namespace

int HuntItemOf(Call& call, int eventId) {
  const auto link = call.master().master_event_item.list.Find(
      [&](const auto& row) { return row->event_id == eventId; });
  return link ? link->item_id : 0;
}

// FillHuntEvents writes through the event's ranking once this is true, so a missing ranking has to
// give false.
bool HasLiveRanking(Call& call, int eventId) {
  const HuntEvent* hunt = FindHunt(call, eventId);
  return hunt && hunt->ranking && !hunt->ranking->list.IsNull() && !hunt->ranking->list.empty();
}

// Each call walks all the accounts.
int LiveHuntRank(Call& call, int eventId) {
  return RankIn(Standings(call, eventId), call.player->id());
}

void FillLiveRanking(Call& call, int eventId, int rankingNo, bool friends,
                     Response::Ranking& record) {
  const HuntEvent* hunt = FindHunt(call, eventId);
  Require(hunt != nullptr && HasLiveRanking(call, eventId), "no live ranking for that event");
  const std::vector<Entry> entries = Standings(call, eventId);
  // Taken from the full standings, so it is set even when the player is outside the requested
  // band.
  record.rank = RankIn(entries, call.player->id());
  auto page = MakeShared<Response::Ranking::List>();
  // Friends keep their places among all players, such as 2 and 7, and rankingNo is not used.
  if (friends) {
    const Friends& mine = call.Get<Friends>();
    for (size_t i = 0; i < entries.size(); ++i) {
      const int id = entries[i].id;
      if (id == call.player->id() || Friends::Holds(mine.friends, id))
        page->ranking_list.Add(RowOf(call, entries[i], static_cast<int>(i) + 1));
    }
  } else {
    const auto band =
        hunt->ranking->list.Find([&](const auto& row) { return row->no == rankingNo; });
    Require(band != nullptr, "no such band of ranks");
    page->no = band->no;
    page->rank_top = band->rank_top;
    page->rank_bottom = band->rank_bottom;
    for (size_t i = 0; i < entries.size(); ++i) {
      const int rank = static_cast<int>(i) + 1;
      // A rank_bottom of 0 leaves the band open: 11 to 20 takes entries 10 to 19, while 11 to 0
      // takes everything from entry 10 on.
      if (rank >= band->rank_top && (band->rank_bottom == 0 || rank <= band->rank_bottom))
        page->ranking_list.Add(RowOf(call, entries[i], rank));
    }
  }
  record.list.Add(page);
}

}  // namespace devserver
