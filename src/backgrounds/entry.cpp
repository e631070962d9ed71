/*
 * Forwards to the background manager's static loader, so callers can load an icon without
 * including the manager's own header.
 */
#include "backgrounds/entry.h"

#include "backgrounds/back_ground_manager.h"

namespace TAVRO::SceneVestaire::UI {

Step LoadBackGroundIcon(Ref<RawImage> image, std::string collectionCode, Action<> loadedAction) {
  return BackGroundManager::LoadIconTextureProc(std::move(image), std::move(collectionCode),
                                                std::move(loadedAction));
}

}  // namespace TAVRO::SceneVestaire::UI
