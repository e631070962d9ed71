#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

/// How another player stands to this one.
ENUM(FriendStatus, None = 0, SendRequest = 1, ReceiveRequest = 2, Friend = 3)

ENUM(FriendAddResult, None = 0, Success = 1, FriendFull = 2)

ENUM(FriendRequestResult, None = 0, Success = 1, FriendFull = 2, MyFriendFull = 3)

/// Who makes the call.
ENUM(PhoneType, Other = 1, Myself = 2)

ENUM(RoomDateType, Situation = 1, Present = 2, VideoChat = 3)

ENUM(JobTargetType, Part = 1, Chat = 2)

/// The state of a part-time job.
ENUM(JopStatus, None = 0, OnGoing = 1, End = 2)

ENUM(MovieStatus, Unplayed = 0, Playing = 1, Played = 2)

ENUM(MovieThumbnailType, Image = 1, Movie = 2)

ENUM(FlickreelTagType, Normal = 1, Character = 2)

ENUM(FlickreelCommentType, A = 1, B = 2)

}  // namespace TAVRO::Network
