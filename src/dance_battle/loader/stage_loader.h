#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/render/texture.h"

namespace TAVRO::SceneBattle::Loader {

/// What one sin's stage shows: the 3D stage and its curtain for the full display, or the one
/// reduced background of the simple display. A slot whose resource is missing stays empty.
struct StageResourceCache {
  Ref<GameObject> stagePrefab;
  Ref<Texture> stageCurtainTex;
  Ref<Texture> texturestageBg;
};

/// Keeps the stage resources of the battle's sins, each loaded once.
class StageLoader {
 public:
  static std::string GetStageModelPathName(int stageSins);
  static std::string GetStageBGCurtainPath(int stageSins);
  static std::string GetStageRedutionBGPath(int stageSins);

  /// Loads, at once, the resources the player's display setting shows; the boss flag changes
  /// nothing. Gives what is wrong with a file that is there but will not load (a damaged model or
  /// picture), which leaves the stage unloaded so that a later load tries again.
  std::optional<std::string> LoadStage(int stageSins, int boss);
  const StageResourceCache* Find(int stageSins) const;

 private:
  std::map<int, StageResourceCache> stageResourcesCaches;
};

}  // namespace TAVRO::SceneBattle::Loader
