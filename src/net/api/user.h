/*
 * Declares the requests on the player's own account: connecting a device, logging in, then reading
 * or changing settings, profile and icons. The order matters at the start: UserConnectPf yields
 * the auth code, UserLogin sends it in, and NetworkManager keeps the player and session ids from
 * that reply. Each struct pairs a path with an optional body and reply. Every body member is also
 * named in FIELDS and every record in RECORDS, so a new one needs both entries.
 */
#pragma once

#include "net/records/account.h"
#include "net/records/collection.h"
#include "net/records/item.h"
#include "net/records/system.h"
#include "net/records/target_access.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

/// Exchanges the device's identifiers for the auth code that logs in.
struct UserConnectPf : Request<UserConnectPf> {
  struct PostData : PostBase {
    std::string auth_code;
    std::string term_id;
    int platform_id = 0;  // PlatformId
    std::string android_id;
    std::string device_uuid;
    std::string udp_store_name;
    FIELDS(PostData, auth_code, term_id, platform_id, android_id, device_uuid, udp_store_name)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::PfUser> pf_user;
    RECORDS(pf_user)
  };
  OPERATION("user/connectPf")
};

// The capital D belongs to the path, unlike the lower-case names in the other paths here; keep it
// when editing.
struct UserDeleteUser : Request<UserDeleteUser> {
  OPERATION("user/DeleteUser")
};

// Sends two of the fields that UserConnectPf sends, and no auth code with them.
struct UserDisconnectPf : Request<UserDisconnectPf> {
  struct PostData : PostBase {
    std::string android_id;
    std::string udp_store_name;
    FIELDS(PostData, android_id, udp_store_name)
  };
  OPERATION("user/disconnectPf")
};

// Has no body fields of its own and returns the same type of user_config record as the login
// reply, so settings can be read again without a new login.
struct UserGetConfig : Request<UserGetConfig> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::UserConfig> user_config;
    RECORDS(user_config)
  };
  OPERATION("user/getConfig")
};

// Shares its body type with UserConnectPf, so a field added there is sent here too.
struct UserGetDebugUser : Request<UserGetDebugUser> {
  using PostData = UserConnectPf::PostData;
  struct ResponseData : ApiResponseBase {
    Shared<Response::DebugUser> debug_user;
    RECORDS(debug_user)
  };
  OPERATION("user/getDebugUser")
};

struct UserGetIconList : Request<UserGetIconList> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Icon> icon;
    Shared<Response::TargetAccess> target_access;
    RECORDS(icon, target_access)
  };
  OPERATION("user/getIconList")
};

/// Its reply gives the player id and the session id of every later request.
struct UserLogin : Request<UserLogin> {
  using Config = Response::UserConfig::List;
  struct PostData : PostBase {
    std::string auth_code;
    std::string term_id;
    std::string device_uuid;
    std::string tracker_name;
    std::string country_code;
    std::string timezone;
    // Held as text; DATE_PROPERTY below ties the name Now to it.
    std::string now;
    int platform_id = 0;  // PlatformId
    std::vector<Config> config;
    int is_vip = 0;
    std::string login_str1;
    int login_int1 = 0;
    int login_int2 = 0;
    std::string udp_store_name;
    FIELDS(PostData, auth_code, term_id, device_uuid, tracker_name, country_code, timezone, now,
           platform_id, config, is_vip, login_str1, login_int1, login_int2, udp_store_name)

    DATE_PROPERTY(Now, now)
  };
  // On status Success, NetworkManager::KeepLogin reads login->id and session->id from here into
  // currentPlayerId and currentSessionId, so a successful reply must carry those two records. It
  // reads none of the others.
  struct ResponseData : ApiResponseBase {
    Shared<Response::Login> login;
    Shared<Response::UserConfig> user_config;
    Shared<Response::Tutorial> tutorial;
    Shared<Response::Session> session;
    Shared<Response::ServerSetting> server_setting;
    Shared<Response::BorderTime> border_time;
    Shared<Response::User> user;
    Shared<Response::Takeover> takeover;
    Shared<Response::Collection> collection;
    RECORDS(login, user_config, tutorial, session, server_setting, border_time, user, takeover,
            collection)
  };
  OPERATION("user/login")
};

/// Settles the AP regained while the app was in the background.
struct UserRecoveryAp : Request<UserRecoveryAp> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    RECORDS(item)
  };
  OPERATION("user/recoveryAp")
};

struct UserSetAge : Request<UserSetAge> {
  struct PostData : PostBase {
    int age_id = 0;
    FIELDS(PostData, age_id)
  };
  OPERATION("user/setAge")
};

// Sends a list of rows, so one request can change several settings; no record comes back, only the
// status.
struct UserSetConfig : Request<UserSetConfig> {
  using Config = Response::UserConfig::List;
  struct PostData : PostBase {
    std::vector<Config> config;
    FIELDS(PostData, config)
  };
  OPERATION("user/setConfig")
};

struct UserSetDeviceToken : Request<UserSetDeviceToken> {
  struct PostData : PostBase {
    std::string device_token;
    FIELDS(PostData, device_token)
  };
  OPERATION("user/setDeviceToken")
};

struct UserSetIcon : Request<UserSetIcon> {
  struct PostData : PostBase {
    int collection_id = 0;
    FIELDS(PostData, collection_id)
  };
  OPERATION("user/setIcon")
};

// Has the same body as UserSetIcon: only the path tells the server whether collection_id is meant
// as a frame or as an icon.
struct UserSetIconFrame : Request<UserSetIconFrame> {
  struct PostData : PostBase {
    int collection_id = 0;
    FIELDS(PostData, collection_id)
  };
  OPERATION("user/setIconFrame")
};

struct UserSetUserIntroduction : Request<UserSetUserIntroduction> {
  struct PostData : PostBase {
    std::string introduction;
    FIELDS(PostData, introduction)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::User> user;
    RECORDS(user)
  };
  OPERATION("user/setUserIntroduction")
};

// Name and birthday travel in one body, so changing one still sends the other, which is an empty
// string unless the caller fills it in. The reply brings back the user record.
struct UserSetUserName : Request<UserSetUserName> {
  struct PostData : PostBase {
    std::string name;
    std::string birthday;
    FIELDS(PostData, name, birthday)

    DATE_PROPERTY(Birthday, birthday)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::User> user;
    RECORDS(user)
  };
  OPERATION("user/setUserName")
};

/// Reports that the player shared something.
struct UserShare : Request<UserShare> {
  OPERATION("user/share")
};

/// Reports that the terms of use were accepted.
struct UserViewTerm : Request<UserViewTerm> {
  OPERATION("user/viewTerm")
};

}  // namespace TAVRO::Network::Api
