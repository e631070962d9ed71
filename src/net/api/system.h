#pragma once

#include "net/records/system.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct SystemGetAssetPath : Request<SystemGetAssetPath> {
  struct PostData : PostBase {
    int platform_id = 0;  // PlatformId
    FIELDS(PostData, platform_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::AssetPath> asset_path;
    RECORDS(asset_path)
  };
  OPERATION("system/getAssetPath")
};

/// The first request of a run: caching its reply sets the addresses and the content version.
struct SystemGetUrl : Request<SystemGetUrl> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Url> url;
    Shared<Response::Cdn> cdn;
    RECORDS(url, cdn)
  };
  OPERATION("system/getUrl")
};

/// Checks a text that the player entered against the forbidden words.
struct SystemNgWordCheck : Request<SystemNgWordCheck> {
  struct PostData : PostBase {
    std::string word;
    int is_address_check = 0;  // 1 also refuses web and mail addresses.
    FIELDS(PostData, word, is_address_check)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::NgCheck> ng_check;
    RECORDS(ng_check)
  };
  OPERATION("system/ngWordCheck")
};

struct SystemPostLog : Request<SystemPostLog> {
  struct PostData : PostBase {
    std::string device_uuid;
    std::string term_id;
    FIELDS(PostData, device_uuid, term_id)
  };
  OPERATION("system/postLog")
};

/// The step travels in the common fields `tutorial_type` and `tutorial_step`.
struct SystemStepTutorial : Request<SystemStepTutorial> {
  OPERATION("system/stepTutorial")
};

/// Succeeds while the open test is running.
struct TestGetStatus : Request<TestGetStatus> {
  OPERATION("test/getStatus")
};

/// The rhythm game's play log, which travels in the common field `debug_text`.
struct TestPostLog : Request<TestPostLog> {
  using PostData = SystemPostLog::PostData;
  OPERATION("test/postLog")
};

}  // namespace TAVRO::Network::Api
