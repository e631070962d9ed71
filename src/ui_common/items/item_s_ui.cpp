/*
 * Drives the small item icon: picks its picture, writes the counts beside it and opens the details
 * on a tap. Both Init forms end in InitGeneral, which loads the picture and sets name and counts,
 * while InitCollection switches on the collection's kind and adds the marks of that kind. Pictures
 * arrive later through callbacks, and the default object usually stands in until then. The details
 * are taken from collectionData first, then itemData, then currentItemID, so what each entry point
 * sets or clears decides what a tap opens.
 */
#include "ui_common/items/item_s_ui.h"

#include <algorithm>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "net/enums/shop.h"
#include "net/response_cache.h"
#include "ui_common/items/costume_icon_loader.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/items/item_costumes_ui.h"
#include "ui_common/modal/modal_detail_item.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Common::Item {
namespace {

using Localize::LocalizeManager;
using Network::CollectionType;
using Network::ItemType;

// The pictures of the collection kinds that have one of their own.
constexpr const char* kPhonePicture = "IconItem/icon_item_222001";
constexpr const char* kChatPicture = "IconItem/icon_item_223001";
constexpr const char* kVoicePicture = "IconItem/icon_item_221001";
constexpr const char* kImagePicture = "IconItem/icon_item_231001";
constexpr const char* kBgmPicture = "IconItem/icon_item_251001";
constexpr const char* kIconPicture = "IconItem/icon_item_224001";
constexpr const char* kStillPicture = "IconItem/icon_item_232001";

constexpr int kApVisibleLimit = 9999;
constexpr int kDefaultVisibleLimit = 99999999;

}  // namespace

COMPONENT(ItemSUI)

void ItemSUI::Awake() {
  SetButtonListener(button, {this, [this] {
                               // Read at the tap, not at binding, so callers can switch the
                               // details on or off at any time after Awake.
                               if (!IsEnableViewItemInfo) return;
                               Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                               StartCoroutine(ViewItemInfo());
                             }});
  // The lambdas look the public actions up at each press. Bound directly, the actions held at
  // Awake would be kept, and those set later would be missed.
  SetButtonOnPressInitListener(button, {this, [this] { ButtonPressInitAction(); }});
  SetButtonOnLongPressListener(button, {this, [this] { ButtonLongPressAction(); }});
  // Nothing in this class enables the button again; InitCollection only switches its object on and
  // off.
  SetEnable(buttonIconUser, false);
}

// Leaves the widgets as a successful LoadImage does, for callers that already hold the texture.
void ItemSUI::SetImageByTexture(const Ref<Texture>& texture) {
  SetTexture(image, texture);
  SetActive(image, true);
  SetActive(imageIconDefaultObj, false);
}

void ItemSUI::ButtonLongPressTime(float seconds) {
  if (button) button->SetLongPressIntervalSeconds(seconds);
}

void ItemSUI::Init(int itemId, int getCount, int haveCount, int maxCount, bool shortageIsRed,
                   bool isBoost, int setVisibleLimit, std::string tagName, bool /*bReuse*/) {
  Init(Data::ItemDataManager::Get(itemId), getCount, haveCount, maxCount, shortageIsRed, isBoost,
       nullptr, setVisibleLimit, std::move(tagName));
}

void ItemSUI::Init(ItemData _itemData, int getCount, int haveCount, int maxCount,
                   bool shortageIsRed, bool isBoost, Action<> iconLoadedAction, int setVisibleLimit,
                   std::string tagName, bool /*bReuse*/) {
  // Kept beyond this call because ViewItemInfo opens the details from it.
  itemData = std::move(_itemData);
  // The details follow what the icon shows now, not a collection it showed before.
  collectionData = nullptr;
  const auto master = itemData ? itemData->MasterData() : nullptr;
  // Without a record or its master row there is nothing to draw, so picture, name and counts stay
  // as they were.
  if (!master) return;
  // Here the card wording follows from the item type; direct callers of InitGeneral state it
  // themselves. The last false means that the picture is applied even if another path was asked
  // for since.
  InitGeneral(master->item_type, master->title, master->ItemIconPath(), getCount, haveCount,
              maxCount, shortageIsRed, master->item_type == ToInt(ItemType::NoctaCard), isBoost,
              std::move(iconLoadedAction), setVisibleLimit, std::move(tagName), false);
}

void ItemSUI::InitGeneral(int itemType, std::string name, std::string iconPath, int getCount,
                          int haveCount, int maxCount, bool shortageIsRed, bool isNoctaCard,
                          bool isBoost, Action<> iconLoadedAction, int setVisibleLimit,
                          std::string tagName, bool bReuse) {
  LoadImage(std::move(iconPath), std::move(iconLoadedAction), std::move(tagName), bReuse);
  SetName(std::move(name));
  UpdateParam(itemType, getCount, haveCount, maxCount, shortageIsRed, isNoctaCard, setVisibleLimit);
  // Not every template has the animation, hence the check; it is enabled before it is played.
  if (isBoost && animNumGet) {
    animNumGet->SetEnabled(true);
    animNumGet->Play("Item_EventBoost");
  }
}

void ItemSUI::UpdateParam(int itemType, int getCount, int haveCount, int maxCount,
                          bool shortageIsRed, bool isNoctaCard, int setVisibleLimit) {
  // Both 0 and the default -1 hide the amount got. This amount is shown in full: the limit below
  // applies only to the held and needed counts.
  if (getCount >= 1) {
    SetGetCount(getCount, isNoctaCard);
  } else {
    SetActive(numGetText, false);
  }
  // Only -1 means that the caller sets no limit; 0 would be a real limit. With 12000 AP held, the
  // default shows "9,999" and a limit of 500 shows "500".
  const int limit = setVisibleLimit != -1             ? setVisibleLimit
                    : itemType == ToInt(ItemType::Ap) ? kApVisibleLimit
                                                      : kDefaultVisibleLimit;
  // Holding none is still worth showing, so 0 is displayed and only a negative count hides the
  // field.
  if (haveCount < 0) {
    SetActive(numHaveObj, false);
  } else if (maxCount >= 1) {
    // Both sides are capped before SetHaveCount compares them, so the colour agrees with the
    // figures shown: 12000 of 15000 AP becomes "9,999/9,999", in white.
    SetHaveCount(std::min(haveCount, limit), std::min(maxCount, limit), shortageIsRed);
  } else {
    SetHaveCount(std::min(haveCount, limit));
  }
}

void ItemSUI::LoadImage(std::string iconPath, Action<> loadedAction, std::string tagName,
                        bool bReuse) {
  // Remembers the latest request, while the callback below holds its own copy of the path;
  // comparing the two reveals a late picture.
  cachedIconPath = iconPath;
  // The reset comes before the request, so that it can never undo what the callback shows.
  SetActive(image, false);
  SetActive(imageIconDefaultObj, true);
  OrbisUtil::GeneralImageManager::Load(
      iconPath,
      {this,
       [this, iconPath, loadedAction, bReuse](Ref<Texture> picture) {
         // If path A is asked for and then B, cachedIconPath is B when A arrives: with bReuse A is
         // dropped, without it A is shown.
         if (picture && (!bReuse || cachedIconPath == iconPath)) {
           SetTexture(image, picture);
           SetActive(image, true);
           SetActive(imageIconDefaultObj, false);
         }
         // Outside the check on purpose: it also runs when the picture is null or was dropped, so
         // it signals the end of the load, not its success.
         loadedAction();
       }},
      OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload, std::move(tagName));
}

void ItemSUI::SetGetCount(int count, bool isNoctaCard) {
  SetActive(numGetText, true);
  SetText(numGetText,
          Format(LocalizeManager::Get(isNoctaCard ? "ITEM_GET_TEXT_2" : "ITEM_GET_TEXT"), count));
}

// As the card parts icon shows them: what is held, against what is needed when there is a need.
void ItemSUI::SetHaveCount(int haveCount, int maxCount, bool shortageIsRed) {
  SetActive(numHaveObj, true);
  // 1234 held of 5000 needed gives "1,234/5,000".
  SetText(numHaveText, Format("{0:#,0}/{1:#,0}", haveCount, maxCount));
  // An equal count is no shortage: 5 of 5 stays white even with shortageIsRed.
  SetColor(numHaveText, shortageIsRed && haveCount < maxCount ? shortageColor : Color::White());
}

void ItemSUI::SetHaveCount(int haveCount) {
  SetActive(numHaveObj, true);
  SetText(numHaveText, Format("{0:#,0}", haveCount));
  // Set each time, because the other overload may have left the shortage colour on a reused icon.
  SetColor(numHaveText, Color::White());
}

// The details show what this icon shows: its collection or its item record, and the id that only
// Initialize sets without either (with that id alone every other icon would open item 0).
Step ItemSUI::ViewItemInfo() {
  OnOpenViewItemInfoAction();
  const Ref<Modal::ModalDetailItem> detail =
      collectionData ? Modal::ModalManager::OpenCollectionDetail(collectionData)
      : itemData     ? Modal::ModalManager::OpenItemDetail(itemData)
                     : Modal::ModalManager::OpenItemDetail(currentItemID);
  while (detail) co_await NextFrame();
  // The wait ends when the Ref no longer holds a dialog. If none was opened the loop is skipped,
  // and this action still runs, so each open action is paired with a close one.
  OnCloseViewItemInfoAction();
}

}  // namespace TAVRO::Common::Item

namespace TAVRO::Common::Item {

// Makes no lookup and no request: the texture is at hand, so the default object can be hidden at
// once.
void ItemSUI::Initialize(int itemId) {
  currentItemID = itemId;
  SetActive(imageIconDefaultObj, false);
  SetTexture(image, testItemTexture);
  SetActive(image, true);
  SetActive(numHaveObj, false);
  SetActive(numGetText, false);
}

void ItemSUI::InitCollection(int collectionId) {
  // Kept in the member because ViewItemInfo prefers it to an item record, which therefore need not
  // be cleared here.
  collectionData = Network::ResponseCache::GetMasterCollection(collectionId);
  if (!collectionData) SetActive(imageIconDefaultObj, true);
  // Hidden before the switch, so that a kind without these marks, such as Bgm, does not show those
  // of an earlier collection.
  SetActive(numHaveObj, false);
  SetActive(iconChara, false);
  SetActive(buttonIconUser, false);
  SetActive(WallStill, false);
  if (!collectionData) {
    // The whole object is switched off, and this method does not switch it on again; showing a
    // reused icon is up to its owner.
    SetActive(gameObject(), false);
    return;
  }
  const int character = collectionData->GetCharaId();
  switch (static_cast<CollectionType>(collectionData->collection_type)) {
    case CollectionType::Phone:
      LoadImage(kPhonePicture);
      if (iconChara) iconChara->SetChara(CollectionType::Phone, character);
      return;
    case CollectionType::Chat:
      LoadImage(kChatPicture);
      if (!iconChara) return;
      // The same rule as in ShowCollectionChara: 0 means a group chat, 7 means character 7.
      if (character < 1) {
        iconChara->SetGroupChat();
      } else {
        iconChara->SetChara(CollectionType::Chat, character);
      }
      return;
    case CollectionType::Voice:
      LoadImage(kVoicePicture);
      if (iconChara) iconChara->SetChara(CollectionType::Voice, character);
      return;
    case CollectionType::Costume:
      // The prefab becomes a child of this icon and has to carry an ItemCostumesUI, which then
      // loads the picture into its own widgets.
      if (CostumePrefab) {
        Instantiate(Ref<GameObject>(CostumePrefab), transform())
            ->GetComponent<ItemCostumesUI>()
            ->Init(collectionId);
      } else {
        // Without a prefab the costume takes the icon's own image, with the usual default object
        // as placeholder.
        Shop::Utility::LoadCostumeImage(collectionId, image, imageIconDefaultObj);
      }
      return;
    case CollectionType::Image: {
      // The wall picture and the kind's picture load side by side. They fill different widgets, so
      // it does not matter which arrives first.
      OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
          LoadWallStill(WallStillImage, WallStill, collectionData->collection_code));
      LoadImage(kImagePicture);
      const auto home = Network::ResponseCache::GetMasterHomeImage(collectionId);
      // Without a home image row the mark is switched off.
      SetActive(goMarkMovie, home && home->IsMultiBg());
      return;
    }
    case CollectionType::Bgm:
      LoadImage(kBgmPicture);
      return;
    case CollectionType::Icon:
      LoadImage(kIconPicture);
      // The player icon has a widget of its own, so if it fails to load the kind's picture stays
      // untouched.
      UserIconLoader::Load(UserIconLoader::IconType::Small, collectionId,
                           {this, [this](Ref<Texture> texture) {
                              if (!texture) return;
                              SetTexture(imageIconUser, texture);
                              SetActive(buttonIconUser, true);
                            }});
      return;
    case CollectionType::Still:
      OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
          LoadWallStill(WallStillImage, WallStill, collectionData->collection_code));
      LoadImage(kStillPicture);
      if (iconChara) iconChara->SetChara(CollectionType::Still, character);
      return;
    case CollectionType::Frame:
      // A frame has no picture for its kind, so LoadImage is not called and its reset is done
      // here. The frame goes into the main image; if it fails, the default object stays.
      SetActive(image, false);
      SetActive(imageIconDefaultObj, true);
      UserIconFrameLoader::Load(UserIconFrameLoader::IconType::Item, collectionId,
                                {this, [this](Ref<Texture> texture) {
                                   if (!texture) return;
                                   SetTexture(image, texture);
                                   SetActive(image, true);
                                   SetActive(imageIconDefaultObj, false);
                                 }});
      return;
    default:
      SetActive(gameObject(), false);
      return;
  }
}

// Static, with its widgets and code passed by value, so the step does not reach into the icon,
// which may be gone before the bundle arrives.
Step ItemSUI::LoadWallStill(Ref<RawImage> wallImage, Ref<GameObject> wall,
                            std::string collectionCode) {
  // The collection code serves twice: it gives the bundle name and is itself the name of the asset
  // inside.
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset(
      AssetBundle::Utility::GetVestaireBgAssetBundleName(collectionCode), collectionCode, nullptr,
      "");
  co_await operation;
  // On a failure the wall stays hidden, as InitCollection left it, and the kind's picture alone is
  // shown.
  if (!operation || operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  const Ref<Texture> texture = operation->GetAsset<Texture>();
  if (!texture) co_return;
  // The texture is set before the wall is shown, so an empty or former picture does not appear.
  SetTexture(wallImage, texture);
  SetActive(wall, true);
}

}  // namespace TAVRO::Common::Item
