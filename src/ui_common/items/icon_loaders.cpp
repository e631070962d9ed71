/*
 * Turns collection and character ids into pictures, handed to callbacks or put straight into
 * widgets. A collection id is first looked up in the cached tables for its code; the loader class
 * then builds the bundle and asset names, so player icons and frames share the same templates.
 * Loads by collection id run on the scene manager, not on the widget that asked. Character icons
 * take another path: the id is formatted into a picture path for GeneralImageManager, and a global
 * flag marks the load as running.
 */
#include "ui_common/items/icon_loaders.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/images/general_image_manager.h"
#include "core/scene/scene_manager.h"
#include "net/response_cache.h"
#include "ui_common/icons/icon_chara.h"
#include "ui_common/loading/load_tag_generator.h"

namespace TAVRO::Common {
namespace {

using OrbisUtil::Scene::SceneManager;

// Bundle names are built from this code, so an id without a row gives nullopt and callers stop
// before they name a bundle.
std::optional<std::string> CollectionCode(int collectionId) {
  const auto row = Network::ResponseCache::Tables().GetCollection(collectionId);
  if (!row) return std::nullopt;
  return row->collection_code;
}

// The strings are taken by value because the step goes on after its caller has returned;
// references could dangle across the wait.
Step LoadFromBundle(std::string bundle, std::string asset, Action<Ref<Texture>> callback) {
  const Ref<AssetBundles::Operation> operation =
      AssetBundles::Manager::LoadAsset(bundle, asset, nullptr, "");
  co_await operation;
  // A null operation counts as a failure and is tested first, so Error() is not called on it. The
  // callback runs once either way.
  const bool failed = !operation || operation->Error() != AssetBundles::AssetBundleError::None;
  callback(failed ? nullptr : operation->GetAsset<Texture>());
}

// Fills a widget from a bundle picture; the widget may be gone when it arrives.
template <class Loader>
void LoadIntoWidget(typename Loader::IconType iconType, int collectionId, Ref<RawImage> image,
                    Ref<GameObject> defaultObject, Action<> callback, bool hidesImage) {
  // Cleared before the lookup, so a reused widget does not keep the former collection's picture
  // while the new one loads or when the id is unknown.
  UIBase::SetTexture(image, nullptr);
  BehaviourBase::SetActive(defaultObject, true);
  if (hidesImage) BehaviourBase::SetActive(image, false);
  const auto code = CollectionCode(collectionId);
  // An unknown id leaves the widget in its default state, and the callback does not run.
  if (!code) return;
  SceneManager::StartCoroutineByInstance(
      Loader::Load(iconType, *code,
                   {kNoOwner, [image, defaultObject, callback, hidesImage](Ref<Texture> texture) {
                      // After a failed load the default object stays, and an image hidden above
                      // stays hidden.
                      if (texture) {
                        UIBase::SetTexture(image, texture);
                        BehaviourBase::SetActive(defaultObject, false);
                        if (hidesImage) BehaviourBase::SetActive(image, true);
                      }
                      // Runs after a failed load too, so a caller waiting for the end of the load
                      // is told in both cases.
                      callback();
                    }}));
}

// Not a coroutine itself: both names are worked out at the call, and the step of LoadFromBundle is
// handed back for the caller to start or await.
template <class Loader>
Step LoadByCode(typename Loader::IconType iconType, std::string iconCode,
                Action<Ref<Texture>> callback) {
  return LoadFromBundle(Loader::BundleName(iconCode), Loader::AssetName(iconType),
                        std::move(callback));
}

// The code is looked up at the call, before anything starts; for an unknown id the callback never
// runs.
template <class Loader>
void LoadByCollection(typename Loader::IconType iconType, int collectionId,
                      Action<Ref<Texture>> callback) {
  if (const auto code = CollectionCode(collectionId))
    SceneManager::StartCoroutineByInstance(Loader::Load(iconType, *code, std::move(callback)));
}

// The bundle name has to be built exactly as for the load, or the queue entry would not match. It
// holds no icon type, so a cancel cannot tell a small icon from a large one.
template <class Loader>
void CancelCollection(int collectionId) {
  if (const auto code = CollectionCode(collectionId))
    AssetBundles::Manager::ClearQueue(Loader::BundleName(*code));
}

}  // namespace

// The views point at string literals and so stay valid for good. ItemSUI::InitCollection uses the
// same paths from its own constants; a changed path has to be changed in both places.
std::string_view CollectionKindPicture(Network::CollectionType type) {
  using Network::CollectionType;
  switch (type) {
    case CollectionType::Phone:
      return "IconItem/icon_item_222001";
    case CollectionType::Chat:
      return "IconItem/icon_item_223001";
    case CollectionType::Voice:
      return "IconItem/icon_item_221001";
    case CollectionType::Image:
      return "IconItem/icon_item_231001";
    case CollectionType::Bgm:
      return "IconItem/icon_item_251001";
    case CollectionType::Icon:
      return "IconItem/icon_item_224001";
    case CollectionType::Still:
      return "IconItem/icon_item_232001";
    default:
      return {};
  }
}

void ShowCollectionChara(const Ref<IconChara>& icon, Network::CollectionType type, int charaId) {
  using Network::CollectionType;
  if (!icon) return;
  switch (type) {
    case CollectionType::Chat:
      icon->gameObject()->SetActive(true);
      // Ids below 1 stand for a chat without a single character: 0 gives the group face, 7 gives
      // character 7.
      if (charaId < 1) {
        icon->SetGroupChat();
      } else {
        icon->SetChara(type, charaId);
      }
      return;
    // These kinds have no group form, so the id is passed on without a range check.
    case CollectionType::Phone:
    case CollectionType::Voice:
    case CollectionType::Still:
      icon->gameObject()->SetActive(true);
      icon->SetChara(type, charaId);
      return;
    // The mark is not hidden here; a caller that reuses an icon for another kind has to hide it
    // itself.
    default:
      return;
  }
}

// An id without a home image row gives false, so callers need not check the kind first.
bool IsMovingBackground(int collectionId) {
  const auto home = Network::ResponseCache::GetMasterHomeImage(collectionId);
  return home && home->IsMultiBg();
}

std::string UserIconLoader::BundleName(const std::string& iconCode) {
  return AssetBundle::Utility::GetUserIconAssetBundleName(iconCode);
}

std::string UserIconLoader::AssetName(IconType iconType) {
  // Gives "icon" for Small and "iconL" for Large, without the underscore that the frame names
  // have.
  return std::string(baseFileName) + (iconType == IconType::Large ? "L" : "");
}

Step UserIconLoader::Load(IconType iconType, std::string iconCode, Action<Ref<Texture>> callback) {
  return LoadByCode<UserIconLoader>(iconType, std::move(iconCode), std::move(callback));
}

void UserIconLoader::Load(IconType iconType, int collectionId, Action<Ref<Texture>> callback) {
  LoadByCollection<UserIconLoader>(iconType, collectionId, std::move(callback));
}

void UserIconLoader::Load(IconType iconType, int collectionId, Ref<RawImage> image,
                          Ref<GameObject> defaultObject, Action<> callback) {
  // With false the image object is not switched off while it waits; only its texture is cleared.
  LoadIntoWidget<UserIconLoader>(iconType, collectionId, image, defaultObject, callback, false);
}

void UserIconLoader::Cancel(int collectionId) { CancelCollection<UserIconLoader>(collectionId); }

std::string UserIconFrameLoader::BundleName(const std::string& iconCode) {
  return AssetBundle::Utility::GetUserIconFrameAssetBundleName(iconCode);
}

std::string UserIconFrameLoader::AssetName(IconType iconType) {
  // Gives "frame_L", "frame_item" or, for Small, plain "frame".
  const char* suffix = iconType == IconType::Large  ? "_L"
                       : iconType == IconType::Item ? "_item"
                                                    : "";
  return std::string(baseFileName) + suffix;
}

Step UserIconFrameLoader::Load(IconType iconType, std::string iconCode,
                               Action<Ref<Texture>> callback) {
  return LoadByCode<UserIconFrameLoader>(iconType, std::move(iconCode), std::move(callback));
}

void UserIconFrameLoader::Load(IconType iconType, int collectionId, Action<Ref<Texture>> callback) {
  LoadByCollection<UserIconFrameLoader>(iconType, collectionId, std::move(callback));
}

void UserIconFrameLoader::Load(IconType iconType, int collectionId, Ref<RawImage> image,
                               Ref<GameObject> defaultObject, Action<> callback) {
  // With true the image object is off until a frame is there, so no empty picture is drawn over
  // the icon.
  LoadIntoWidget<UserIconFrameLoader>(iconType, collectionId, image, defaultObject, callback, true);
}

void UserIconFrameLoader::Cancel(int collectionId) {
  CancelCollection<UserIconFrameLoader>(collectionId);
}

}  // namespace TAVRO::Common

namespace TAVRO::Relation {
namespace {

// Reached through Global, so the static methods share it without an instance. It is a flag, not a
// count of loads.
struct CharaIconState {
  bool isLoading = false;
};

}  // namespace

COMPONENT(CharaIconLoader)

bool CharaIconLoader::IsLoading() { return Global<CharaIconState>().isLoading; }

// Little with id 7 gives "LittleCharaIcon/icon_chara_little_ch007"; an id of 1234 keeps all its
// digits, as in "ch1234".
std::string CharaIconLoader::PathOf(IconType iconType, int chara_id) {
  switch (iconType) {
    case IconType::RelationInfo:
      return std::string(PathRelationResourceDirectory) +
             Format(PathFormatRelationInfoIcon, chara_id);
    case IconType::RelationLevel:
      return std::string(PathRelationResourceDirectory) +
             Format(PathFormatRelationLevelIcon, chara_id);
    case IconType::Little:
      return std::string(PathRelationResourceLittleIconDirectory) +
             Format(PathFormatRelationInfoLittleIcon, chara_id);
    default:
      return "";
  }
}

void CharaIconLoader::LoadRelationInfoIcon(Ref<RawImage> image, int chara_id, Action<> callback) {
  Start(IconType::RelationInfo, std::move(image), chara_id, std::move(callback));
}

void CharaIconLoader::LoadRelationLevelIcon(Ref<RawImage> image, int chara_id, Action<> callback) {
  Start(IconType::RelationLevel, std::move(image), chara_id, std::move(callback));
}

void CharaIconLoader::LoadLittleIcon(Ref<RawImage> image, int chara_id, Action<> callback) {
  Start(IconType::Little, std::move(image), chara_id, std::move(callback));
}

void CharaIconLoader::Start(IconType iconType, Ref<RawImage> image, int chara_id,
                            Action<> callback) {
  // The step is hosted by the singleton, so it does not depend on the object that holds the image.
  StartCoroutineByInstance(LoadStep(iconType, std::move(image), chara_id, std::move(callback)));
}

Step CharaIconLoader::LoadStep(IconType iconType, Ref<RawImage> image, int chara_id,
                               Action<> callback) {
  Global<CharaIconState>().isLoading = true;
  // Hidden until a picture arrives; after a failed load it stays hidden.
  BehaviourBase::SetActive(image, false);
  // Shared between this step and the picture callback, so it lives as long as either needs it. The
  // callback sets it for a null picture too; otherwise a failed load would keep the loop below
  // waiting for good.
  const auto arrived = MakeShared<bool>(false);
  OrbisUtil::GeneralImageManager::Load(PathOf(iconType, chara_id),
                                       {kNoOwner,
                                        [image, arrived](Ref<Texture> texture) {
                                          if (texture) {
                                            UIBase::SetTexture(image, texture);
                                            BehaviourBase::SetActive(image, true);
                                          }
                                          *arrived = true;
                                        }},
                                       OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                       Common::LoadTagGenerator::TagNameHome, true);
  while (!*arrived) co_await NextFrame();
  // Runs before the flag is cleared, so IsLoading() is still true inside the callback. It runs
  // after a failed load as well.
  callback();
  Global<CharaIconState>().isLoading = false;
}

}  // namespace TAVRO::Relation
