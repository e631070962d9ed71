/*
 * Looks up the master row of the collection id and hands it to the scene's PlayScene.
 */
#include "vestaire/entry.h"

#include "net/response_cache.h"
#include "vestaire/scene_vestaire.h"

namespace TAVRO::SceneVestaire {

void PlayScene(int collectionId, int charaId) {
  SceneVestaire::PlayScene(Network::ResponseCache::GetMasterCollection(collectionId), charaId);
}

}  // namespace TAVRO::SceneVestaire
