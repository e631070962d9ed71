#pragma once

#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

struct Friend : ResponseBase {
  struct List {
    int id = 0;
    std::string name;
    int level = 0;
    int sort_no = 0;
    int set_icon_collection_id = 0;
    int frame_id = 0;
    std::string introduction;
    std::string total_strenght;
    std::string last_login;
    int is_send = 0;
    int is_request = 0;
    FIELDS(List, id, name, level, sort_no, set_icon_collection_id, frame_id, introduction,
           total_strenght, last_login, is_send, is_request)

    DATE_PROPERTY(LastLogin, last_login)

    bool CanSend() const { return is_send == 0; }
    bool CanRequest() const { return is_request == 0; }
  };

  int get_ap = 0;      ///< AP received from friends today.
  int can_get_ap = 0;  ///< AP gifts waiting.
  Array<Shared<List>> list;
  FIELDS(Friend, get_ap, can_get_ap, list)

  Array<Shared<List>> GetFriendsWithoutMe() const;
  /// Whether "send to all" would reach anyone.
  bool CanSendApAll() const;
  /// Whether gifts are waiting and today's limit leaves room.
  bool CanReceiveApAll() const;
};

/// The counts behind the friend badges. It is its own store: the static functions work on the
/// last record cached, and read 0 while there is none.
struct FriendStatus : ResponseBase {
  int can_get_ap = 0;
  int request_count = 0;
  FIELDS(FriendStatus, can_get_ap, request_count)

  void Cache() const;
  static int RequestCount();
  static void SetRequestCount(int count);
  static int BadgeNum();
  static void Clear();
};

struct FriendAddResult : ResponseBase {
  int result = 0;  ///< Network::FriendAddResult
  FIELDS(FriendAddResult, result)
};

struct FriendRequestResult : ResponseBase {
  int result = 0;  ///< Network::FriendRequestResult
  FIELDS(FriendRequestResult, result)
};

}  // namespace TAVRO::Network::Response
