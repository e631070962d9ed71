/*
 * Holds three replies of the short-video app as plain records: the choices offered to the player,
 * what was said on the videos, and the state of the movies. Rows refer to one another by id
 * instead of by pointer: flickreel_id ties comments, favorites and movies to a video, and
 * usr_player_id ties a comment or effect to a row in users. Nothing here checks that an id has a
 * matching row, so a lookup must allow for a miss.
 */
#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The short-video app: the videos it recommends, and the player's comments and effects.
struct Flickreel : ResponseBase {
  struct Recommend {
    int recommend_flickreel_id = 0;
    FIELDS(Recommend, recommend_flickreel_id)
  };

  struct Comment {
    int comment_id = 0;
    FIELDS(Comment, comment_id)
  };

  struct Effect {
    int effect_id = 0;
    FIELDS(Effect, effect_id)
  };

  Array<Shared<Recommend>> recommend;
  Array<Shared<Comment>> comment;
  Array<Shared<Effect>> effect;
  FIELDS(Flickreel, recommend, comment, effect)
};

/// What players and the app's own accounts said, timed to the video.
struct FlickreelComment : ResponseBase {
  struct List {
    struct UserComment {
      struct Message {
        // A player's comment travels as an id, not as text; in this record MasterComment is the
        // one that carries its message as a string.
        int comment_id = 0;
        FIELDS(Message, comment_id)
      };

      int usr_player_id = 0;
      Array<Shared<Message>> message;
      int start_msec = 0;
      FIELDS(UserComment, usr_player_id, message, start_msec)
    };

    struct UserEffect {
      int usr_player_id = 0;
      int comment_id = 0;
      int start_msec = 0;
      FIELDS(UserEffect, usr_player_id, comment_id, start_msec)
    };

    struct MasterComment {
      int flickreel_account_id = 0;
      std::string message;
      int effect_id = 0;
      int start_msec = 0;
      FIELDS(MasterComment, flickreel_account_id, message, effect_id, start_msec)
    };

    int flickreel_id = 0;
    Array<Shared<UserComment>> user_comment;
    Array<Shared<UserEffect>> user_effect;
    Array<Shared<MasterComment>> master_comment;
    FIELDS(List, flickreel_id, user_comment, user_effect, master_comment)
  };

  struct Users {
    struct Favorite {
      int flickreel_id = 0;
      FIELDS(Favorite, flickreel_id)
    };

    int usr_player_id = 0;
    std::string name;
    std::string introduction;
    int icon_id = 0;
    int frame_id = 0;
    // Kept as an int. Inside this namespace the bare name FriendStatus can also mean the record in
    // friend.h, so qualify the enum as Network::FriendStatus.
    int friend_status = 0;  ///< Network::FriendStatus
    Array<Shared<Favorite>> favorite;
    FIELDS(Users, usr_player_id, name, introduction, icon_id, frame_id, friend_status, favorite)
  };

  Array<Shared<List>> list;
  Array<Shared<Users>> users;
  FIELDS(FlickreelComment, list, users)

  void Cache() const;
};

struct FlickreelMovie : ResponseBase {
  struct List {
    std::string url;
    int flickreel_id = 0;
    int is_get = 0;
    std::string cookie;
    // A plain number here, without a typed accessor like Status() in Movie::List.
    int status = 0;
    int progress = 0;
    int is_favorite = 0;
    int comment_count = 0;
    FIELDS(List, url, flickreel_id, is_get, cookie, status, progress, is_favorite, comment_count)
  };

  Array<Shared<List>> list;
  FIELDS(FlickreelMovie, list)

  void Cache() const;
};

}  // namespace TAVRO::Network::Response
