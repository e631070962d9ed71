#include "vestaire/entry.h"

#include "home/popups/app_opener.h"

namespace TAVRO::SceneVestaire {

// Stands in until the dress-up app is built: the app opens only once its scene exists, and until
// then the home's toast says it is not in this version.
void PlayScene(int /*collectionId*/, int /*charaId*/) {
  Popup::OpenHomeApp(Network::HomeIcon::Vestaire);
}

}  // namespace TAVRO::SceneVestaire
