#pragma once

#include "core/behaviour/behaviour_base.h"
#include "core/prelude.h"

namespace TAVRO::SceneRoot {

/// What must be settled with the player before the title, such as a local server that did not
/// start. The root scene runs every registered check to its end first, in no particular order.
struct StartupCheck {
  Step (*run)();
};

/// The first scene, and the way to restart: it resets the game's state and loads the title.
class SceneRoot : public BehaviourBase {
 public:
  /// A scene, by its name, that the root loads in place of the title from now on; empty for the
  /// title. Developers start at their own start scene so.
  static void SetFirstScene(std::string name);
  /// Whether the root loads that scene in place of the title.
  static bool StartsAt(std::string_view name);

 protected:
  void Awake() override;
  void Start() override { StartCoroutine(Run()); }

 private:
  Step Run();
};

}  // namespace TAVRO::SceneRoot
