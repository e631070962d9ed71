#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/records/week_quest.h"

namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal {

class QuestOrderGrid;

/// The chosen quest of the order dialog: the order's name and picture, the character, and the
/// rewards in rows of five, always at least two rows.
class OrderObj : public UIBase {
 public:
  using WeekQuest = Network::Response::WeekQuestMap::Week::Location::WeekQuest;

  void Init(Shared<WeekQuest> quest);
  void Reset();
  const std::vector<Ref<QuestOrderGrid>>& Grids() const { return grids; }
  const Shared<WeekQuest>& Shown() const { return weekQuest; }

 protected:
  void Awake() override;

 private:
  static constexpr int kRewardsPerRow = 5;
  static constexpr int kLeastRows = 2;
  static constexpr int kRewardsBeforeScrolling = 10;

  void AddRow(const std::vector<Shared<WeekQuest::Reward>>& rewards);
  /// Shows the picture once it comes, if the panel still shows the quest it was asked for.
  void LoadPicture(const std::string& path, const Ref<RawImage>& image);

  Ref<GameObject> gridPrefab;
  Ref<GameObject> rewardPrefab;
  OptionalRef<Text> textOrderName;
  OptionalRef<RawImage> imageIconChara;
  OptionalRef<Text> textCharaName;
  OptionalRef<RawImage> imageIconOrder;
  OptionalRef<Text> textRewardTitle;
  OptionalRef<ScrollRect> scrollReward;
  FIELDS(OrderObj, gridPrefab, rewardPrefab, textOrderName, imageIconChara, textCharaName,
         imageIconOrder, textRewardTitle, scrollReward)

  std::vector<Ref<QuestOrderGrid>> grids;
  Shared<WeekQuest> weekQuest;
};

}  // namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal
