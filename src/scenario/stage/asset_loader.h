#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/prelude.h"
#include "engine/bundle/bundle.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

class AdvCoroutineManager;
class Main;

/// Gets a play's scripts and assets into memory.
class AssetLoader : public Object {
 public:
  /// Opens a content bundle by name; null when it is not on the device. Until the content
  /// download lands this is set by whoever knows where the bundles are.
  using BundleOpener = std::function<Ref<Bundle>(const std::string& bundleName)>;
  static void SetBundleOpener(BundleOpener opener);

  explicit AssetLoader(Ref<AdvCoroutineManager> host) : host(std::move(host)) {}

  /// The main script and the sub-scripts that its `exec_script` rows name, one level deep.
  Step LoadAssets(Ref<Main> main);
  /// The script of that code; null when it cannot be loaded.
  StepOf<Shared<ScriptData>> LoadScript(std::string scenarioCode);
  /// The asset `assetName` of a bundle; empty when either is missing. A picture loads as a
  /// texture unless `asSprite`.
  StepOf<Ref<Object>> LoadAsset(std::string bundleName, std::string assetName,
                                bool asSprite = false);
  void Destroy();

  bool IsDownloadStartable = false;

 private:
  Ref<AdvCoroutineManager> host;
  std::map<std::string, Ref<Bundle>> opened;
};

}  // namespace TAVRO::Adv
