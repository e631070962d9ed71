#pragma once

#include <vector>

#include "data/rows.h"
#include "net/enums/card.h"
#include "net/records/collection.h"

namespace TAVRO::Data {

/// The dress-up items of one character.
class DressupCollectionData : public RowView<Response::Collection::List> {
 public:
  using Items = Array<Shared<Response::DressupItem>>;
  using RowView::RowView;

  int CharacterID() const { return FieldOf(Data, &Row::id, -1); }

  Items CostumeList() const { return FieldOf(Data, &Row::costume_list); }
  Items BgmList() const { return FieldOf(Data, &Row::home_bgm_list); }
  Items ImageList() const { return FieldOf(Data, &Row::home_image_list); }
  Items MovieStillList() const { return FieldOf(Data, &Row::movie_still_list); }
  Array<Shared<Row::VoiceList>> VoiceList() const { return FieldOf(Data, &Row::voice_list); }

  Shared<Response::DressupItem> Costume(int id) const { return ById(CostumeList(), id); }
  Shared<Response::DressupItem> Bgm(int id) const { return ById(BgmList(), id); }
  Shared<Response::DressupItem> Image(int id) const { return ById(ImageList(), id); }
  Shared<Row::VoiceList> Voice(int id) const { return ById(VoiceList(), id); }

  /// The item that is set, or -1.
  int CurrentCostumeID() const { return CurrentId(CostumeList()); }
  int CurrentBgmID() const { return CurrentId(BgmList()); }
  int CurrentImageID() const { return CurrentId(ImageList()); }
  int CurrentMovieStillID() const { return CurrentId(MovieStillList()); }

  /// These move the mark only from an item that is set to one that exists.
  void UpdateCostumeSetInfo(int id) { MoveMark(CostumeList(), id); }
  void UpdateBgmSetInfo(int id) { MoveMark(BgmList(), id); }
  void UpdateImageSetInfo(int id) { MoveMark(ImageList(), id); }
  void UpdateStillSetInfo(int id) { MoveMark(MovieStillList(), id); }
  /// A movie still is optional: none need be set before, and an unknown id sets none.
  void UpdateMovieStillSetInfo(int id) { ReplaceMark(MovieStillList(), id); }

  void UpdateViewCollection(int collection_id, Network::CollectionType collection_type);
  /// Items got but not yet seen; movie stills do not count.
  int NewViewCollectionCount() const;
  /// Null for voices and for types that are no dress-up items.
  Items ItemsOf(Network::CollectionType type) const;

 private:
  template <class Item>
  static Shared<Item> ById(const Array<Shared<Item>>& items, int id) {
    return FindFirst(items, &Item::id, id);
  }
  static int CurrentId(const Items& items);
  static void MoveMark(const Items& items, int id);
  static void ReplaceMark(const Items& items, int id);
};

/// Which dress-up items each character has, and which the player has got, set and seen.
class DressupCollectionManager {
 public:
  static void SetData(const Response::Collection& set);
  static void Reset();

  static Shared<DressupCollectionData> GetDataFromCharaID(int charaId);
  /// The characters that have a record, in the store's order.
  static std::vector<int> CharacterIDs();
  /// The badge of the dress-up app.
  static int GetNewViewCollections();
  static bool IsHaveCollection(int collectionId);

  // Local echoes.
  static void SetCostumeData(int charaId, int costumeId);
  static void SetImageData(int charaId, int imageId);
  static void SetBgmData(int charaId, int bgmId);
  static void SetMovieStillData(int charaId, int stillId);
  static void SetstillData(int charaId, int stillId) { SetMovieStillData(charaId, stillId); }
  /// Home pictures and music are shared, so they become seen for every character.
  static void SetViewCollection(int chara_id, int collection_id,
                                Network::CollectionType collection_type);

  /// Call after master data has been loaded.
  static void CheckMaster();
  /// New master data has changed the catalogue since the last record.
  static bool IsUpdateCollection();
};

}  // namespace TAVRO::Data
