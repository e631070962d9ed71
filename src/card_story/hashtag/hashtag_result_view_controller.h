#pragma once

#include "card_story/order/card_order.h"
#include "card_story/top/top_scroll_view_controller.h"
#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"

namespace TAVRO::SceneCardStory::Hashtag {

/// The cards a hashtag search found, in rows like the top list's, with the sort button, the button
/// back to the top list, and a text when nothing was found.
class HashtagResultViewController : public UIBase {
 public:
  using CardData = Data::CardData;

  void Init(const CardOrder& order);
  void UpdateList();
  void RemoveAll();
  /// Cards in the list built last.
  int CardCount = 0;

  Action<> OnSort;
  Action<> OnTop;
  Action<Shared<CardData>> OnSelect;
  /// Heard after each build, with the number of cards found.
  Action<int> DidUpdate;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> AnmInOut;

 protected:
  void Awake() override;

 private:
  // The rows are made, placed, pooled and recycled by the same list page as the top view's, so
  // that both lists look and scroll alike.
  Ref<Top::TopScrollViewController> list;
  OptionalRef<::UI::TextButton> buttonSortFilter;
  OptionalRef<Text> textNone;
  OptionalRef<::UI::TextButton> buttonTop;
  CardOrder order;
  FIELDS(HashtagResultViewController, list, buttonSortFilter, textNone, buttonTop, AnmInOut)
};

}  // namespace TAVRO::SceneCardStory::Hashtag
