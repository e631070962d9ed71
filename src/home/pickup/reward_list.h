#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/ui_toggle_objects.h"
#include "home/pickup/card_data.h"
#include "ui_common/card/card_reward_ui.h"

namespace TAVRO::Modal::Pickup {

/// One kind of reward that a featured card brings, with the names or icons of the rewards. More
/// than its slots hold are left out.
class RewardItem : public UIBase {
 public:
  using RewardIconType = Common::Card::CardRewardUI::RewardIconType;

  static constexpr std::array<std::string_view, 12> rewardTitleLabels = {
      "PICKUP_REWARD_TITLE_ANIME",       "PICKUP_REWARD_TITLE_BATTLECOSTUME",
      "PICKUP_REWARD_TITLE_ITEM",        "PICKUP_REWARD_TITLE_ICON",
      "PICKUP_REWARD_TITLE_BGM",         "PICKUP_REWARD_TITLE_IMAGE",
      "PICKUP_REWARD_TITLE_COSTUME",     "PICKUP_REWARD_TITLE_VOICE",
      "PICKUP_REWARD_TITLE_CHAT",        "PICKUP_REWARD_TITLE_PHONE",
      "PICKUP_REWARD_TITLE_MOVIE_STILL", "PICKUP_REWARD_TITLE_FRAME"};

  void Init(RewardIconType iconType, const Shared<ICardData>& cardData,
            const std::vector<int>& ids);
  void SetIcon(RewardIconType iconType);
  void SetTitleText(RewardIconType iconType);
  void SetBattleCostumeText(const Shared<ICardData>& cardData);
  void SetItemText();
  void SetUserIcon(const std::vector<int>& ids);
  void SetCollectionText(const std::vector<int>& collectionIds, bool bChat);
  /// False when no slot is left; an empty text takes none.
  bool AddRewardText(const std::string& text);
  bool AddUserIcon(int collectionId);

 private:
  OptionalRef<Text> textTitle;
  OptionalRef<RawImage> imageIcon;
  OptionalRef<GameObject> goIconRoot;
  std::vector<Ref<Text>> textRewardTitles;
  std::vector<Ref<RawImage>> imageUserIcons;
  size_t currentRewardTextIndex = 0;
  size_t currentUserIconIndex = 0;
  FIELDS(RewardItem, textTitle, imageIcon, goIconRoot, textRewardTitles, imageUserIcons)
};

/// The rewards of a featured card: its battle costume, then each kind of its enhance tree's
/// rewards. A card with both a costume and a battle picture offers a switch between the two views.
class RewardList : public UIBase {
 public:
  void Init(const Shared<ICardData>& cardData, bool isCostume, bool isBattleImage);
  void RemoveAll();
  void AddItem(RewardItem::RewardIconType iconType, const Shared<ICardData>& cardData,
               const std::vector<int>& ids);

  const std::vector<Ref<RewardItem>>& Items() const { return items; }

 protected:
  void Awake() override;

 private:
  Ref<RewardItem> rewardBarPrefab;
  OptionalRef<GameObject> rewardMovie;
  OptionalRef<Toggle> toggleChangeDisplay;
  OptionalRef<engine::UIToggleObjects> toggleObjectChangeDisplay;
  OptionalRef<Text> textRewardTitle;
  std::vector<Ref<RewardItem>> items;
  FIELDS(RewardList, rewardBarPrefab, rewardMovie, toggleChangeDisplay, toggleObjectChangeDisplay,
         textRewardTitle)
};

}  // namespace TAVRO::Modal::Pickup
