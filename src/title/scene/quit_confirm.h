#pragma once

namespace TAVRO::SceneTitle {

/// The back key's question on the title and the name entry: quit the game?
class QuitConfirm {
 public:
  /// Pushes itself again when the player stays.
  static void Ask();
};

}  // namespace TAVRO::SceneTitle
