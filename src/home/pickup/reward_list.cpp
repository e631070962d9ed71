/*
 * Builds the reward rows of a card. RewardList::Init clears the old rows, sets the costume and
 * battle picture switch, then adds one row for each kind of reward the card has, cloned from a
 * hidden template. Each RewardItem hides all its slots and fills them from the front, with two
 * running indexes that mark the next free text and icon slot.
 */
#include "home/pickup/reward_list.h"

#include "content/localize/localize_manager.h"
#include "net/response_cache.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Modal::Pickup {

using Common::Card::CardRewardUI;
using Localize::LocalizeManager;
using Network::TreeRewardType;
using RewardIconType = RewardItem::RewardIconType;

COMPONENT(RewardItem)
COMPONENT(RewardList)

void RewardItem::Init(RewardIconType iconType, const Shared<ICardData>& cardData,
                      const std::vector<int>& ids) {
  SetIcon(iconType);
  SetTitleText(iconType);
  SetActive(goIconRoot, false);
  for (const auto& slot : textRewardTitles) SetActive(slot, false);
  for (const auto& slot : imageUserIcons) SetActive(slot, false);
  // With no ids the row keeps its title and kind icon, with all reward slots hidden.
  if (ids.empty()) return;
  // Starting over from the first slot lets Init run again on a row already filled.
  currentRewardTextIndex = 0;
  currentUserIconIndex = 0;
  switch (iconType) {
    case RewardIconType::BattleCostume:
      SetBattleCostumeText(cardData);
      break;
    case RewardIconType::Item:
      SetItemText();
      break;
    case RewardIconType::Icon:
      SetUserIcon(ids);
      break;
    case RewardIconType::Anime:
      break;
    default:
      // Relies on the enum's order: each kind from Bgm to Frame holds collection ids. A new kind
      // placed outside that range would show a title without names.
      if (ToInt(iconType) >= ToInt(RewardIconType::Bgm) &&
          ToInt(iconType) <= ToInt(RewardIconType::Frame))
        SetCollectionText(ids, iconType == RewardIconType::Chat);
      break;
  }
}

void RewardItem::SetIcon(RewardIconType iconType) {
  const Ref<Texture> icon = CardRewardUI::GetRewardIconTexture(iconType);
  if (icon) SetTexture(imageIcon, icon);
  SetActive(imageIcon, static_cast<bool>(icon));
}

void RewardItem::SetTitleText(RewardIconType iconType) {
  // The enum value is the index into the labels, so the two must keep the same order. With 12
  // labels, 0 to 11 have a title and 12 hides it; a negative value turns into a huge index and
  // hides it too.
  const auto index = static_cast<size_t>(ToInt(iconType));
  const bool known = index < rewardTitleLabels.size();
  if (known) SetText(textTitle, LocalizeManager::Get(rewardTitleLabels[index]));
  SetActive(textTitle, known);
}

void RewardItem::SetBattleCostumeText(const Shared<ICardData>& cardData) {
  if (cardData) AddRewardText(cardData->BattleImageName());
}

void RewardItem::SetItemText() { AddRewardText(LocalizeManager::Get("PICKUP_REWARD_ITEMNAME")); }

void RewardItem::SetUserIcon(const std::vector<int>& ids) {
  for (const int id : ids) {
    if (!AddUserIcon(id)) return;
    // Shown as soon as an icon has been requested, before its picture arrives.
    SetActive(goIconRoot, true);
  }
}

void RewardItem::SetCollectionText(const std::vector<int>& collectionIds, bool bChat) {
  for (const int id : collectionIds) {
    const auto collection = Network::ResponseCache::GetMasterCollection(id);
    // An unknown id uses no slot, so the next known one moves up into its place.
    if (!collection) continue;
    const std::string text =
        bChat ? fmt::format(fmt::runtime(LocalizeManager::Get("PICKUP_REWARD_TEXT_CHAT")),
                            collection->title)
              : collection->title;
    if (!AddRewardText(text)) return;
  }
}

// With two slots and the texts "A", "", "B", "C", A takes slot 0, the empty text returns true
// without using one, B takes slot 1 and C gets false, which tells the caller to stop.
bool RewardItem::AddRewardText(const std::string& text) {
  if (currentRewardTextIndex >= textRewardTitles.size()) return false;
  const Ref<Text> slot = textRewardTitles[currentRewardTextIndex];
  if (!slot) return false;
  if (text.empty()) return true;
  SetText(slot, Common::MessageUtility::GetEllipsis(text, slot, slot->transform()->rect().size(), 1,
                                                    true));
  SetActive(slot, true);
  ++currentRewardTextIndex;
  return true;
}

bool RewardItem::AddUserIcon(int collectionId) {
  if (currentUserIconIndex >= imageUserIcons.size()) return false;
  // The index moves on at the request, not at the arrival, so each icon has its own slot in
  // whatever order the pictures come. One that fails to load leaves its slot hidden, and no later
  // icon fills it.
  const Ref<RawImage> slot = imageUserIcons[currentUserIconIndex++];
  if (!slot) return false;
  Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Small, collectionId,
                               {this, [slot](Ref<Texture> texture) {
                                  if (!texture || !slot) return;
                                  SetTexture(slot, texture);
                                  SetActive(slot, true);
                                }});
  return true;
}

void RewardList::Awake() {
  UIBase::Awake();
  SetText(textRewardTitle, LocalizeManager::Get("PICKUP_MOVIE_REWARD_TITLE"));
}

void RewardList::Init(const Shared<ICardData>& cardData, bool isCostume, bool isBattleImage) {
  // The template sits among the rows it is cloned for, so it is hidden itself.
  SetActive(rewardBarPrefab, false);
  RemoveAll();
  SetActive(rewardMovie, cardData && cardData->IsAnime());
  SetActive(toggleChangeDisplay, isCostume && isBattleImage);
  // With both views the costume comes first; with only one, the hidden switch is still set to the
  // view that exists.
  SetToggleValue(toggleChangeDisplay, isCostume);
  if (toggleObjectChangeDisplay) {
    toggleObjectChangeDisplay->DoToggle(isCostume);
    // Has to follow DoToggle, so that a card with neither view ends with both sides hidden.
    if (!isCostume && !isBattleImage) {
      for (const auto& object : toggleObjectChangeDisplay->onObjects) SetActive(object, false);
      for (const auto& object : toggleObjectChangeDisplay->offObjects) SetActive(object, false);
    }
  }
  // The battle picture does not come from the enhance tree loop, so its row is added separately,
  // ahead of the others.
  if (cardData && cardData->BattleImageNo() != 0)
    AddItem(RewardIconType::BattleCostume, cardData, {cardData->BattleImageNo()});
  for (const auto& [treeType, iconType] : CardRewardUI::treeRewardTypeToRewardIconType()) {
    if (!cardData) break;
    std::vector<int> ids;
    for (const TreeReward& reward : cardData->GetTreeRewards(treeType)) ids.push_back(reward.id);
    // A kind without rewards gets no row.
    if (!ids.empty()) AddItem(iconType, cardData, ids);
  }
}

void RewardList::RemoveAll() {
  for (const auto& item : items) {
    if (item) Destroy(item->gameObject());
  }
  items.clear();
}

void RewardList::AddItem(RewardIconType iconType, const Shared<ICardData>& cardData,
                         const std::vector<int>& ids) {
  if (!rewardBarPrefab) return;
  // The clone goes under the template's own parent, and is switched on because Init has switched
  // the template off.
  const Ref<RewardItem> item = Instantiate(rewardBarPrefab, rewardBarPrefab->transform()->parent());
  item->gameObject()->SetActive(true);
  item->Init(iconType, cardData, ids);
  items.push_back(item);
}

}  // namespace TAVRO::Modal::Pickup
