#pragma once

#include "data/rows.h"
#include "net/records/notice.h"

namespace TAVRO::Data {

struct InfoData : RowView<Response::Info::List> {
  using RowView::RowView;

  int ID() const { return FieldOf(Data, &Row::id, -1); }
  DateTime SentTime() const { return DateOf(Data, &Row::SentTime); }
  bool IsNew() const { return FieldOf(Data, &Row::is_new) != 0; }
  void View() { Data->is_new = 0; }
};

/// The announcements and their link banners. Each record replaces them; a restart keeps them.
class InfoDataManager {
 public:
  static void Set(const Response::Info& record);

  /// Newest first.
  static Rows<InfoData> InfoDatas();
  /// By sort number.
  static Rows<Response::Info::Url> UrlDatas();
  static bool IsUnreadInfo();
  /// Marks the announcement with that id read, or else the link with that id.
  static void ViewInfo(int id);
};

}  // namespace TAVRO::Data
