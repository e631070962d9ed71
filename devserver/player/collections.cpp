/*
 * Tracks which collection items a player owns, has seen and has chosen, and fills the records that
 * show them. ItemsOf picks master rows by type and, on request, by character; the fill functions
 * join these with the owned items and looks in Collections and the icon and frame chosen in
 * Profile. Seeding grants the starting items and stores their ids as the choices. Each grant goes
 * through GrantCollection, which keeps an item owned at most once.
 */
#include "devserver/player/collections.h"

#include "devserver/api/operation.h"
#include "devserver/player/profile.h"

namespace devserver {
namespace {

using MasterRows = Array<Shared<Response::MasterCollection::List>>;

// Turns off the character filter in ItemsOf, so no real character may have this id.
constexpr int kAnyCharacter = -1;

/// An item that names no character suits them all.
MasterRows ItemsOf(Call& call, CollectionType type, int characterId = kAnyCharacter) {
  return call.master().master_collection.list.FindAll([&](auto& item) {
    return item->collection_type == ToInt(type) &&
           (characterId == kAnyCharacter || item->characters.empty() ||
            item->characters.Any([&](auto& row) { return row->chara_id == characterId; }));
  });
}

// Items the player lacks are listed as well, with is_get 0. Rows are reached by item id, so calls
// for two types can fill one list without disturbing each other's rows. Row types without is_set
// are accepted; that field is then skipped at compile time.
template <class Row>
void ListDressupItems(Call& call, const MasterRows& items, int chosenId, Array<Shared<Row>>& rows) {
  for (const auto& item : items) {
    const auto owned = call.Get<Collections>().Find(item->collection_id);
    Row& row = RowFor(rows, &Row::id, item->collection_id);
    row.is_get = owned ? 1 : 0;
    row.is_view = owned && owned->isSeen;
    if constexpr (requires { row.is_set; }) row.is_set = row.id == chosenId;
  }
}

void FillCollection(Call& call, Response::Collection& record) {
  // Only characters with a look get a row. SeedCollections creates one for every character that
  // isn't an enemy.
  for (const auto& look : call.Get<Collections>().looks) {
    auto& row = RowFor(record.list, &Response::Collection::List::id, look->id);
    const auto list = [&](CollectionType type, int chosenId, auto& rows) {
      ListDressupItems(call, ItemsOf(call, type, look->id), chosenId, rows);
    };
    list(CollectionType::Costume, look->set_costume_id, row.costume_list);
    list(CollectionType::Image, look->set_home_image_id, row.home_image_list);
    list(CollectionType::Bgm, look->set_home_bgm_id, row.home_bgm_list);
    // The looks passed here hold no chosen voice, so 0 is given as the chosen id.
    list(CollectionType::Voice, 0, row.voice_list);
    // Stills share the list of the moving ones.
    list(CollectionType::MovieStill, look->set_movie_still_id, row.movie_still_list);
    // Both kinds of still are compared with the same chosen id, since the player picks one from
    // the joint list.
    list(CollectionType::Still, look->set_movie_still_id, row.movie_still_list);
  }
}
REGISTER(RecordSource, Supply<FillCollection>())

void FillLooks(Call& call, Response::CollectionSet& record) {
  record.list = call.Get<Collections>().looks;
}
REGISTER(RecordSource, Supply<FillLooks>())

Array<Shared<Response::IconRow>> ListIcons(Call& call, CollectionType type, int chosenId) {
  Array<Shared<Response::IconRow>> rows;
  for (const auto& item : ItemsOf(call, type)) {
    const auto owned = call.Get<Collections>().Find(item->collection_id);
    // The size is read before the row is added, so sort_no starts at 1 and follows the master
    // order. An item the player lacks has an empty date and is not marked new.
    rows.Add(MakeShared<Response::IconRow>({.id = item->collection_id,
                                            .is_get = owned ? 1 : 0,
                                            .is_set = item->collection_id == chosenId,
                                            .get_datetime = owned ? owned->obtained : "",
                                            .is_new = owned && !owned->isSeen,
                                            .sort_no = rows.size() + 1}));
  }
  return rows;
}

void FillIcons(Call& call, Response::Icon& record) {
  const auto& user = call.Get<Profile>().user;
  record.list = ListIcons(call, CollectionType::Icon, user.set_icon_collection_id);
  record.frame = ListIcons(call, CollectionType::Frame, user.set_frame_collection_id);
}
REGISTER(RecordSource, Supply<FillIcons>())

void GrantSeen(Call& call, int collectionId) {
  // The result can be ignored: whether the item was just added or already owned, the Find below
  // has a row to mark as seen.
  GrantCollection(call, collectionId);
  call.Get<Collections>().Find(collectionId)->isSeen = true;
}

/// Everyone starts with the first item of each kind. Returns its id, or 0.
int GrantFirst(Call& call, CollectionType type, int characterId = kAnyCharacter) {
  const MasterRows items = ItemsOf(call, type, characterId);
  // The 0 is then stored as the chosen id, for a kind that has no items.
  if (items.empty()) return 0;
  GrantSeen(call, items.front()->collection_id);
  return items.front()->collection_id;
}

void SeedCollections(Call& call) {
  for (const auto& character : call.master().master_character.list) {
    if (character->type == ToInt(CharacterType::Enemy)) continue;
    const int id = character->character_id;
    // An item that suits all characters can be the first for several of them. It is granted once,
    // and each of their looks still gets its id.
    call.Get<Collections>().LookOf(id) = {id, GrantFirst(call, CollectionType::Costume, id),
                                          GrantFirst(call, CollectionType::Image, id),
                                          GrantFirst(call, CollectionType::Bgm, id)};
  }
  auto& user = call.Get<Profile>().user;
  user.set_icon_collection_id = GrantFirst(call, CollectionType::Icon);
  user.set_frame_collection_id = GrantFirst(call, CollectionType::Frame);
  // Veterans own the whole collection, but their choices are still the first items set above. The
  // loop meets those again and adds no second copy.
  if (!call.sample.isVeteran) return;
  for (const auto& item : call.master().master_collection.list)
    GrantSeen(call, item->collection_id);
}
REGISTER(Seed, SeedCollections, Seed::kFoundation)

}  // namespace

bool GrantCollection(Call& call, int collectionId) {
  auto& collections = call.Get<Collections>();
  if (collections.Find(collectionId)) return false;
  // The item starts unseen, so an icon or frame granted this way is listed as new until it is
  // marked seen.
  collections.owned.Add(MakeShared<Collections::Owned>({collectionId, false, call.now.ToString()}));
  return true;
}

void RequireOwned(Call& call, int collectionId, CollectionType type) {
  // The type is checked as well as ownership, so the id of an owned costume is refused where an
  // icon is expected. Which character the item suits is not part of this check.
  Require(call.Get<Collections>().Find(collectionId) && ItemsOf(call, type).Any([&](auto& item) {
    return item->collection_id == collectionId;
  }),
          "the player owns no such item");
}

}  // namespace devserver
