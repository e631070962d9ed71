#pragma once

#include "devserver/api/call.h"
#include "net/records/collection.h"

namespace devserver {

/// The collection items that the player owns (chats, calls, costumes, icons and the rest), and
/// those chosen for each character's home screen.
struct Collections {
  static constexpr std::string_view kDocument = "collections";
  struct Owned {
    int id = 0;
    bool isSeen = false;
    std::string obtained;
    FIELDS(Owned, id, isSeen, obtained)
  };
  using Look = Response::CollectionSet::List;

  Array<Shared<Owned>> owned;
  Array<Shared<Look>> looks;
  FIELDS(Collections, owned, looks)

  /// Empty when the player lacks it.
  Shared<Owned> Find(int collectionId) const {
    return owned.Find([&](auto& item) { return item->id == collectionId; });
  }
  Look& LookOf(int characterId) { return RowFor(looks, &Look::id, characterId); }
};

/// False when the player has it already.
bool GrantCollection(Call& call, int collectionId);
/// Refuses the operation unless the player owns that item and it is of that type.
void RequireOwned(Call& call, int collectionId, CollectionType type);

}  // namespace devserver
