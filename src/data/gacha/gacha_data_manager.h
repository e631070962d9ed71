#pragma once

#include <string>

#include "data/rows.h"
#include "net/enums/gacha.h"
#include "net/master/master_gacha.h"
#include "net/records/gacha.h"

namespace TAVRO::Data {

class GachaData : public RowView<Response::Gacha::List::TypeGacha> {
 public:
  using RowView::RowView;

  int GachaId() const { return FieldOf(Data, &Row::id, -1); }
  int SortNo() const { return FieldOf(Data, &Row::sort_no, -1); }
  bool IsDisplay() const { return Data && Data->IsDisplay(); }
  /// False without a master row.
  bool IsOfType(Network::GachaType type) const;
  Shared<Response::MasterGacha::List> MasterData() const;
  void Refresh() { masterData.Forget(); }

 private:
  CachedRow<Response::MasterGacha::List> masterData;
};

/// The gachas on offer. An entry keeps its identity for as long as records name it.
class GachaDataManager {
 public:
  static void Set(const Response::Gacha& record);
  /// Makes every entry forget its master row.
  static void Refresh();
  static void Reset();

  /// Hidden gachas are found only with `nonDisplay`.
  static Shared<GachaData> Get(int gachaId, bool nonDisplay);
  static Shared<GachaData> Get(Network::GachaType type, bool nonDisplay);
  static Shared<GachaData> Get(const std::string& gachaCode, bool nonDisplay);
  static Rows<GachaData> GetRevivals();
  /// Every gacha of the last list, shown or not.
  static Rows<GachaData> GetAll();
  /// Whether a gacha list has been received.
  static bool HasList();

  /// How many gachas have a free draw now: the badge of the gacha icon.
  static int GetFreeGachaCount();
  /// The same during the quest tutorial, which hides event and revival gachas.
  static int GetQuestTutorialFreeGachaCount();
  /// Whether some gacha runs free draws for a time that the player knows of: the gacha icon's
  /// free-draw mark.
  static bool IsCountFreeRunning();
  /// How many draws the first counted free mode allows; 0 without one.
  static int GetCountFree();
};

}  // namespace TAVRO::Data
