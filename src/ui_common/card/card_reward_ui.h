#pragma once

#include <map>
#include <vector>

#include "core/ui/ui_base.h"
#include "net/enums/card.h"
#include "net/master/master_card.h"

namespace TAVRO::Common::Card {

/// A row of small icons telling what a card brings: animated art, a battle costume, a movie still,
/// and the kinds of its enhance-tree rewards.
class CardRewardUI : public UIBase {
 public:
  NESTED_ENUM(RewardIconType, Anime = 0, BattleCostume = 1, Item = 2, Icon = 3, Bgm = 4,
              BgImage = 5, Costume = 6, Voice = 7, Chat = 8, Phone = 9, MovieStill = 10, Frame = 11,
              MAX = 12)

  static const std::map<Network::TreeRewardType, RewardIconType>& treeRewardTypeToRewardIconType();
  static const std::map<RewardIconType, int>& iconTypeToResourceNo();
  /// Null for a kind without a picture.
  static Ref<Texture> GetRewardIconTexture(RewardIconType rewardIconType);

  void Init(const Shared<Network::Response::MasterCharaCard::List>& charaCard);
  void Init(const Shared<Network::Response::MasterMemoryCard::List>& memoryCard);
  void AddItem(RewardIconType rewardIconType);
  void RemoveAll();

  const std::vector<Ref<RawImage>>& Icons() const { return icons; }

 private:
  void AddTreeRewards(const Network::Response::MasterCard& card);

  OptionalRef<RawImage> imageIconPrefab;
  std::vector<Ref<RawImage>> icons;
  FIELDS(CardRewardUI, imageIconPrefab)
};

}  // namespace TAVRO::Common::Card
