#pragma once

#include "data/rows.h"
#include "net/records/notice.h"

namespace TAVRO::Data {

/// A movie, or else a scenario, that the home plays once.
class PromotionTalk : public RowView<Response::PromotionTalk::List> {
 public:
  using RowView::RowView;

  /// A talk that has closed counts as viewed.
  bool IsView() const {
    return Data && (Data->is_view == 1 || Response::HasCome(Data->close_datetime));
  }
  int MovieId() const { return FieldOf(Data, &Row::movie_id); }
  int ScenarioID() const { return FieldOf(Data, &Row::scenario_id); }
  double StartSecond() const { return FieldOf(Data, &Row::movie_start_msec) / 1000.0; }
  double EndSecond() const { return FieldOf(Data, &Row::movie_end_msec) / 1000.0; }
};

class PromotionTalkManager {
 public:
  /// Replaces the talks.
  static void Set(const Response::PromotionTalk& talk);
  static void ClearDatas();
  static void Reset();

  /// While set, records are ignored.
  static bool IsNoCache();
  static void SetIsNoCache(bool value);

  /// The talks viewed neither by the server's account nor since the last restart.
  static Rows<PromotionTalk> GetUnViewPromotionTalks();
  /// Goes by the server's account alone.
  static bool IsUnViewPromotionTalk();
  static void ViewMovie(int movieId);
  static void ViewScenario(int scenarioId);
};

}  // namespace TAVRO::Data
