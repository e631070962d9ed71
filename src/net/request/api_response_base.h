#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/reflect/fields.h"
#include "net/enums/account.h"
#include "net/enums/request.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Api {

/// The envelope at the top level of every reply. A part that the reply omits stays empty.
struct ApiResponseBase {
  struct ApiStatus {
    int api_status = 0;
    FIELDS(ApiStatus, api_status)

    bool Is(AppStatus status) const { return api_status == static_cast<int>(status); }
  };

  /// The game's page in each store.
  struct StoreUrl {
    struct List {
      int platform_id = 0;
      std::string url;
      FIELDS(List, platform_id, url)
    };
    engine::Array<engine::Shared<List>> list;
    FIELDS(StoreUrl, list)

    /// Empty when that store is not listed.
    std::string GetUrl(StorePlatfromId platformId) const {
      const auto entry = list.Find(
          [&](auto& row) { return row && row->platform_id == engine::ToInt(platformId); });
      return entry ? entry->url : "";
    }
  };

  struct ServerTime {
    std::string base_time;        ///< The server's clock.
    std::string full_time;        ///< When the player's AP will be full.
    std::string login_base_time;  ///< When the next game day begins.
    FIELDS(ServerTime, base_time, full_time, login_base_time)

    DATE_PROPERTY(BaseTime, base_time)
    DATE_PROPERTY(FullTime, full_time)
    DATE_PROPERTY(LoginBaseTime, login_base_time)
  };

  /// Local notifications to schedule.
  struct LocalPush {
    struct List {
      int type = 0;  // LocalPushType
      std::string notice_time;
      int character_id = 0;
      std::string title;
      std::string message;
      int collection_id = 0;
      FIELDS(List, type, notice_time, character_id, title, message, collection_id)

      DATE_PROPERTY(NoticeTime, notice_time)
    };
    engine::Array<engine::Shared<List>> list;
    FIELDS(LocalPush, list)
  };

  /// Calls and chats that unlock at a set time.
  struct CallCollection {
    struct List {
      int collection_id = 0;
      std::string release_datetime;
      FIELDS(List, collection_id, release_datetime)

      DATE_PROPERTY(ReleaseDateTime, release_datetime)
    };
    engine::Array<engine::Shared<List>> list;
    FIELDS(CallCollection, list)
  };

  /// Home notices to raise.
  struct NoticeToast {
    struct List {
      int type = 0;  // ToastType
      FIELDS(List, type)
    };
    engine::Array<engine::Shared<List>> list;
    FIELDS(NoticeToast, list)
  };

  /// When the player's data last changed on the server, and when the next timed release is due.
  struct Custom {
    std::string last_update;
    std::string next_release;
    FIELDS(Custom, last_update, next_release)

    DATE_PROPERTY(LastUpdate, last_update)
    DATE_PROPERTY(NextRelease, next_release)
  };

  ApiStatus api_status;
  StoreUrl store_url;
  ServerTime server_time;
  LocalPush local_push;
  CallCollection call_collection;
  NoticeToast notice_toast;
  Custom custom;
  std::string cdn_version;
  FIELDS(ApiResponseBase, api_status, store_url, server_time, local_push, call_collection,
         notice_toast, custom, cdn_version)

  virtual ~ApiResponseBase() = default;

  /// A reply that carries records hides this one (see RECORDS).
  template <class Visitor>
  void ForEachRecord(Visitor&&) {}
};

}  // namespace TAVRO::Network::Api
