#pragma once

#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

struct ServerSetting : ResponseBase {
  struct List {
    int id = 0;  ///< ServerSettingType
    int value = 0;
    std::string text_value;
    std::string datetime_value;
    FIELDS(List, id, value, text_value, datetime_value)

    DATE_PROPERTY(DatetimeValue, datetime_value)
  };

  Array<Shared<List>> list;
  FIELDS(ServerSetting, list)

  void Cache() const;
};

/// The base addresses to use from now on.
struct Url : ResponseBase {
  struct List {
    int id = 0;  ///< UrlId
    std::string url;
    FIELDS(List, id, url)
  };

  Array<Shared<List>> list;
  FIELDS(Url, list)

  void Cache() const;
};

/// The loose files on the content server.
struct AssetPath : ResponseBase {
  struct List {
    struct Files {
      std::string path;
      std::string hash;
      FIELDS(Files, path, hash)
    };

    int type = 0;  ///< AssetTypeId
    Array<Shared<Files>> files;
    FIELDS(List, type, files)
  };

  Array<Shared<List>> list;
  FIELDS(AssetPath, list)
};

/// The version of the content and the master data.
struct Cdn : ResponseBase {
  std::string cdn_version;
  FIELDS(Cdn, cdn_version)

  void Cache() const;
};

struct MetaFile : ResponseBase {
  struct List {
    std::string path;
    std::string ver;
    FIELDS(List, path, ver)
  };

  Array<Shared<List>> list;
  FIELDS(MetaFile, list)
};

/// The verdict of the forbidden-word check.
struct NgCheck : ResponseBase {
  int is_ok = 0;
  FIELDS(NgCheck, is_ok)
};

struct Push : ResponseBase {
  struct List {
    int id = 0;
    int type = 0;
    int value = 0;
    std::string message;
    std::string title;
    FIELDS(List, id, type, value, message, title)
  };

  Array<Shared<List>> list;
  FIELDS(Push, list)
};

/// Notifications for the device to schedule.
struct LocalPush : ResponseBase {
  struct List {
    int type = 0;  ///< LocalPushType
    int type_id = 0;
    std::string notice_datetime;
    FIELDS(List, type, type_id, notice_datetime)

    DATE_PROPERTY(NoticeDatetime, notice_datetime)
  };

  Array<Shared<List>> list;
  FIELDS(LocalPush, list)
};

/// How many adverts the player has watched.
struct Ad : ResponseBase {
  int count = 0;
  int battle_count = 0;
  FIELDS(Ad, count, battle_count)

  void Cache() const;
};

/// The time at which the game's day changes.
struct BorderTime : ResponseBase {
  int border_h = 0;
  int border_m = 0;
  FIELDS(BorderTime, border_h, border_m)
};

struct Point : ResponseBase {
  int point_count = 0;
  FIELDS(Point, point_count)
};

}  // namespace TAVRO::Network::Response
