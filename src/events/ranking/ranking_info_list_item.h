#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "net/records/ranking.h"

namespace UI {
class TextButton;
}

namespace TAVRO::SceneQuest::UI::Event::Ranking {

class FriendObj;

/// One ranked player: rank (a medal for the first three), icon and frame, name, level, points,
/// the VIP mark, and the friend request control for everyone but the viewer.
class RankingInfoListItem : public UIBase {
 public:
  using Row = Network::Response::Ranking::List::RankingList;

  Action<int> OnClickIcon;

  void Init(const Shared<Row>& ranking, const Ref<Texture>& hantIconTex, bool bMine);
  void SetRank(int rank);
  int CurrentIconId() const { return currentIconId; }

 protected:
  void OnDisable() override;

 private:
  void LoadFrame(int frameId);

  std::vector<Ref<Texture>> textureRanks;
  OptionalRef<GameObject> goNowRankMark;
  OptionalRef<RawImage> imageItemIcon;
  OptionalRef<Text> textItemNum;
  OptionalRef<RawImage> imageRank1_3;
  OptionalRef<Text> textRank4_10;
  OptionalRef<Text> textRankOver11;
  OptionalRef<RawImage> imagePlayerIcon;
  OptionalRef<Text> textPlayerName;
  OptionalRef<Text> textPlayerLevel;
  OptionalRef<GameObject> goVipMark;
  OptionalRef<FriendObj> friend_;
  OptionalRef<::UI::TextButton> buttonIcon;
  OptionalRef<RawImage> imageFrame;
  OptionalRef<GameObject> goEffect;
  FIELDS(RankingInfoListItem, textureRanks, goNowRankMark, imageItemIcon, textItemNum, imageRank1_3,
         textRank4_10, textRankOver11, imagePlayerIcon, textPlayerName, textPlayerLevel, goVipMark,
         friend_, buttonIcon, imageFrame, goEffect)

  int currentIconId = 0;
  int currentFrameId = 0;
};

}  // namespace TAVRO::SceneQuest::UI::Event::Ranking
