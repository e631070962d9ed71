#include "ui_common/items/item_s_ui.h"

#include <algorithm>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "net/enums/shop.h"
#include "ui_common/modal/modal_detail_item.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Common::Item {
namespace {

using Localize::LocalizeManager;
using Network::ItemType;

constexpr int kApVisibleLimit = 9999;
constexpr int kDefaultVisibleLimit = 99999999;

}  // namespace

COMPONENT(ItemSUI)

void ItemSUI::Awake() {
  SetButtonListener(button, {this, [this] {
                               if (!IsEnableViewItemInfo) return;
                               Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                               StartCoroutine(ViewItemInfo());
                             }});
  SetButtonOnPressInitListener(button, {this, [this] { ButtonPressInitAction(); }});
  SetButtonOnLongPressListener(button, {this, [this] { ButtonLongPressAction(); }});
}

void ItemSUI::SetImageByTexture(const Ref<Texture>& texture) {
  SetTexture(image, texture);
  SetActive(image, true);
  SetActive(imageIconDefaultObj, false);
}

void ItemSUI::ButtonLongPressTime(float seconds) {
  if (button) button->SetLongPressIntervalSeconds(seconds);
}

void ItemSUI::Init(int itemId, int getCount, int haveCount, int maxCount, bool shortageIsRed,
                   bool isBoost, int setVisibleLimit, std::string tagName) {
  Init(Data::ItemDataManager::Get(itemId), getCount, haveCount, maxCount, shortageIsRed, isBoost,
       nullptr, setVisibleLimit, std::move(tagName));
}

void ItemSUI::Init(ItemData _itemData, int getCount, int haveCount, int maxCount,
                   bool shortageIsRed, bool isBoost, Action<> iconLoadedAction, int setVisibleLimit,
                   std::string tagName) {
  itemData = std::move(_itemData);
  const auto master = itemData ? itemData->MasterData() : nullptr;
  if (!master) return;
  currentItemID = master->item_id;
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
  if (isBoost && animNumGet) {
    animNumGet->SetEnabled(true);
    animNumGet->Play("Item_EventBoost");
  }
}

void ItemSUI::UpdateParam(int itemType, int getCount, int haveCount, int maxCount,
                          bool shortageIsRed, bool isNoctaCard, int setVisibleLimit) {
  if (getCount >= 1) {
    SetGetCount(getCount, isNoctaCard);
  } else {
    SetActive(numGetText, false);
  }
  const int limit = setVisibleLimit != -1             ? setVisibleLimit
                    : itemType == ToInt(ItemType::Ap) ? kApVisibleLimit
                                                      : kDefaultVisibleLimit;
  if (haveCount < 0) {
    SetActive(numHaveObj, false);
  } else if (maxCount >= 1) {
    SetHaveCount(std::min(haveCount, limit), std::min(maxCount, limit), shortageIsRed);
  } else {
    SetHaveCount(std::min(haveCount, limit));
  }
}

void ItemSUI::LoadImage(std::string iconPath, Action<> loadedAction, std::string tagName,
                        bool bReuse) {
  cachedIconPath = iconPath;
  SetActive(image, false);
  SetActive(imageIconDefaultObj, true);
  OrbisUtil::GeneralImageManager::Load(
      iconPath,
      {this,
       [this, iconPath, loadedAction, bReuse](Ref<Texture> picture) {
         if (picture && (!bReuse || cachedIconPath == iconPath)) {
           SetTexture(image, picture);
           SetActive(image, true);
           SetActive(imageIconDefaultObj, false);
         }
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
  SetText(numHaveText, Format("{0:#,0}/{1:#,0}", haveCount, maxCount));
  SetColor(numHaveText, shortageIsRed && haveCount < maxCount ? shortageColor : Color::White());
}

void ItemSUI::SetHaveCount(int haveCount) {
  SetActive(numHaveObj, true);
  SetText(numHaveText, Format("{0:#,0}", haveCount));
  SetColor(numHaveText, Color::White());
}

// The details show the item of this icon, not a placeholder.
Step ItemSUI::ViewItemInfo() {
  OnOpenViewItemInfoAction();
  const Ref<Modal::ModalDetailItem> detail =
      itemData ? Modal::ModalManager::OpenItemDetail(itemData)
               : Modal::ModalManager::OpenItemDetail(currentItemID);
  while (detail) co_await NextFrame();
  OnCloseViewItemInfoAction();
}

}  // namespace TAVRO::Common::Item
