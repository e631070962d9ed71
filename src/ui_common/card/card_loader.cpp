/*
 * Loads card art by card code: small icons from the built-in resources, medium and "LS" art from
 * the card's asset bundle. The entry points pick a source and hand over to SmallStep or
 * BundleStep, which either fill an image or pass the texture to a callback. Some start the step on
 * the shared instance, while the "LS" ones return it for the caller to run. Large art goes through
 * CardLUI's own step. SmallStep and BundleStep share one loading flag, so the first to end clears
 * it even if another is still running.
 */
#include "ui_common/card/card_loader.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "data/cards/card_data_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/base/strings.h"
#include "engine/render/texture.h"
#include "net/response_cache.h"
#include "ui_common/card/card_l_ui.h"

namespace TAVRO::Common::Card {
namespace {

using Data::CardDataManager;

struct LoaderState {
  bool isloading = false;
};

std::string BundleOf(std::string_view code) {
  return AssetBundle::Utility::GetCardAssetBundleName(ToLower(code));
}

// Empty when the collection is unknown or its card is in neither master table; callers then start
// no load.
std::string CollectionCardCode(int collectionId) {
  const auto entry = Network::ResponseCache::GetMasterCollection(collectionId);
  return entry ? CardLoader::CodeOf(entry->card_id) : std::string();
}

}  // namespace

COMPONENT(CardLoader)

bool& CardLoader::isloading() { return Global<LoaderState>().isloading; }

// The path ends in picture 0, which is why the small-icon calls ignore their imageId.
std::string CardLoader::SmallIconPath(std::string_view code) {
  return fmt::format("Quest/Test/CharaAndMemoryCard/Card_S_{}_0", code);
}

// Kind "Card_M", code "c01" and picture 1 give "Card_M_c01_1".
std::string CardLoader::AssetName(std::string_view kind, std::string_view code, int imageId) {
  return fmt::format("{}_{}_{}", kind, code, imageId);
}

// Character cards are searched first, so they win if an id is in both tables. An id in neither
// gives an empty string.
std::string CardLoader::CodeOf(int cardId) {
  if (const auto chara =
          Data::FindFirst(CardDataManager::masterCharaCard().list,
                          &Network::Response::MasterCharaCard::List::card_id, cardId))
    return chara->card_code;
  if (const auto memory =
          Data::FindFirst(CardDataManager::masterMemoryCard().list,
                          &Network::Response::MasterMemoryCard::List::card_id, cardId))
    return memory->card_code;
  return {};
}

void CardLoader::LoadCardSTexture(std::string code, int /*imageId*/, Ref<RawImage> rawImage,
                                  Action<> iconLoaded, Ref<GameObject> rawImageDefault,
                                  std::string /*tagName*/) {
  UIBase::SetTexture(rawImage, nullptr);
  StartCoroutineByInstance(SmallStep(std::move(code), std::move(rawImage),
                                     std::move(rawImageDefault), nullptr, std::move(iconLoaded)));
}

// onFinished has to be set: SmallStep takes a null one to mean that it should fill an image, and
// none is passed here.
void CardLoader::LoadCardSTextureWithCallback(std::string code, int /*imageId*/,
                                              Action<Ref<Texture>> onFinished, Action<> iconLoaded,
                                              std::string /*tagName*/) {
  StartCoroutineByInstance(
      SmallStep(std::move(code), {}, {}, std::move(onFinished), std::move(iconLoaded)));
}

void CardLoader::LoadCardMTexture(std::string code, int imageId, Ref<RawImage> rawImage,
                                  Ref<GameObject> rawImageDefault) {
  UIBase::SetTexture(rawImage, nullptr);
  StartCoroutineByInstance(BundleStep("Card_M", std::move(code), imageId, std::move(rawImage),
                                      std::move(rawImageDefault), nullptr, true));
}

// Only builds the step, so nothing loads until the caller runs it. The old texture is not cleared
// here either; CardLSUI does that itself.
Step CardLoader::LoadCardLS(std::string code, int imageId, Ref<RawImage> rawImage,
                            Ref<GameObject> rawImageDefault) {
  return BundleStep("Card_LS", std::move(code), imageId, std::move(rawImage),
                    std::move(rawImageDefault), nullptr, true);
}

Step CardLoader::LoadCardLSWithCallback(std::string code, int imageId,
                                        Action<Ref<Texture>> onFinished) {
  return BundleStep("Card_LS", std::move(code), imageId, {}, {}, std::move(onFinished), false);
}

void CardLoader::LoadCardS(int collectionId, int imageId, Ref<RawImage> image) {
  // Cleared before the lookup, so an unknown collection leaves the image empty. LoadCardL does not
  // clear, and there the old picture stays until new art arrives.
  UIBase::SetTexture(image, nullptr);
  const std::string code = CollectionCardCode(collectionId);
  if (!code.empty()) LoadCardSTexture(code, imageId, std::move(image));
}

void CardLoader::LoadCardL(int collectionId, int imageId, Ref<RawImage> image) {
  const std::string code = CollectionCardCode(collectionId);
  if (!code.empty())
    StartCoroutineByInstance(CardLUI::LoadTexture(code, imageId, std::move(image)));
}

void CardLoader::Cancel(int cardId) {
  // The bundle name depends on the code alone, so this covers the medium, "LS" and large requests
  // of the card together. Small icons do not come from bundles and are unaffected.
  const std::string code = CodeOf(cardId);
  if (!code.empty()) AssetBundles::Manager::ClearQueue(BundleOf(code));
}

// The built-in picture is decoded on a worker while the step waits a frame, and taken after it.
Step CardLoader::SmallStep(std::string code, Ref<RawImage> rawImage,
                           Ref<GameObject> rawImageDefault, Action<Ref<Texture>> onFinished,
                           Action<> iconLoaded) {
  isloading() = true;
  // Decides where the result goes: with no callback the texture is put into rawImage and the
  // default object is hidden once it is there.
  const bool intoImage = !onFinished;
  if (intoImage) BehaviourBase::SetActive(rawImageDefault, true);
  const std::string path = SmallIconPath(code);
  if (!Resources::IsLoaded<Texture>(path)) Texture::Prefetch(path);
  co_await NextFrame();
  if (const Ref<Texture> texture = Resources::Load<Texture>(path)) {
    if (intoImage) {
      UIBase::SetTexture(rawImage, texture);
      BehaviourBase::SetActive(rawImageDefault, false);
    } else {
      onFinished(texture);
    }
  } else {
    ReportError("カードアイコンの読み込みに失敗:" + path);
  }
  // Called after a failed load as well, so it means the attempt is over, not that an icon is
  // showing.
  iconLoaded();
  isloading() = false;
}

Step CardLoader::BundleStep(std::string kind, std::string code, int imageId, Ref<RawImage> rawImage,
                            Ref<GameObject> rawImageDefault, Action<Ref<Texture>> onFinished,
                            bool forImage) {
  const bool isLS = kind == "Card_LS";
  // Leaves before the flag is set and without calling onFinished.
  if (isLS && code.empty()) co_return;
  isloading() = true;
  if (forImage) BehaviourBase::SetActive(rawImageDefault, true);
  const Ref<AssetBundles::Operation> operation =
      AssetBundles::Manager::LoadAsset(BundleOf(code), AssetName(kind, code, imageId), nullptr, "");
  co_await operation;
  // A medium load ends here if its image is gone by now; "LS" and callback loads skip that test.
  // After a failed load the default object stays visible and onFinished is not called.
  if (operation && operation->Error() == AssetBundles::AssetBundleError::None &&
      (isLS || !forImage || rawImage)) {
    co_await NextFrame();
    if (const Ref<Texture> texture = operation->GetAsset<Texture>()) {
      if (!forImage) {
        onFinished(texture);
      } else {
        UIBase::SetTexture(rawImage, texture);
        BehaviourBase::SetActive(rawImageDefault, false);
      }
    }
  }
  isloading() = false;
}

}  // namespace TAVRO::Common::Card
