/*
 * Builds the server paths of costume icons and fills the shop's reward pictures. LoadCostumeImage
 * finds the collection by id and sends either the shared music icon or the costume's own path to
 * the image manager, with one callback for both. loadStill leaves its picture to a step on the
 * shop's host. Both hide the placeholder only from the callback.
 */
#include "ui_common/items/costume_icon_loader.h"

#include "backgrounds/entry.h"
#include "content/images/general_image_manager.h"
#include "net/response_cache.h"
#include "shop/entry.h"

namespace TAVRO::SceneVestaire::UI {

// The number is padded to three digits and the code is appended as it stands: character 7 with
// code "0012" gives "Vestaire/Costume/ch007/icon_costume_ch0012".
std::string CostumeIconLoader::PathOf(int charaId, const std::string& collectionCode) {
  return Format(FilePathFormat, charaId) + collectionCode;
}

// Without a collection `loaded` is not called at all, not even with null, so a caller must not
// wait for it in that case.
void CostumeIconLoader::Load(const Shared<Network::Response::MasterCollection::List>& collection,
                             int charaId, Action<Ref<Texture>> loaded, std::string tag) {
  if (!collection) return;
  OrbisUtil::GeneralImageManager::Load(
      PathOf(charaId, collection->collection_code), std::move(loaded),
      OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload, std::move(tag));
}

}  // namespace TAVRO::SceneVestaire::UI

namespace TAVRO::Shop::Utility {
namespace {

constexpr const char* kMusicIconPath = "IconItem/icon_item_251001";

}  // namespace

// The placeholder is switched on before anything can fail, so it remains for an unknown id,
// another collection type, a costume without a character and a picture that does not arrive.
void LoadCostumeImage(int collectionId, Ref<RawImage> image, Ref<GameObject> imageDefault) {
  UIBase::SetActive(imageDefault, true);
  const auto collection = Network::ResponseCache::GetMasterCollection(collectionId);
  if (!collection) return;
  const Action<Ref<Texture>> show{kNoOwner, [image, imageDefault](Ref<Texture> texture) {
                                    if (!texture) return;
                                    UIBase::SetTexture(image, texture);
                                    UIBase::SetActive(image, true);
                                    UIBase::SetActive(imageDefault, false);
                                  }};
  // Only the costume branch uses this. With 0 the path would lead to the folder "ch000", so no
  // request is made for ids below 1.
  const int charaId = collection->GetCharaId();
  if (collection->collection_type == ToInt(Network::CollectionType::Bgm)) {
    OrbisUtil::GeneralImageManager::Load(kMusicIconPath, show,
                                         OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                         std::string(kGeneralImageTag));
  } else if (collection->collection_type == ToInt(Network::CollectionType::Costume) &&
             charaId > 0) {
    SceneVestaire::UI::CostumeIconLoader::Load(collection, charaId, show,
                                               std::string(kGeneralImageTag));
  }
}

// Unlike LoadCostumeImage this does not switch the placeholder on; a caller that wants it during
// the load has to show it beforehand.
void loadStill(const Network::Response::MasterCollection::List& collectionMaster,
               Ref<RawImage> WallStillImage, Ref<GameObject> WallStill,
               Ref<GameObject> itemIconImageDefaultObj) {
  StartOnShopHost(
      SceneVestaire::UI::LoadBackGroundIcon(WallStillImage, collectionMaster.collection_code,
                                            {kNoOwner, [WallStill, itemIconImageDefaultObj] {
                                               UIBase::SetActive(WallStill, true);
                                               UIBase::SetActive(itemIconImageDefaultObj, false);
                                             }}));
}

}  // namespace TAVRO::Shop::Utility
