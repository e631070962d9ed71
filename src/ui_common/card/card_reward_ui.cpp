/*
 * Fills a row of icons by cloning a hidden template once for each kind of reward a card brings.
 * Both Init forms switch the template off, clear the earlier clones, then add icons for the card's
 * own flags before those for its tree rewards. A tree reward type passes through two tables, first
 * to an icon kind and then to a picture number, and a kind that yields no picture adds nothing.
 * The clones are kept in one list, which the next Init destroys.
 */
#include "ui_common/card/card_reward_ui.h"

#include "engine/assets/resources.h"

namespace TAVRO::Common::Card {

using Network::TreeRewardType;

COMPONENT(CardRewardUI)

const std::map<TreeRewardType, CardRewardUI::RewardIconType>&
CardRewardUI::treeRewardTypeToRewardIconType() {
  static const std::map<TreeRewardType, RewardIconType> table = {
      {TreeRewardType::Item, RewardIconType::Item},
      {TreeRewardType::Icon, RewardIconType::Icon},
      {TreeRewardType::Bgm, RewardIconType::Bgm},
      {TreeRewardType::Image, RewardIconType::BgImage},
      {TreeRewardType::Costume, RewardIconType::Costume},
      {TreeRewardType::Voice, RewardIconType::Voice},
      {TreeRewardType::Chat, RewardIconType::Chat},
      {TreeRewardType::Phone, RewardIconType::Phone},
      {TreeRewardType::MovieStill, RewardIconType::MovieStill},
      {TreeRewardType::Frame, RewardIconType::Frame}};
  return table;
}

// The number goes into the picture's name and does not follow the enum's values: Frame is 11 in
// the enum but 13 here, so it loads icon_reward_s_13, while Phone, 8 in the enum, loads
// icon_reward_s_01.
const std::map<CardRewardUI::RewardIconType, int>& CardRewardUI::iconTypeToResourceNo() {
  static const std::map<RewardIconType, int> table = {
      {RewardIconType::Phone, 1},         {RewardIconType::Chat, 2},
      {RewardIconType::Voice, 3},         {RewardIconType::Costume, 4},
      {RewardIconType::BgImage, 5},       {RewardIconType::Bgm, 6},
      {RewardIconType::Icon, 7},          {RewardIconType::Item, 8},
      {RewardIconType::BattleCostume, 9}, {RewardIconType::Anime, 10},
      {RewardIconType::MovieStill, 11},   {RewardIconType::Frame, 13}};
  return table;
}

Ref<Texture> CardRewardUI::GetRewardIconTexture(RewardIconType rewardIconType) {
  const auto found = iconTypeToResourceNo().find(rewardIconType);
  if (found == iconTypeToResourceNo().end()) return {};
  return Resources::Load<Texture>(
      fmt::format("Icon/icon_reward_s/icon_reward_s_{:02}", found->second));
}

void CardRewardUI::Init(const Shared<Network::Response::MasterCharaCard::List>& charaCard) {
  SetActive(imageIconPrefab, false);
  // Clearing comes before the null check, so a null card leaves an empty row and not the icons of
  // the card shown before.
  RemoveAll();
  if (!charaCard) return;
  if (charaCard->is_anime == 1) AddItem(RewardIconType::Anime);
  if (charaCard->battle_image_no != 0) AddItem(RewardIconType::BattleCostume);
  if (charaCard->is_movie_still == 1) AddItem(RewardIconType::MovieStill);
  AddTreeRewards(*charaCard);
}

void CardRewardUI::Init(const Shared<Network::Response::MasterMemoryCard::List>& memoryCard) {
  SetActive(imageIconPrefab, false);
  RemoveAll();
  if (!memoryCard) return;
  if (memoryCard->battle_image_no != 0) AddItem(RewardIconType::BattleCostume);
  AddTreeRewards(*memoryCard);
}

// In the order of the reward types, one icon a kind.
void CardRewardUI::AddTreeRewards(const Network::Response::MasterCard& card) {
  for (const auto& [treeType, iconType] : treeRewardTypeToRewardIconType()) {
    // Two Voice rewards only set this flag twice, so AddItem still runs once for Voice.
    bool granted = false;
    for (const auto& reward : card.tree_reward)
      granted = granted || reward->type == ToInt(treeType);
    if (granted) AddItem(iconType);
  }
}

void CardRewardUI::AddItem(RewardIconType rewardIconType) {
  if (!imageIconPrefab) return;
  const Ref<Texture> picture = GetRewardIconTexture(rewardIconType);
  if (!picture) return;
  // The clone becomes a sibling of the template, under the same parent, and is switched on by
  // itself because Init has turned the template off.
  const Ref<RawImage> icon =
      Instantiate(Ref<RawImage>(imageIconPrefab), imageIconPrefab->transform()->parent());
  icon->gameObject()->SetActive(true);
  SetTexture(icon, picture);
  icons.push_back(icon);
}

void CardRewardUI::RemoveAll() {
  for (const Ref<RawImage>& icon : icons) {
    if (icon) Destroy(icon->gameObject());
  }
  // Emptying the list keeps a second call from destroying the same objects again.
  icons.clear();
}

}  // namespace TAVRO::Common::Card
