#pragma once

#include "core/ui/ui_base.h"
#include "net/records/ranking.h"

namespace TAVRO::Modal::Ranking {

/// One row of an event's final ranking: the player's icon and frame, level, name, points and rank.
class RankingUser : public UIBase {
 public:
  using Entry = Shared<Network::Response::Ranking::List::RankingList>;

  /// Without an entry the row stays empty but for the item icon. `bIconL` uses the large icons.
  void Init(const Entry& ranking, const Ref<Texture>& textureItemIcon, bool bIconL);

 private:
  OptionalRef<Text> textLv;
  OptionalRef<Text> textPlayerName;
  OptionalRef<Text> textItemNum;
  OptionalRef<Text> textRankNum;
  OptionalRef<RawImage> imageItemIcon;
  OptionalRef<RawImage> imagePlayerIcon;
  OptionalRef<RawImage> imageFrame;
  OptionalRef<GameObject> goEffect;
  FIELDS(RankingUser, textLv, textPlayerName, textItemNum, textRankNum, imageItemIcon,
         imagePlayerIcon, imageFrame, goEffect)
};

}  // namespace TAVRO::Modal::Ranking
