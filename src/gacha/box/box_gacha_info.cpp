/*
 * Fills one prize row of a box gacha: icon, name, note, drawn count and marks. Init clears what
 * the row showed before, then SetIcon makes the widget for the prize's item, card or collection
 * and returns the name to display, which CutName shortens a frame later. A card prize also leaves
 * its card in charaCard or memoryCard, which OpenCardDetail reads when the icon is tapped.
 * InitPrizeRow lets callers fill a row from its GameObject.
 */
#include "gacha/box/box_gacha_info.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/scene/instantiate.h"
#include "gacha/entry.h"
#include "gacha/reward_codes.h"
#include "home/entry.h"
#include "net/response_cache.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneBoxGacha::UI {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;

using namespace Gacha::Codes;

/// A card prize shows no level.
constexpr int kNoLevel = -1;

// The copy is switched on here, so the prefab itself may be stored inactive.
template <class T>
Ref<T> Make(const Ref<GameObject>& prefab, const Ref<Transform>& parent) {
  const Ref<GameObject> made = Instantiate(prefab, parent);
  made->SetActive(true);
  return made->GetComponent<T>();
}

}  // namespace

COMPONENT(BoxGachaInfo)

void BoxGachaInfo::Awake() {
  UIBase::Awake();
  SetText(textExecutionTitle, LocalizeManager::Get("BOXGACHA_DETAIL_INFO_COUNT_TITLE"));
}

// A null master is allowed: the row then has no icon, an empty name and note, a count out of 0 and
// neither mark.
void BoxGachaInfo::Init(const Reward& reward, const MasterReward* master) {
  // A row taken back from a list's pool still holds the icon of the prize it showed last.
  if (goItemRoot)
    for (int i = goItemRoot->childCount() - 1; i >= 0; --i)
      Destroy(goItemRoot->GetChild(i)->gameObject());
  // Both are dropped before SetIcon sets at most one of them, so a tap cannot open the card of the
  // previous prize.
  charaCard = nullptr;
  memoryCard = nullptr;
  const std::string name = master ? SetIcon(*master) : "";
  if (textRewardName) {
    // Lets the full name run past its box for the frame until CutName has cut it.
    textRewardName->verticalOverflow = VerticalWrapMode::Overflow;
    SetText(textRewardName, name);
    // The row gets its width from the list's layout: the name is cut once that is known.
    StartCoroutine(CutName(name));
  }
  SetText(textAnnotaion, master ? master->detail : "");
  const int maxCount = master ? master->max_count : 0;
  // With a maximum of 3, a count of 3 switches to the got text and mark. Without a master row the
  // prize does not count as complete, although 0 of 0 would pass the comparison.
  const bool all = master && reward.get_count >= maxCount;
  SetText(textExecutionTime, Format(LocalizeManager::Get(all ? "BOXGACHA_DETAIL_INFO_COUNT_NUM_GET"
                                                             : "BOXGACHA_DETAIL_INFO_COUNT_NUM"),
                                    reward.get_count, maxCount));
  SetActive(goMarkPickup, master && master->IsSpecial());
  SetActive(goGet, all);
}

Step BoxGachaInfo::CutName(std::string name) {
  co_await NextFrame();
  // The text may have been destroyed during the wait.
  if (!textRewardName) co_return;
  SetText(textRewardName,
          Common::MessageUtility::GetEllipsis(
              name, textRewardName, textRewardName->transform()->rect().size(), 1, false));
}

// The first id that is set decides: item, then card, then collection. The name comes back empty
// when none is set or a lookup fails.
std::string BoxGachaInfo::SetIcon(const MasterReward& master) {
  if (!goItemRoot) return "";
  if (master.item_id >= 1) return SetItemIcon(master);
  if (master.card_id > 0) return SetCardIcon(master);
  if (master.collection_id > 0) {
    const auto icon = Make<Common::Item::ItemSUI>(itemSPrefab, goItemRoot);
    icon->InitCollection(master.collection_id);
    icon->EnableNameText(false);
    // The icon is already made at this point, so a missing row costs just the name.
    const auto collection = Network::ResponseCache::Tables().GetCollection(master.collection_id);
    return collection ? collection->title : "";
  }
  return "";
}

std::string BoxGachaInfo::SetItemIcon(const MasterReward& master) {
  // The store yields items the player does not hold too, with no count.
  const auto item = Data::ItemDataManager::Get(master.item_id);
  const auto row = item ? item->MasterData() : nullptr;
  if (!row) return "";
  if (item->ItemType() == kCardFragment) {
    // Copied so that the tap handler keeps the id and not the reference to master, which may be
    // gone by then. The fragment is looked up at the tap.
    const int itemId = master.item_id;
    Make<Common::Card::CardPartsSUI>(cardPartsSPrefab, goItemRoot)
        ->Init(itemId,
               {this,
                [itemId] {
                  TAVRO::Modal::ModalManager::OpenCardPartsDetail(
                      CardDataManager::GetCardFragmentByItemId(itemId), nullptr, true);
                }},
               nullptr, nullptr, master.get_count);
  } else {
    const auto icon = Make<Common::Item::ItemSUI>(itemSPrefab, goItemRoot);
    icon->Init(item, master.get_count);
    // The row names the prize itself.
    icon->EnableNameText(false);
  }
  return row->title;
}

std::string BoxGachaInfo::SetCardIcon(const MasterReward& master) {
  const auto icon = Make<Common::Card::CardSUI>(cardSPrefab, goItemRoot);
  // Both card kinds share this handler. It takes no card but finds it in the members set below, so
  // one of them must be set for a tap to open anything.
  const Action<> open{this, &BoxGachaInfo::OpenCardDetail};
  if (master.card_type == kMemoryCard) {
    memoryCard = CardDataManager::GetMemoryCardByCardID_NoUser(master.card_id, kViewLevel);
    if (!memoryCard) return "";
    // The card is fetched at kViewLevel for the detail dialog, while its icon is given kNoLevel.
    icon->Init(memoryCard->memoryCard, kNoLevel, open, nullptr, nullptr, true);
    return memoryCard->master().card_name;
  }
  // Any other card type leaves both members null and the name empty.
  if (master.card_type != kCharaCard) return "";
  charaCard = CardDataManager::GetCharaCardByCardID_NoUser(master.card_id, kViewLevel);
  if (!charaCard) return "";
  icon->Init(charaCard->charaCard, kNoLevel, open, nullptr, nullptr, true);
  return charaCard->master().card_name;
}

void BoxGachaInfo::OpenCardDetail() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  // The select sound has played by now, even if there is no card to open.
  if (!charaCard && !memoryCard) return;
  const auto dialog = TAVRO::Modal::CardInfoModal::Open();
  // Must come before the launcher is switched off: the callback handed to the dialog is what
  // switches it on again, so without a dialog the bar would stay off.
  if (!dialog) return;
  // The quick-launch bar stays out of the way while the card is shown.
  Home::SetLauncherEnable(false);
  const Action<> reopenLauncher{kNoOwner, [] { Home::SetLauncherEnable(true); }};
  // Init leaves at most one of the two set, so the order of this choice does not matter.
  if (charaCard) {
    dialog->Init(charaCard, reopenLauncher, nullptr, true);
  } else {
    dialog->Init(memoryCard, reopenLauncher, nullptr, true);
  }
}

}  // namespace TAVRO::SceneBoxGacha::UI

namespace TAVRO::SceneBoxGacha {

// For code that holds its rows as plain GameObjects. A null row, or one without a BoxGachaInfo, is
// left as it is; master may be null, which Init handles.
void InitPrizeRow(const Ref<GameObject>& row, const UI::BoxGachaInfo::Reward& reward,
                  const UI::BoxGachaInfo::MasterReward* master) {
  if (const auto prize = row ? row->GetComponent<UI::BoxGachaInfo>() : nullptr)
    prize->Init(reward, master);
}

}  // namespace TAVRO::SceneBoxGacha
