// Each player's friends and the requests and AP gifts between players.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reflect/fields.h"
#include "devserver/api/call.h"
#include "net/enums/social.h"

namespace devserver {

/// A player's friends, the requests between players, and the AP gifts between friends.
struct Friends {
  static constexpr std::string_view kDocument = "friends";
  std::vector<int> friends;
  /// Players who asked this one, oldest first, and how many of them were seen.
  std::vector<int> requestsIn;
  int requestsSeen = 0;
  std::vector<int> requestsOut;
  /// One entry per gift waiting, by its sender.
  std::vector<int> giftsFrom;
  /// The friends sent AP on `day`, and the AP taken that day.
  std::vector<int> sentTo;
  int apTaken = 0;
  std::string day;
  FIELDS(Friends, friends, requestsIn, requestsSeen, requestsOut, giftsFrom, sentTo, apTaken, day)

  static bool Holds(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }
  /// How another player stands to the owner of these lists.
  TAVRO::Network::FriendStatus StatusOf(int other) const {
    using TAVRO::Network::FriendStatus;
    if (Holds(friends, other)) return FriendStatus::Friend;
    if (Holds(requestsOut, other)) return FriendStatus::SendRequest;
    if (Holds(requestsIn, other)) return FriendStatus::ReceiveRequest;
    return FriendStatus::None;
  }
  /// Gifts sent and AP taken count per game day.
  void StartDay(const std::string& today) {
    if (day == today) return;
    day = today;
    sentTo.clear();
    apTaken = 0;
  }
};

}  // namespace devserver
