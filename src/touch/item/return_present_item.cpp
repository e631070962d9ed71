/*
 * Shows a returned present: an icon is made for an item, a fragment or a card, the box animations
 * are played, and a toast names the gift. The Set call must come before the opening, since it
 * stores the name that the toast prints. ReleaseItemObject ends the round by removing the icon and
 * hiding the box.
 */
#include "touch/item/return_present_item.h"

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "net/enums/shop.h"
#include "touch/system/touch_sound_system.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneTouch::Item {
namespace {

using Localize::LocalizeManager;

constexpr int kCharaCard = 1;
constexpr int kMemoryCard = 2;

}  // namespace

COMPONENT(ReturnPresentItem)

void ReturnPresentItem::SetItemObject(Shared<Data::ItemData> itemData, int count,
                                      Action<> iconLoadedAction) {
  // Everything needed is checked before anything is made. On this return there is no new icon and
  // iconLoadedAction is not run.
  if (!itemData || !itemObjRoot || !itemIconPrefab || !fragmentIconPrefab) return;
  const auto master = itemData->MasterData();
  // Fragments have a widget of their own; every other item type uses the common item icon.
  if (itemData->ItemType() == ToInt(Network::ItemType::CardFragment)) {
    presentFragment = Instantiate(Ref<Common::Card::CardPartsSUI>(fragmentIconPrefab), itemObjRoot);
    presentFragment->gameObject()->SetActive(true);
    presentFragment->Init(itemData->ItemId(), nullptr, nullptr, std::move(iconLoadedAction), count);
  } else {
    presentItem = Instantiate(Ref<Common::Item::ItemSUI>(itemIconPrefab), itemObjRoot);
    presentItem->gameObject()->SetActive(true);
    // The tap that would open the item's details also ends the present and removes this icon; the
    // details would then stay open over the next action with the character's touch input on, so
    // that the tap closing them would also touch him.
    presentItem->IsEnableViewItemInfo = false;
    presentItem->Init(itemData, count, -1, -1, false, false, std::move(iconLoadedAction));
  }
  // An item without master data gets an empty name rather than the one left from an earlier
  // present.
  presentName = master ? master->title : "";
  getCount = count;
}

void ReturnPresentItem::SetCardObject(Shared<Network::Response::CardResult> cardResult,
                                      Action<> iconLoadedAction) {
  if (!cardResult || !itemObjRoot || !cardIconPrefab) return;
  presentCard = Instantiate(Ref<Common::Card::CardSUI>(cardIconPrefab), itemObjRoot);
  presentCard->gameObject()->SetActive(true);
  const int id = cardResult->card_id;
  const int lv = cardResult->card_lv;
  if (cardResult->card_type == kMemoryCard) {
    // The lookup can come back empty, so the icon is filled and the name taken only when a card
    // was found.
    if (const auto card = Data::CardDataManager::GetMemoryCardByCardID_NoUser(id, lv)) {
      presentCard->Init(card->memoryCard, lv, nullptr, nullptr, nullptr, true,
                        std::move(iconLoadedAction));
      presentName = card->master_memoryCard()->card_name;
    }
  } else if (cardResult->card_type == kCharaCard) {
    if (const auto card = Data::CardDataManager::GetCharaCardByCardID_NoUser(id, lv)) {
      presentCard->Init(card->charaCard, lv, nullptr, nullptr, nullptr, true,
                        std::move(iconLoadedAction));
      presentName = card->master_charaCard()->card_name;
    }
  }
}

// Plays one clip and finishes when it stops. The name is taken by value because the coroutine
// lives on across frames, and the wait tests anim again each frame in case the component has gone
// in the meantime.
Step ReturnPresentItem::PlayClip(std::string clip) {
  if (anim->isPlaying()) anim->Stop();
  anim->SetEnabled(true);
  anim->Play(clip);
  while (anim && anim->isPlaying()) co_await NextFrame();
}

Step ReturnPresentItem::PlayAppearBoxAnimation() {
  // With no animation to wait for, the step ends at once and the caller goes on.
  if (!anim) co_return;
  co_await PlayClip(std::string(kAppearClip));
}

Step ReturnPresentItem::PlayOpenPresentAnimation() {
  if (!anim) co_return;
  // The appearing clip may still be running when the box is opened; it is cut off before the
  // opening sound starts.
  if (anim->isPlaying()) anim->Stop();
  TouchSoundSystem::PlaySE(Util::Sound::SeId::meeting010, false);
  co_await PlayClip(std::string(kOpenClip));
  // A card keeps the count of the item present before it, yet is one card: only items and
  // fragments are named in their plural.
  if (getCount > 1 && !presentCard) {
    // With a count of 3 the name is turned into its plural for the player's language; with 1 it
    // stays as stored.
    presentName = LocalizeManager::ReplacePlural(presentName,
                                                 Data::SaveData::Instance().userData.LanguageId());
  }
  // Reached only after the opening clip has ended, so the toast does not give the gift away early.
  Common::ToastCommonManager::SetToastCommon(
      Format(LocalizeManager::Get("SKINSHIP_RECEIVE_RETURN_ITEM"), presentName));
}

void ReturnPresentItem::ReleaseItemObject() {
  if (presentItem) Destroy(presentItem->gameObject());
  if (presentFragment) Destroy(presentFragment->gameObject());
  if (presentCard) Destroy(presentCard->gameObject());
  // Clearing the references makes HasIcon false again and keeps the next round from taking an old
  // card for its own.
  presentItem = nullptr;
  presentFragment = nullptr;
  presentCard = nullptr;
  // The Set calls do not switch the box back on; whoever shows the next present has to do that.
  gameObject()->SetActive(false);
}

}  // namespace TAVRO::SceneTouch::Item
