#pragma once

#include "core/scroll/lazy_scroll_controller.h"
#include "core/ui/ui_base.h"
#include "core/util/object_pool.h"
#include "data/events/event_data.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace TAVRO::SceneQuest::UI::Event::Ranking {

class RankingBottom;
class RankingInfoListItem;

/// One page of an event's ranking as the server tells it: the player's own range, a range the
/// selector below chose, or the player and his friends. It keeps nothing of its own: the rows
/// are read from the last reply, and only those in view exist.
class RankingUI : public UIBase {
 public:
  /// Told the collection id of a ranked player's icon that was tapped.
  Action<int> OnClickIcon;
  /// Told the player's rank after each fetch that brought one.
  Action<int> myRankUpdateEvent;

  void Init(Shared<Data::EventData> eventData, Ref<Text> textUpdateTime);
  /// The first time, fetches the player's own page; later it keeps the rows it has.
  Step CreateContents(Ref<Texture> hantIconTex);
  /// The rows and the last fetch stay while the tab is away.
  void ClearContents() {}

  int NowRankingNo() const { return nowRankingNo; }
  Vec2 GetPos(int index) const;

 protected:
  void OnDestroy() override;

 private:
  Step CallApi(int rankingNo);
  Step OnChangeRank(int no, Ref<Texture> hantIconTex);
  void AddItems(const Ref<Texture>& hantIconTex, bool bMyRank);
  Step Scroll(int index, int count);
  void RemoveAll();
  void ShowNotice(bool show);
  float RowHeight() const;

  Ref<RankingInfoListItem> rankingInfoPrefab;
  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<VerticalLayoutGroup> verticalLayoutGroup;
  OptionalRef<GameObject> goRankingInfo;
  OptionalRef<Text> textRankingInfo;
  OptionalRef<RankingBottom> rankingBottom;
  FIELDS(RankingUI, rankingInfoPrefab, scrollRect, verticalLayoutGroup, goRankingInfo,
         textRankingInfo, rankingBottom)

  Shared<Data::EventData> eventData;
  Ref<Text> textUpdateTime;
  Ref<::UI::LazyScrollController> lazyScrollController;
  OrbisUtil::ObjectPool<RankingInfoListItem> pool;
  int nowRankingNo = -1;
};

}  // namespace TAVRO::SceneQuest::UI::Event::Ranking
