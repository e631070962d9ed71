/*
 * Describes the requests that carry an account from one device to another. Two of them set the
 * social link and the password, and the other two look up the account behind a code and then move
 * it. Each struct only pairs an operation path with its body and reply. The look-up and the move
 * send the same code, type and password, so a caller can pass on what it has just looked up.
 */
#pragma once

#include "net/records/account.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

/// Asks whose account a takeover code belongs to.
struct UserGetTakeoverCodeOther : Request<UserGetTakeoverCodeOther> {
  struct PostData : PostBase {
    std::string takeover_code;
    int takeover_type = 0;  // TakeoverType
    std::string password;
    FIELDS(PostData, takeover_code, takeover_type, password)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::TakeoverStatus> takeover_status;
    RECORDS(takeover_status)
  };
  OPERATION("user/getTakeoverCodeOther")
};

/// Moves the code's account to this device.
struct UserInputTakeoverCode : Request<UserInputTakeoverCode> {
  using UserConfig = Response::UserConfig::List;
  struct PostData : PostBase {
    int platform_id = 0;  // PlatformId
    std::string takeover_code;
    int takeover_type = 0;  // TakeoverType
    std::string password;
    std::string term_id;
    // Rows of the same type that the login and setConfig requests send.
    std::vector<UserConfig> user_config;
    FIELDS(PostData, platform_id, takeover_code, takeover_type, password, term_id, user_config)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::TakeoverUser> takeover_user;
    RECORDS(takeover_user)
  };
  OPERATION("user/inputTakeoverCode")
};

/// Links a social account; an empty code removes the link.
struct UserUpdateTakeoverCode : Request<UserUpdateTakeoverCode> {
  struct PostData : PostBase {
    std::string takeover_code;
    int takeover_type = 0;  // TakeoverType
    FIELDS(PostData, takeover_code, takeover_type)
  };
  OPERATION("user/updateTakeoverCode")
};

// Sends the password alone, without a code or a type. It has no ResponseData of its own, so the
// outcome shows only in the status.
struct UserUpdateTakeoverPassword : Request<UserUpdateTakeoverPassword> {
  struct PostData : PostBase {
    std::string password;
    FIELDS(PostData, password)
  };
  OPERATION("user/updateTakeoverPassword")
};

}  // namespace TAVRO::Network::Api
