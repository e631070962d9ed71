#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/cards/card_story_data.h"

namespace TAVRO::SceneCardStory {

/// Turns the cards of a card story list into its rows: filtered by ownership and hashtag, sorted by
/// when the player got them, and packed into rows of up to seven tiles whose layouts never repeat
/// from one row to the next. The sort and filter are shared by every card story list.
class CardOrder {
 public:
  using CardData = Data::CardData;
  using Card = Shared<CardData>;

  enum class CardSize { None = 0, Small = 1, Big = 2 };
  enum class SortType { Recommend = 0, GetAsc = 1, GetDesc = 2 };
  enum class FilterType { All = 0, Have = 1, NoHave = 2 };
  enum class GroupKind { RightBig = 0, AllSmall = 1, LeftBig = 2 };

  static constexpr int CardMaxInGroup = 7;
  /// The top view's tab of the favourite cards, which lists small tiles only.
  static constexpr int kFavoriteTab = 14;

  struct GroupDef {
    GroupKind kind;
    std::array<CardSize, CardMaxInGroup> cardSizes;
    bool IsIncludeBig() const;
  };
  struct Group {
    GroupKind groupKind = GroupKind::LeftBig;
    bool bAdded = false;
    std::array<Card, CardMaxInGroup> cards{};
  };

  static const std::array<GroupDef, 3> groupDefs;
  static inline SortType CurrentSortType = SortType::Recommend;
  static inline FilterType CurrentFilterType = FilterType::All;

  /// Gives an index in [0, count) for the kind of each new row; uniform at random by default.
  using PickIndex = std::function<int(int count)>;
  explicit CardOrder(PickIndex pick = nullptr);

  /// Rebuilds `groups` for the top view's tab `tab` and the search text `tag` ("" for none).
  void SetOrder(const std::vector<Card>& cards, int tab, const std::string& tag);
  static std::vector<Card> Filter(const std::vector<Card>& cards, const std::string& tag,
                                  FilterType filterType);
  /// In the order of CurrentSortType; the cache's order for Recommend.
  static std::vector<Card> Sort(const std::vector<Card>& cards, SortType sortType);
  /// Into the group's first free slot; false when it is full.
  static bool AddGroup(Group& group, const Card& card);
  /// The first free slot, or -1.
  static int GetEmptyIndex(const Group& group);
  static std::string GetSortText(SortType sortType);

  std::vector<Group> groups;

 private:
  void SetMixedRows(std::vector<Card> list);
  void SetSmallRows(const std::vector<Card>& list);
  GroupKind NextKind(GroupKind closed, int cardsLeft);

  PickIndex pick;
};

}  // namespace TAVRO::SceneCardStory
