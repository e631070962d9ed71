#include "dance_battle/character_loader.h"

#include "content/bundles/manager.h"

namespace TAVRO::Battle {

StepOf<Ref<Texture>> CharacterLoader::LoadTexture(std::string bundleName, std::string assetName,
                                                  std::string tag) {
  const auto operation = AssetBundles::Manager::LoadAsset<Texture>(bundleName, assetName, tag);
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return Ref<Texture>();
  co_return operation->GetAsset<Texture>();
}

}  // namespace TAVRO::Battle
