/*
 * Groups the records that draw the player's attention: announcements, popups, toasts, the widget
 * page and event promotions. Each reply holds arrays of rows, and a row usually points to its
 * subject by ids that the receiver has to look up. Times stay as strings, and most have a date
 * property declared next to them. Records with Cache() can be stored after they arrive; Widget
 * does not declare it.
 */
#pragma once

#include "net/records/appeal_card.h"
#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// Announcements, and links shown beside them.
struct Info : ResponseBase {
  struct List {
    int id = 0;
    std::string title;
    std::string url;
    std::string message;
    std::string sent_time;
    std::string update_time;
    // Unlike Url, this row has no IsNew() helper, so the flag is compared directly.
    int is_new = 0;
    int event_id = 0;
    int tab_type = 0;
    FIELDS(List, id, title, url, message, sent_time, update_time, is_new, event_id, tab_type)

    DATE_PROPERTY(SentTime, sent_time)
    DATE_PROPERTY(UpdateTime, update_time)
  };

  struct Url {
    int id = 0;
    std::string title;
    std::string url;
    std::string image;
    std::string end;
    int is_new = 0;
    int sort_no = 0;
    FIELDS(Url, id, title, url, image, end, is_new, sort_no)

    DATE_PROPERTY(End, end)

    bool IsNew() const { return is_new != 0; }
  };

  Array<Shared<List>> list;
  Array<Shared<Url>> url;
  FIELDS(Info, list, url)

  void Cache() const;
};

/// The popups of the home screen.
struct Popup : ResponseBase {
  struct List {
    int id = 0;
    std::string code;
    // Held as an int, so convert it or compare it with PopupType before choosing how to show the
    // popup.
    int type = 0;  ///< PopupType
    int is_pop = 0;
    int target_id = 0;
    std::string end;
    std::string url;
    // A pointer to a separate record, not an id; test it before reading from it.
    Shared<AppealCard> appeal_card;
    int event_target_type = 0;
    int event_target_id = 0;
    int chapter_no = 0;
    int mode_type = 0;
    int movie_id = 0;
    std::string explain_image;
    // With movie_end_msec this marks a stretch of the movie in milliseconds: 5000 and 12000
    // describe a clip of 7 seconds. Nothing here ensures that the end lies after the start.
    int movie_start_msec = 0;
    int movie_end_msec = 0;
    std::string url_button_text;
    FIELDS(List, id, code, type, is_pop, target_id, end, url, appeal_card, event_target_type,
           event_target_id, chapter_no, mode_type, movie_id, explain_image, movie_start_msec,
           movie_end_msec, url_button_text)

    DATE_PROPERTY(End, end)

    std::string PopupImagePath() const;
  };

  Array<Shared<List>> list;
  FIELDS(Popup, list)

  void Cache() const;
};

struct Toast : ResponseBase {
  struct List {
    int type = 0;  ///< ToastType
    int id = 0;
    // ToastSchedule has a field of the same name, but there it stands beside notice_time, while a
    // Toast row has send_time.
    std::string limit_time;
    int is_valid = 0;
    std::string send_time;
    FIELDS(List, type, id, limit_time, is_valid, send_time)

    DATE_PROPERTY(LimitTime, limit_time)
    DATE_PROPERTY(SendTime, send_time)
  };

  Array<Shared<List>> list;
  FIELDS(Toast, list)

  void Cache() const;
};

/// Toasts to raise at a set time.
struct ToastSchedule : ResponseBase {
  struct List {
    int id = 0;
    std::string title;
    std::string message;
    int grouping_no = 0;
    std::string notice_time;
    std::string limit_time;
    // Read together with target_id, as the same id can occur under different types.
    int target_type = 0;
    int target_id = 0;
    FIELDS(List, id, title, message, grouping_no, notice_time, limit_time, target_type, target_id)

    DATE_PROPERTY(NoticeTime, notice_time)
    DATE_PROPERTY(LimitTime, limit_time)
  };

  Array<Shared<List>> list;
  FIELDS(ToastSchedule, list)

  void Cache() const;
};

/// What the phone's widget page shows.
struct Widget : ResponseBase {
  struct Banner {
    std::string widget_banner_code;
    int target_type = 0;
    int target_id = 0;
    std::string release_datetime;
    std::string close_datetime;
    int is_new = 0;
    FIELDS(Banner, widget_banner_code, target_type, target_id, release_datetime, close_datetime,
           is_new)

    DATE_PROPERTY(ReleaseDatetime, release_datetime)
    DATE_PROPERTY(CloseDatetime, close_datetime)
  };

  struct Shop {
    int shop_lineup_id = 0;
    // Has no date property, unlike the banner times above, so a reader gets only the text.
    std::string close;
    FIELDS(Shop, shop_lineup_id, close)
  };

  Array<Shared<Banner>> banner;
  int week_no = 0;
  int week_ap = 0;
  // Stands beside week_ap and starts at 0 like it, so check for 0 before dividing to show a share.
  int max_week_ap = 0;
  int month = 0;
  int day = 0;
  std::string day_title;
  int day_character_id = 0;
  int weather_type = 0;
  int deepest_part_id = 0;
  Array<Shared<Shop>> shop;
  FIELDS(Widget, banner, week_no, week_ap, max_week_ap, month, day, day_title, day_character_id,
         weather_type, deepest_part_id, shop)
};

/// Scenarios and movie clips that introduce an event.
struct PromotionTalk : ResponseBase {
  struct List {
    int scenario_id = 0;
    int movie_id = 0;
    // The same pair of clip limits as in Popup, again in milliseconds, and tied to movie_id in
    // this row.
    int movie_start_msec = 0;
    int movie_end_msec = 0;
    int is_view = 0;
    std::string close_datetime;
    int is_icon_valid = 0;
    int event_id = 0;
    FIELDS(List, scenario_id, movie_id, movie_start_msec, movie_end_msec, is_view, close_datetime,
           is_icon_valid, event_id)

    DATE_PROPERTY(CloseDatetime, close_datetime)
  };

  Array<Shared<List>> list;
  FIELDS(PromotionTalk, list)

  void Cache() const;
};

}  // namespace TAVRO::Network::Response
