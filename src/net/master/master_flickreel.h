/*
 * Describes the short-video app through five separate tables: videos, tags, accounts, comment
 * phrases and effects. A video points to its tags and its account by id, so showing one in full
 * means joining those tables. Videos, phrases and effects also carry a collection_id, which links
 * them to the unlockable entries of MasterCollection. No method here does the joining; that is
 * left to the caller.
 */
#pragma once

#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// The short-video app's videos.
struct MasterFlickreel : ResponseBase {
  struct List {
    // Holds the id alone; the title and type of the tag are in the MasterFlickreelTag row with the
    // same flickreel_tag_id.
    struct Tag {
      int flickreel_tag_id = 0;
      FIELDS(Tag, flickreel_tag_id)
    };

    int flickreel_id = 0;
    int collection_id = 0;
    std::string title;
    int good_count = 0;
    // Matches flickreel_account_id in MasterFlickreelAccount, whose row has the name and icon of
    // the poster.
    int flickreel_account_id = 0;
    int next_flickreel_id = 0;
    // The thumbnail bounds are in milliseconds: 1500 to 4000 would span two and a half seconds.
    int thumbnail_start_msec = 0;
    int thumbnail_end_msec = 0;
    // The "new" period is a pair of its own, separate from release_datetime, so changing one
    // leaves the other as it was.
    std::string new_start_datetime;
    std::string new_end_datetime;
    Array<Shared<Tag>> tag;
    std::string release_datetime;
    FIELDS(List, flickreel_id, collection_id, title, good_count, flickreel_account_id,
           next_flickreel_id, thumbnail_start_msec, thumbnail_end_msec, new_start_datetime,
           new_end_datetime, tag, release_datetime)

    DATE_PROPERTY(NewStartDatetime, new_start_datetime)
    DATE_PROPERTY(NewEndDatetime, new_end_datetime)
    DATE_PROPERTY(ReleaseDatetime, release_datetime)
  };

  Array<Shared<List>> list;
  FIELDS(MasterFlickreel, list)
};

struct MasterFlickreelTag : ResponseBase {
  struct List {
    int flickreel_tag_id = 0;
    int flickreel_tag_type = 0;
    std::string title;
    // Bounds of the pickup period, kept as text with a date property for each.
    std::string pickup_start_datetime;
    std::string pickup_end_datetime;
    FIELDS(List, flickreel_tag_id, flickreel_tag_type, title, pickup_start_datetime,
           pickup_end_datetime)

    DATE_PROPERTY(PickupStartDatetime, pickup_start_datetime)
    DATE_PROPERTY(PickupEndDatetime, pickup_end_datetime)
  };

  Array<Shared<List>> list;
  FIELDS(MasterFlickreelTag, list)
};

/// The accounts that post videos.
struct MasterFlickreelAccount : ResponseBase {
  struct List {
    int flickreel_account_id = 0;
    std::string flickreel_account_code;
    std::string title;
    std::string introduction;
    FIELDS(List, flickreel_account_id, flickreel_account_code, title, introduction)

    std::string SnsIconPath() const { return "CharaIcon/icon_chara_" + flickreel_account_code; }
  };

  Array<Shared<List>> list;
  FIELDS(MasterFlickreelAccount, list)
};

/// The phrases that a player's comment is made of.
struct MasterFlickreelComment : ResponseBase {
  struct List {
    int flickreel_comment_id = 0;
    int collection_id = 0;
    std::string message;
    int comment_type = 0;  ///< FlickreelCommentType
    FIELDS(List, flickreel_comment_id, collection_id, message, comment_type)
  };

  Array<Shared<List>> list;
  FIELDS(MasterFlickreelComment, list)
};

struct MasterFlickreelEffect : ResponseBase {
  struct List {
    // The effect's own key; collection_id next to it is a different number and the two can't be
    // swapped.
    int flickreel_effect_id = 0;
    int collection_id = 0;
    FIELDS(List, flickreel_effect_id, collection_id)
  };

  Array<Shared<List>> list;
  FIELDS(MasterFlickreelEffect, list)
};

}  // namespace TAVRO::Network::Response
