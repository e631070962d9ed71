#pragma once

#include <vector>

#include "card_story/top/empty_list_texts.h"
#include "card_story/top/top_scroll_view_controller.h"
#include "core/util/double_buffer.h"

namespace TAVRO::SceneCardStory::Top {

/// The list area of the top view: two list pages that slide sideways when the tab changes, the
/// button back to the top, and the texts of an empty list.
class TabWindow : public UIBase {
 public:
  using CardData = Data::CardData;
  using SwipeDir = Common::SwipeScrollRect::SwipeDir;
  /// The strip's positions: Recommend, the server's tabs in their order (the strip has places for
  /// no more than 13), Favorite. A tab index stays a plain int wherever one is chosen.
  NESTED_ENUM(TabKind, Recommend = 0, Chara1, Chara2, Chara3, Chara4, Chara5, Chara6, Chara7,
              Chara8, Chara9, Chara10, Chara11, Chara12, Chara13, Favorite)

  /// Shows the cards of `nextTab`, sliding in from the side of `dir` (or of the tab's side).
  void ChangeWindow(int currentTab, int nextTab, const std::vector<Shared<CardData>>& cards,
                    int dir);
  Step MoveWindow(int dir);
  Step ResetScrollPos();
  void SetVisible(bool visible);
  /// The pages neither swipe nor scroll, for the first-run lesson.
  void SetScrollOff();
  /// The pages swipe, scroll and move the tab strip again, as outside the lesson.
  void SetScrollOn();
  Ref<Transform> GetScrollTopRt() const;
  Ref<Transform> GetLeftUpRt() const;

  Action<Shared<CardData>> OnSelectCard;
  /// A second listener to the tiles, for the first-run lesson.
  Action<Shared<CardData>> OnSelectCardTutorial;
  Action<> OnTop;
  Action<SwipeDir> OnSwipe;
  Action<> OnTabOn;
  Action<> OnTabOff;
  int CurrentViewTab = 0;

 protected:
  void Awake() override;

 private:
  void OnSelect(Shared<CardData> card);
  void BindPages();
  EmptyListTexts EmptyTexts() const { return {textNone, textFavoriteNone}; }

  Ref<TopScrollViewController> scrollViewOrig;
  OptionalRef<Button> buttonScrollTop;
  OptionalRef<Text> textNone;
  OptionalRef<Text> textFavoriteNone;
  DoubleBuffer<Ref<TopScrollViewController>> buffScrollView;
  FIELDS(TabWindow, scrollViewOrig, buttonScrollTop, textNone, textFavoriteNone)
};

}  // namespace TAVRO::SceneCardStory::Top
