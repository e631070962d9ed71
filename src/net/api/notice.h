/*
 * Declares the calls that fetch announcements and places to obtain things, and the small reports
 * sent when the player sees or closes a notice. Most of the reports post an id and declare no
 * reply records, so success or failure is what the caller gets from them.
 */
#pragma once

#include "net/records/notice.h"
#include "net/records/target_access.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

/// The announcements shown before login.
struct InfoGetTitleInfo : Request<InfoGetTitleInfo> {
  struct PostData : PostBase {
    // Enum values travel as plain ints in these bodies, so the compiler accepts any number; the
    // enum named beside a field gives its range.
    int language_id = 0;  // LanguageId
    int platform_id = 0;  // PlatformId
    FIELDS(PostData, language_id, platform_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Info> info;
    RECORDS(info)
  };
  OPERATION("info/getTitleInfo")
};

/// Where cards, items and collection items can be obtained.
struct InfoGetTargetAccess : ListRequest<InfoGetTargetAccess> {
  struct PostData : PostBase {
    int scene_type = 0;  // SceneType
    int card_id = 0;
    FIELDS(PostData, scene_type, card_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::TargetAccess> target_access;
    RECORDS(target_access)
  };
  OPERATION("info/getTargetAccess")
};

// Differs from the other view reports here: it posts no id and gets target_access records back.
struct InfoViewReview : Request<InfoViewReview> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::TargetAccess> target_access;
    RECORDS(target_access)
  };
  OPERATION("info/viewReview")
};

struct InfoViewInfo : Request<InfoViewInfo> {
  struct PostData : PostBase {
    int info_id = 0;
    FIELDS(PostData, info_id)
  };
  OPERATION("info/viewInfo")
};

struct InfoViewEventUrl : Request<InfoViewEventUrl> {
  struct PostData : PostBase {
    int event_id = 0;
    FIELDS(PostData, event_id)
  };
  OPERATION("info/viewEventUrl")
};

struct InfoViewPopup : Request<InfoViewPopup> {
  struct PostData : PostBase {
    int popup_id = 0;
    FIELDS(PostData, popup_id)
  };
  OPERATION("info/viewPopup")
};

// Has its own PostData, with the same shape as that of InfoViewPopup but a separate type, so a
// body built for one can't be passed as the other.
struct InfoClosePopup : Request<InfoClosePopup> {
  struct PostData : PostBase {
    int popup_id = 0;
    FIELDS(PostData, popup_id)
  };
  OPERATION("info/closePopup")
};

struct InfoViewSale : Request<InfoViewSale> {
  struct PostData : PostBase {
    int sale_id = 0;
    FIELDS(PostData, sale_id)
  };
  OPERATION("info/viewSale")
};

/// Reports that a toast was raised.
struct InfoSetToast : Request<InfoSetToast> {
  struct PostData : PostBase {
    int toast_type = 0;  // ToastType
    int toast_id = 0;
    // FIELDS lists this string, so the text is what gets posted; the ToastDatetime property below
    // is a date view of the same member.
    std::string toast_datetime;
    FIELDS(PostData, toast_type, toast_id, toast_datetime)

    DATE_PROPERTY(ToastDatetime, toast_datetime)
  };
  OPERATION("info/setToast")
};

// Repeats the type and id pair of InfoSetToast. A toast raised with type 2 and id 15 has to be
// reported here with the same two numbers to refer to the same toast.
struct InfoViewToast : Request<InfoViewToast> {
  struct PostData : PostBase {
    int toast_type = 0;  // ToastType
    int toast_id = 0;
    int view_type = 0;
    FIELDS(PostData, toast_type, toast_id, view_type)
  };
  OPERATION("info/viewToast")
};

}  // namespace TAVRO::Network::Api
