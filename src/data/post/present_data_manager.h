#pragma once

#include "data/rows.h"
#include "net/records/present.h"

namespace TAVRO::Data {

class PresentData : public RowView<Response::Present::List> {
 public:
  using RowView::RowView;

  int ID() const { return FieldOf(Data, &Row::id, -1); }
  int IsGet() const { return FieldOf(Data, &Row::is_get, -1); }
  DateTime SentTime() const { return DateOf(Data, &Row::SentTime); }
  DateTime LimitTime() const { return DateOf(Data, &Row::LimitTime); }
  bool IsInDefinitely() const { return Data && Data->HasNoLimit(); }
  /// The reward is something the game can show.
  bool IsFindRewardData() const;
  /// It can still be received.
  bool IsReceive() const;
  void SetReceivedStatus() { Data->is_get = 1; }
};

/// The presents in the post box. Each record replaces them; a restart keeps them.
class PresentDataManager {
 public:
  static void Set(const Response::Present& record);
  static void Clear();

  static Rows<PresentData> GetsByUnGetPresent();
  static Shared<PresentData> GetByID(int id);
  /// The collection entry, its card or a piece of that card is waiting to be received.
  static bool IsHavePresent(int collectionId);
  /// Local echo of a receipt.
  static void ReceivedPresents(const std::vector<int>& presents);
};

}  // namespace TAVRO::Data
