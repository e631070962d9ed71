#pragma once

#include <vector>

#include "core/app/app_scene_manager.h"
#include "engine/scene/scenes.h"

namespace TAVRO::SceneContacts {

// Stands in until the card app is built: it keeps what the app should open at, and opens the
// app only when its scene is part of the build.
class SceneContacts {
 public:
  struct Option {
    /// The fragment to open the app at; 0 for none.
    int SelectCardPartsItemId;
  };
  static inline Option option{.SelectCardPartsItemId = 0};
  /// The master id of a card whose details open first; 0 or less opens the list.
  static inline int FirstCardId = 0;

  static void PlayContactsScene() {
    if (Scenes::Exists("SceneContacts"))
      SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneContacts);
  }
};

// Stands in until the enhance tree is built: it notes the node to focus and opens the card app.
class EnhanceTreeOption {
 public:
  static inline int cardId = 0;
  static inline bool isChara = true;
  static inline int collectionId = 0;

  static void PlayEnhanceTree(int _cardId, bool _isChara, int _collectionId) {
    cardId = _cardId;
    isChara = _isChara;
    collectionId = _collectionId;
    SceneContacts::PlayContactsScene();
  }
  /// Dialogs hidden while a tree opened from them shows; destroyed ones are skipped on return.
  static std::vector<Ref<GameObject>>& preModal() {
    static std::vector<Ref<GameObject>> dialogs;
    return dialogs;
  }
};

}  // namespace TAVRO::SceneContacts
