#pragma once

#include <string>

#include "data/rows.h"
#include "net/master/master_collection.h"
#include "net/records/collection.h"

namespace TAVRO::Data {

/// The dress-up items set for one character.
class DressupSetData : public RowView<Response::CollectionSet::List> {
 public:
  using Master = Response::MasterCollection::List;
  using RowView::RowView;

  int CharacterID() const { return FieldOf(Data, &Row::id, -1); }
  int CostumeID() const { return FieldOf(Data, &Row::set_costume_id); }
  int BgmID() const { return FieldOf(Data, &Row::set_home_bgm_id); }
  int ImageID() const { return FieldOf(Data, &Row::set_home_image_id); }
  int MovieStillID() const { return FieldOf(Data, &Row::set_movie_still_id); }

  Shared<Master> MasterCostume() const;
  Shared<Master> MasterBgm() const;
  Shared<Master> MasterImage() const;
  std::string CostumeCode() const { return FieldOf(MasterCostume(), &Master::collection_code); }
  std::string BgmCode() const { return FieldOf(MasterBgm(), &Master::collection_code); }
  std::string ImageCode() const { return FieldOf(MasterImage(), &Master::collection_code); }
  /// Forgets the master rows.
  void Refresh() { *this = DressupSetData(Data); }

 private:
  CachedRow<Master> masterCostume;
  CachedRow<Master> masterBgm;
  CachedRow<Master> masterImage;
};

/// What each character wears and shows on the home, and who is on the home.
class DressupSetManager {
 public:
  struct CostumePath {
    int chara_id = 0;
    int costume_type = 0;
  };

  static void SetData(const Response::CollectionSet& set);
  static void Refresh();
  static void Reset();
  static Shared<DressupSetData> GetData(int charaId);

  /// -1 until the player's user row has arrived.
  static int HomeSettingCharaID();
  static void SetHomeSettingCharaID(int charaId);
  /// The music of the home and of most apps; "" for none.
  static std::string GetBgmPathByHomeChara();

  /// A code is three digits of character and four of costume; any other text gives zeros.
  static CostumePath GetCostumePathByCostumeCode(std::string_view code);
};

}  // namespace TAVRO::Data
