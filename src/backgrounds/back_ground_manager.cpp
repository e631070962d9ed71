#include "backgrounds/back_ground_manager.h"

#include "backgrounds/multilayer_bg.h"
#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "core/behaviour/game_object_extension.h"
#include "data/save/save_data.h"
#include "net/response_cache.h"

namespace TAVRO::SceneVestaire::UI {
namespace {

using Network::ResponseCache;

StepOf<Ref<Texture>> LoadTexture(std::string bundle, std::string asset) {
  const Ref<AssetBundles::Operation> operation =
      AssetBundles::Manager::LoadAsset<Texture>(bundle, asset, "home");
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return Ref<Texture>();
  co_return operation->GetAsset<Texture>();
}

}  // namespace

COMPONENT(BackGroundManager)

Step BackGroundManager::Create(int collection_id, bool bReload) {
  isBgLoaded = false;
  co_await CreateProcOnProductionData(collection_id, bReload);
  isBgLoaded = true;
}

Step BackGroundManager::CreateProcOnProductionData(int collection_id, bool bReload) {
  if (bgObj) {
    if (!bReload && backGroundId == collection_id) co_return;
    Destroy(bgObj);
    bgObj = nullptr;
  }
  const auto collection = ResponseCache::GetMasterCollection(collection_id);
  const auto homeImage = ResponseCache::GetMasterHomeImage(collection_id);
  const auto still = ResponseCache::GetMasterStill(collection_id);
  if ((!still && !homeImage) || !collection) co_return;
  const int slot = still ? StillBackGroundType : homeImage->background_type;
  if (slot < 0 || slot >= static_cast<int>(backgroundTemplates.size()) ||
      !backgroundTemplates[slot]) {
    co_return;
  }
  const Ref<GameObject> instance = Instantiate(backgroundTemplates[slot], rootTransform);
  bgObj = instance;
  if (!Data::SaveData::Instance().userData.IsEffect()) {
    OrbisUtil::GameObjectExtension::RemoveParticlesInChilren(instance);
  }
  if (const auto bg = instance->GetComponent<BG::CustomBgBase>()) {
    const bool isPattern = !still && homeImage->background_type == PatternBackGroundType;
    co_await LoadTextureProc(bg->IconBase(), collection->collection_code, isPattern, nullptr);
    if (bg) bg->OnCreated();
  }
  if (const auto pattern = instance->GetComponent<BG::PatternBg>()) pattern->SetAnim(homeImage);
  if (const auto layers = instance->GetComponent<BG::MultilayerBg>()) {
    layers->Initialize();
    co_await layers->LoadQuestBgObjTexture(homeImage, collection->collection_code);
  }
  backGroundId = collection_id;
}

void BackGroundManager::ResetAnimations() {
  if (!bgObj) return;
  if (const auto layers = bgObj->GetComponent<BG::MultilayerBg>()) {
    layers->ResetCloudAndStarAnimations();
  }
}

Step BackGroundManager::LoadTextureProc(Ref<RawImage> image, std::string tex_name, bool is_pattern,
                                        Action<> load_action) {
  if (is_pattern) tex_name += PatternTexCode;
  const Ref<Texture> texture = co_await LoadTexture(
      AssetBundle::Utility::GetCollectionBgAssetBundleName(tex_name), tex_name);
  if (!texture || !image) co_return;
  image->texture = texture;
  if (load_action) load_action();
}

Step BackGroundManager::LoadIconTextureProc(Ref<RawImage> image, std::string collectionCode,
                                            Action<> loadedAction) {
  const Ref<Texture> texture = co_await LoadTexture(
      AssetBundle::Utility::GetVestaireBgAssetBundleName(collectionCode), collectionCode);
  if (!texture || !image) co_return;
  image->texture = texture;
  if (loadedAction) loadedAction();
}

}  // namespace TAVRO::SceneVestaire::UI
