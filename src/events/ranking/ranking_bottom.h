#pragma once

#include "core/ui/ui_base.h"
#include "data/events/event_data.h"

namespace TAVRO::SceneQuest::UI::Event {
class PageView;
}

namespace TAVRO::SceneQuest::UI::Event::Ranking {

class RankingWindow;

/// Under the ranking: a strip that steps through the event's rank ranges, and a toggle that
/// folds out the window of choices (the player's own range, his friends, or any range). Every
/// choice ends in `OnChangeRank` with 0 for the own range, -1 for the friends, or a range's no.
class RankingBottom : public UIBase {
 public:
  /// The numbers of the two choices that are no range.
  static constexpr int kMyRank = 0;
  static constexpr int kFriends = -1;

  Action<int> OnChangeRank;
  bool IsFriend() const;

  void Init(Shared<Data::EventData> eventData);
  void SetPage(int no);
  void SetRankingText(int no);
  int GetRankTop(int no) const;
  int CurrentRankingNo() const { return currentRankingNo; }

 protected:
  void Awake() override;

 private:
  void OnPrevious();
  void OnNext();
  bool HasRange(int no) const;
  void SetWindowOpen(bool open);

  OptionalRef<PageView> page;
  OptionalRef<RankingWindow> rankingWindow;
  OptionalRef<Text> textRanking;
  OptionalRef<Toggle> toggleRankingButton;
  FIELDS(RankingBottom, page, rankingWindow, textRanking, toggleRankingButton)

  Shared<Data::EventData> eventData;
  int currentRankingNo = 0;
  int lastSelectNo = 0;
  Vec3 posRankingWindow{};
};

}  // namespace TAVRO::SceneQuest::UI::Event::Ranking
