#pragma once

#include <string>

#include "core/prelude.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

class Main;

/// Gets a play's scripts and assets from the content bundles. Everything it loads carries the
/// play's tag, so that the end of a play in the story scene unloads it together.
class AssetLoader : public Object {
 public:
  /// The main script and the sub-scripts that its `exec_script` rows name, one level deep; a
  /// script that names itself is not loaded again.
  Step LoadAssets(Ref<Main> main);
  /// The script of that code; null when it cannot be loaded.
  StepOf<Shared<ScriptData>> LoadScript(std::string scenarioCode);
  /// The asset `assetName` of a bundle; empty when either is missing. A picture loads as a
  /// texture unless `asSprite`.
  StepOf<Ref<Object>> LoadAsset(std::string bundleName, std::string assetName,
                                bool asSprite = false);
};

}  // namespace TAVRO::Adv
