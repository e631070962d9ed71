// The dress-up app's choices: the look that each character keeps for the home (costume, picture,
// music, still) and the character who stands there. Only an owned item of the right kind that
// suits the character is taken.
#include "devserver/api/operation.h"
#include "devserver/player/collections.h"
#include "devserver/player/profile.h"
#include "net/api/character.h"

namespace devserver {
namespace {

using Master = Response::MasterCollection::List;

/// The client sends 0 or -1 for "no still".
bool IsNoStill(int id) { return id <= 0; }

Shared<Master> RequireSuitableItem(Call& call, int characterId, int collectionId) {
  const auto item = call.master().master_collection.list.Find(
      [&](auto& row) { return row->collection_id == collectionId; });
  Require(static_cast<bool>(item), "no such item");
  Require(static_cast<bool>(call.Get<Collections>().Find(collectionId)),
          "the player owns no such item");
  Require(item->characters.empty() ||
              item->characters.Any([&](auto& row) { return row->chara_id == characterId; }),
          "the item belongs to another character");
  return item;
}

Collections::Look& RequireLook(Call& call, int characterId) {
  auto& looks = call.Get<Collections>().looks;
  Require(looks.Any([&](auto& look) { return look->id == characterId; }), "no such character");
  return call.Get<Collections>().LookOf(characterId);
}

/// A costume or picture takes the place of a still, as the client shows them.
void Wear(Collections::Look& look, const Master& item) {
  switch (static_cast<CollectionType>(item.collection_type)) {
    case CollectionType::Costume:
      look.set_costume_id = item.collection_id;
      look.set_movie_still_id = 0;
      return;
    case CollectionType::Image:
      look.set_home_image_id = item.collection_id;
      look.set_movie_still_id = 0;
      return;
    case CollectionType::Bgm:
      look.set_home_bgm_id = item.collection_id;
      return;
    case CollectionType::MovieStill:
    case CollectionType::Still:
      look.set_movie_still_id = item.collection_id;
      return;
    default:
      Require(false, "not a dress-up item");
  }
}

void SetCollection(CallOf<Api::CharacterSetCollection>& call) {
  auto& look = RequireLook(call, call.body.character_id);
  Wear(look, *RequireSuitableItem(call, call.body.character_id, call.body.collection_id));
}
REGISTER(Operation, Serve<SetCollection>())

/// The body lists costume, music, picture and still, in this order.
void SetCharacter(CallOf<Api::CharacterSetCharacter>& call) {
  constexpr CollectionType kOrder[] = {CollectionType::Costume, CollectionType::Bgm,
                                       CollectionType::Image};
  const int characterId = call.body.character_id;
  const auto& ids = call.body.collection;
  Require(ids.size() == 4, "costume, music, picture and still are needed");
  Collections::Look look = RequireLook(call, characterId);
  for (size_t i = 0; i < std::size(kOrder); ++i) {
    const auto item = RequireSuitableItem(call, characterId, ids[i].id);
    Require(item->collection_type == ToInt(kOrder[i]), "an item in the wrong place");
    Wear(look, *item);
  }
  look.set_movie_still_id = 0;
  if (!IsNoStill(ids[3].id)) {
    const auto still = RequireSuitableItem(call, characterId, ids[3].id);
    Require(still->collection_type == ToInt(CollectionType::MovieStill) ||
                still->collection_type == ToInt(CollectionType::Still),
            "the last item is no still");
    Wear(look, *still);
  }
  call.Get<Collections>().LookOf(characterId) = look;
  call.Get<Profile>().user.set_character_id = characterId;
}
REGISTER(Operation, Serve<SetCharacter>())

}  // namespace

REGISTER(Operation, ServeRecords<Api::CharacterGetCollection>())

}  // namespace devserver
