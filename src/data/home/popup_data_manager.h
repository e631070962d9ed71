#pragma once

#include <string>

#include "data/rows.h"
#include "net/enums/home.h"
#include "net/records/notice.h"

namespace TAVRO::Data {

class PopupData : public RowView<Response::Popup::List> {
 public:
  using RowView::RowView;

  int PopupID() const { return FieldOf(Data, &Row::id); }
  Network::PopupType PopupType() const { return Network::PopupType{FieldOf(Data, &Row::type)}; }
  /// The home opens it by itself.
  bool IsPopup() const { return FieldOf(Data, &Row::is_pop) == 1; }
  void SetIsPopup(bool value) {
    if (Data) Data->is_pop = value;
  }
  bool IsEndLess() const { return Data && Data->end.empty(); }
  DateTime EndTime() const { return DateOf(Data, &Row::End); }

  std::string ImagePath() const { return Data ? Data->PopupImagePath() : ""; }
  std::string ExplainImage() const { return FieldOf(Data, &Row::explain_image); }
  Shared<Response::AppealCard> AppealCard() const { return FieldOf(Data, &Row::appeal_card); }

  // Where it leads.
  int TargetID() const { return FieldOf(Data, &Row::target_id); }
  std::string Url() const { return FieldOf(Data, &Row::url); }
  std::string UrlButtonText() const { return FieldOf(Data, &Row::url_button_text); }
  int EventTargetType() const { return FieldOf(Data, &Row::event_target_type); }
  int EventTargetId() const { return FieldOf(Data, &Row::event_target_id); }
  int ChapterNo() const { return FieldOf(Data, &Row::chapter_no); }
  int ModeType() const { return FieldOf(Data, &Row::mode_type, 1); }

  int MovieId() const { return FieldOf(Data, &Row::movie_id); }
  /// In whole seconds.
  double MovieStartSec() const { return FieldOf(Data, &Row::movie_start_msec) / 1000; }
  double MovieEndSec() const { return FieldOf(Data, &Row::movie_end_msec) / 1000; }
};

/// The pop-ups of the home. Each record replaces them.
class PopupDataManager {
 public:
  static void Set(const Response::Popup& record);
  static void Reset();

  /// While set, records are ignored, so that a refresh does not replace the pop-ups on screen.
  static bool IsNoCache();
  static void SetIsNoCache(bool value);

  static Shared<PopupData> Get(int popup_id);
  static Rows<PopupData> GetPopupByAutoPopups();
};

}  // namespace TAVRO::Data
