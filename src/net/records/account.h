#pragma once

#include "net/enums/account.h"
#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// The player's account.
struct User : ResponseBase {
  struct List {
    int id = 0;
    std::string name;
    int level = 0;
    int rp = 0;  ///< Player experience.
    std::string birth_day;
    int birth_day_date = 0;
    int birth_day_month = 0;
    int max_ap = 0;
    int max_friend = 0;
    int max_friend_ap = 0;
    std::string friend_code;
    int set_character_id = 0;
    int set_icon_collection_id = 0;
    int set_frame_collection_id = 0;
    int is_vip = 0;
    std::string vip_expires_datetime;
    int is_cancel = 0;
    int is_restore = 0;
    int is_renew = 0;
    int renew_yen_price = 0;
    std::string introduction;
    int is_term_view = 0;
    int is_review = 0;
    FIELDS(List, id, name, level, rp, birth_day, birth_day_date, birth_day_month, max_ap,
           max_friend, max_friend_ap, friend_code, set_character_id, set_icon_collection_id,
           set_frame_collection_id, is_vip, vip_expires_datetime, is_cancel, is_restore, is_renew,
           renew_yen_price, introduction, is_term_view, is_review)

    DATE_PROPERTY(BirthDay, birth_day)
    DATE_PROPERTY(VipExpiresDatetime, vip_expires_datetime)
  };

  Array<Shared<List>> list;
  FIELDS(User, list)

  void Cache() const;
};

/// The player's settings that the server keeps.
struct UserConfig : ResponseBase {
  struct List {
    int id = 0;  ///< ConfigTypeId
    int value = 0;
    FIELDS(List, id, value)
  };

  Array<Shared<List>> list;
  FIELDS(UserConfig, list)

  /// 0 for a setting without a row.
  int Get(ConfigTypeId typeId) const;
  void Set(ConfigTypeId typeId, int value);
  /// Takes the language and the news switch into the local save.
  void Cache() const;
};

struct Login : ResponseBase {
  int is_created = 0;
  int id = 0;
  FIELDS(Login, is_created, id)

  void Cache() const;
};

struct Session : ResponseBase {
  std::string id;
  FIELDS(Session, id)
};

/// The codes by which another device can take this account over.
struct Takeover : ResponseBase {
  struct List {
    int type = 0;  ///< TakeoverType
    std::string code;
    FIELDS(List, type, code)
  };

  int is_password = 0;
  Array<Shared<List>> list;
  FIELDS(Takeover, is_password, list)

  /// Empty when there is none.
  std::string GetCodeByType(TakeoverType type) const;
  /// Does nothing while `list` is null.
  void SetCode(TakeoverType type, std::string code);
};

/// One account's first and last login. A reply may leave it out, which IsSent tells.
struct LoginDates : ResponseBase {
  std::string last;
  std::string first;
  FIELDS(LoginDates, last, first)

  DATE_PROPERTY(Last, last)
  DATE_PROPERTY(First, first)
};

/// This device's account beside the one that a takeover code belongs to.
struct TakeoverStatus : ResponseBase {
  using MyLogin = LoginDates;
  using OtherLogin = LoginDates;

  int status = 0;  ///< Network::TakeoverStatus
  Shared<MyLogin> my_login = MakeShared<MyLogin>();
  Shared<OtherLogin> other_login = MakeShared<OtherLogin>();
  FIELDS(TakeoverStatus, status, my_login, other_login)
};

struct TakeoverUser : ResponseBase {
  int id = 0;
  FIELDS(TakeoverUser, id)
};

/// The player's identity with the maker's platform.
struct PfUser : ResponseBase {
  std::string auth_code;
  std::string term_id;
  int status = 0;
  FIELDS(PfUser, auth_code, term_id, status)
};

struct DebugUser : ResponseBase {
  struct List {
    int id = 0;
    std::string create_datetime;
    FIELDS(List, id, create_datetime)

    DATE_PROPERTY(CreateDatetime, create_datetime)
  };

  Array<Shared<List>> list;
  FIELDS(DebugUser, list)
};

/// The step each tutorial has reached.
struct Tutorial : ResponseBase {
  struct List {
    int type = 0;  ///< TutorialType
    int step = 0;
    FIELDS(List, type, step)
  };

  Array<Shared<List>> list;
  FIELDS(Tutorial, list)

  void Cache() const;
};

struct IconRow {
  int id = 0;
  int is_get = 0;
  int is_set = 0;
  std::string get_datetime;
  int is_new = 0;
  int sort_no = 0;
  FIELDS(IconRow, id, is_get, is_set, get_datetime, is_new, sort_no)

  DATE_PROPERTY(GetDatetime, get_datetime)
};

/// The icons and icon frames a player can wear.
struct Icon : ResponseBase {
  using List = IconRow;
  using Frame = IconRow;

  Array<Shared<List>> list;
  Array<Shared<Frame>> frame;
  FIELDS(Icon, list, frame)
};

}  // namespace TAVRO::Network::Response
