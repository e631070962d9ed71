/*
 * Builds a background in stages: master rows are looked up by collection id, the template they
 * choose is instantiated under rootTransform, and pictures, motion and effect are then filled in
 * as their loads finish. Create wraps the build and holds the loaded flag down meanwhile. The
 * loads are awaited, so another build can destroy the instance in between; the loaders therefore
 * test the image again before they write to it.
 */
#include "backgrounds/back_ground_manager.h"

#include "backgrounds/multilayer_bg.h"
#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "core/behaviour/game_object_extension.h"
#include "data/save/save_data.h"
#include "net/response_cache.h"
#include "ui_common/items/effect_loader.h"

namespace TAVRO::SceneVestaire::UI {
namespace {

using Network::ResponseCache;

// Takes its strings by value because the coroutine still needs them after the caller's arguments
// are gone. A failed load comes back as a null texture, which both callers take as the sign to
// leave the image alone.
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
    // With 12 shown, Create(12, false) ends here and Create(12, true) builds anew. The id is
    // compared only while an instance exists, so a collection whose build stopped early can be
    // asked for again without bReload.
    if (!bReload && backGroundId == collection_id) co_return;
    Destroy(bgObj);
    // Cleared at once, so that a build stopped by the checks below leaves no background instead of
    // a destroyed one.
    bgObj = nullptr;
  }
  // The stored action belongs to the effect of the old instance; the new background may have none
  // to replace it.
  againSetEffecrt = nullptr;
  const auto collection = ResponseCache::GetMasterCollection(collection_id);
  const auto homeImage = ResponseCache::GetMasterHomeImage(collection_id);
  const auto still = ResponseCache::GetMasterStill(collection_id);
  // Either a still or a home image is enough, but the collection is needed with both, since its
  // code names the bundle to load.
  if ((!still && !homeImage) || !collection || !rootTransform) co_return;
  // A still wins when both rows exist. Otherwise the row's type is itself the index: type 3 takes
  // backgroundTemplates[3]. It comes from data, hence the range check before use.
  const int slot = still ? StillBackGroundType : homeImage->background_type;
  if (slot < 0 || slot >= static_cast<int>(backgroundTemplates.size()) ||
      !backgroundTemplates[slot]) {
    co_return;
  }
  const Ref<GameObject> instance = Instantiate(backgroundTemplates[slot], rootTransform);
  // Stored before the first wait, so that a Create during the loads finds this instance and can
  // destroy it.
  bgObj = instance;
  if (!Data::SaveData::Instance().userData.IsEffect()) {
    OrbisUtil::GameObjectExtension::RemoveParticlesInChilren(instance);
  }
  if (const auto bg = instance->GetComponent<BG::CustomBgBase>()) {
    if (still) {
      co_await CustomBgSetting(bg, still, collection);
    } else {
      co_await CustomBgSetting(bg, homeImage, collection);
    }
  }
  // The row may be null when a still was built; SetAnim takes that as no motion.
  if (const auto pattern = instance->GetComponent<BG::PatternBg>()) pattern->SetAnim(homeImage);
  if (const auto layers = instance->GetComponent<BG::MultilayerBg>()) {
    // Must come before the load, which hides and fills the objects that Initialize gathers.
    layers->Initialize();
    co_await layers->LoadQuestBgObjTexture(homeImage, collection->collection_code);
  }
  backGroundId = collection_id;
}

Step BackGroundManager::CustomBgSetting(Ref<BG::CustomBgBase> bg, HomeImage home_image,
                                        Collection collection) {
  if (!bg) co_return;
  const bool isPattern = home_image->background_type == PatternBackGroundType;
  co_await LoadTextureProc(bg->IconBase(), collection->collection_code, isPattern, nullptr);
  // A rebuild during the load destroys the instance: its effect root is gone with it.
  if (bg) CreateEffect(home_image->effect_type, home_image->texture_image, bg->RootFx());
}

Step BackGroundManager::CustomBgSetting(Ref<BG::CustomBgBase> bg, Still /*Still_image*/,
                                        Collection collection) {
  if (!bg) co_return;
  co_await LoadTextureProc(bg->IconBase(), collection->collection_code, false, nullptr);
}

void BackGroundManager::CreateEffect(int effectType, const std::string& texture,
                                     const Ref<Transform>& parent) {
  using Common::Effect::EffectLoader;
  // Types count from 1, so type 1 is effectTemplates[0] and the highest valid type equals the
  // size. Type 0 gives no effect.
  if (effectType < 1 || !parent || effectType > static_cast<int>(effectTemplates.size())) return;
  if (!Data::SaveData::Instance().userData.IsEffect()) return;
  const OptionalRef<GameObject>& effectTemplate = effectTemplates[effectType - 1];
  if (!effectTemplate) return;
  const Ref<GameObject> effect = Instantiate(effectTemplate.get(), parent);
  effect->SetActive(false);
  EffectLoader::LoadTexture(effect, texture, {effect, [effect] { effect->SetActive(true); }});
  // Repeats only the texture load for the same effect and name; it does not touch whether the
  // effect is active.
  againSetEffecrt = {effect, [effect, texture] { EffectLoader::LoadTexture(effect, texture); }};
}

void BackGroundManager::AgainSetEffectTexture() {
  if (againSetEffecrt) againSetEffecrt();
}

void BackGroundManager::ResetAnimations() {
  if (!bgObj) return;
  if (const auto layers = bgObj->GetComponent<BG::MultilayerBg>()) {
    layers->ResetCloudAndStarAnimations();
  }
}

Step BackGroundManager::LoadTextureProc(Ref<RawImage> image, std::string tex_name, bool is_pattern,
                                        Action<> load_action) {
  // Added before the bundle name is derived, so the bundle and the asset in it both carry the
  // suffix.
  if (is_pattern) tex_name += PatternTexCode;
  const Ref<Texture> texture = co_await LoadTexture(
      AssetBundle::Utility::GetCollectionBgAssetBundleName(tex_name), tex_name);
  // The picture's instance may be destroyed by a rebuild during the load.
  if (!texture || !image) co_return;
  image->texture = texture;
  // Runs only after the texture is set; a failed load or a destroyed image ends the step without
  // it.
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
