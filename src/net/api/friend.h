/*
 * Declares the requests between players: searching, asking, accepting, declining and deleting
 * friends, and sending or collecting AP. Most replies carry the friend rows, the friend_status or
 * both, so a change comes back with its new state. Members are called friend_ because friend is a
 * C++ keyword. Answering a request takes the friend_id of a player from
 * UserAwaitingApprovalFriend.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/friend.h"
#include "net/records/item.h"
#include "net/records/target_access.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

/// Accepts a friend request.
struct UserAddFriend : Request<UserAddFriend> {
  struct PostData : PostBase {
    int friend_id = 0;
    FIELDS(PostData, friend_id)
  };
  // friend_add_result tells how this call went, while friend_ holds friend rows.
  struct ResponseData : ApiResponseBase {
    Shared<Response::Friend> friend_;
    Shared<Response::FriendAddResult> friend_add_result;
    RECORDS(friend_, friend_add_result)
  };
  OPERATION("user/addFriend")
};

/// The players whose requests wait for an answer.
struct UserAwaitingApprovalFriend : ListRequest<UserAwaitingApprovalFriend> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Friend> friend_;
    Shared<Response::TargetAccess> target_access;
    RECORDS(friend_, target_access)
  };
  OPERATION("user/awaitingApprovalFriend")
};

// Deletes a friend by id. The reply has both the friend rows and the status, unlike
// UserRejectionFriend, which returns the status alone.
struct UserDeleteFriend : Request<UserDeleteFriend> {
  struct PostData : PostBase {
    int friend_id = 0;
    FIELDS(PostData, friend_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Friend> friend_;
    Shared<Response::FriendStatus> friend_status;
    RECORDS(friend_, friend_status)
  };
  OPERATION("user/deleteFriend")
};

/// Collects the AP that friends have sent.
struct UserGetFriendAp : Request<UserGetFriendAp> {
  // Names no friend: the request is not limited to the AP of one player.
  struct PostData : PostBase {
    int auto_send = 0;
    FIELDS(PostData, auto_send)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Friend> friend_;
    Shared<Response::FriendStatus> friend_status;
    RECORDS(item, friend_, friend_status)
  };
  OPERATION("user/getFriendAp")
};

// Reads the friend list. Its reply type also offers lookups, so callers can find a row by id, or
// the player's own, without walking the list themselves.
struct UserGetFriendList : ListRequest<UserGetFriendList> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Friend> friend_;
    Shared<Response::TargetAccess> target_access;
    RECORDS(friend_, target_access)

    Shared<Response::Friend::List> GetFriend(int id) const;
    /// The player's own row; empty before login.
    Shared<Response::Friend::List> GetMe() const;
  };
  OPERATION("user/getFriendList")
};

/// Declines a friend request.
struct UserRejectionFriend : Request<UserRejectionFriend> {
  struct PostData : PostBase {
    int friend_id = 0;
    FIELDS(PostData, friend_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::FriendStatus> friend_status;
    RECORDS(friend_status)
  };
  OPERATION("user/rejectionFriend")
};

// Asks another player to become a friend. The reply has only the result of asking, with no friend
// rows, as the other side has yet to accept through UserAddFriend.
struct UserRequestFriend : Request<UserRequestFriend> {
  struct PostData : PostBase {
    int friend_id = 0;
    FIELDS(PostData, friend_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::FriendRequestResult> friend_request_result;
    RECORDS(friend_request_result)
  };
  OPERATION("user/requestFriend")
};

// Finds players by friend code. The code is text, so leading zeros survive. The reply type is that
// of UserAwaitingApprovalFriend, and a change there applies here as well.
struct UserSearchFriend : ListRequest<UserSearchFriend> {
  struct PostData : PostBase {
    std::string friend_code;
    FIELDS(PostData, friend_code)
  };
  using ResponseData = UserAwaitingApprovalFriend::ResponseData;
  OPERATION("user/searchFriend")
};

// Sends AP to several friends in one call. Inside this struct Friend means a bare id row; the
// reply therefore spells out Response::Friend to get the full record.
struct UserSendFriendAp : Request<UserSendFriendAp> {
  using Friend = Response::IdRow;
  struct PostData : PostBase {
    std::vector<Friend> friend_;
    FIELDS(PostData, friend_)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Friend> friend_;
    RECORDS(friend_)
  };
  OPERATION("user/sendFriendAp")
};

// Asks for the friend status alone, without the rows that the list requests carry.
struct UserViewRequestCount : Request<UserViewRequestCount> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::FriendStatus> friend_status;
    RECORDS(friend_status)
  };
  OPERATION("user/viewRequestCount")
};

}  // namespace TAVRO::Network::Api
