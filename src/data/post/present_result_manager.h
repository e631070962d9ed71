#pragma once

#include "data/rows.h"
#include "net/records/present.h"

namespace TAVRO::Data {

struct PresentResult : RowView<Response::PresentResult::List> {
  using RowView::RowView;

  bool IsCardResult() const { return Data && Data->card_result && Data->card_result->card_id > 0; }
};

/// What the last receipt of presents gave.
class PresentResultManager {
 public:
  static void Set(const Response::PresentResult& record);
  /// Forgets the last receipt, so that a failed one leaves nothing to show.
  static void Clear();
  static const Rows<PresentResult>& Results();
  static Rows<PresentResult> GetResultCardOnly();
};

}  // namespace TAVRO::Data
