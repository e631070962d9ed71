#pragma once

#include <vector>

#include "card_story/top/card_group.h"
#include "core/scroll/lazy_scroll_controller.h"
#include "core/ui/ui_base.h"
#include "core/util/object_pool.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "ui_common/tabs/swipe_scroll_rect.h"

namespace TAVRO::SceneCardStory::Top {

/// One list page of the top view: a tab's cards in rows, made as they scroll into view. Scrolling
/// down past the strip's height hides the tab strip, and back up shows it.
class TopScrollViewController : public UIBase {
 public:
  using CardData = Data::CardData;

  /// The list scrolled this far down hides the tab strip.
  static constexpr float TabOffContentY = 112.0f;

  void SetItems(const std::vector<Shared<CardData>>& cards, int tab);
  /// Shows rows already ordered, from the top of the list.
  void SetOrder(const CardOrder& order);
  void RemoveAll();
  /// Rows made since the last fill.
  int ItemCount() const { return static_cast<int>(items.size()); }
  Ref<Transform> GetLeftUpRt() const;
  const Ref<Common::SwipeScrollRect>& ScrollRect() const { return scrollRect; }

  Action<Shared<CardData>> OnSelect;
  Action<> OnTabOn;
  Action<> OnTabOff;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Ref<CardGroup> AddItem(const CardOrder::Group& group, Vec2 position);
  Ref<CardGroup> AddItem(int kind);
  Vec2 GetSize(CardOrder::GroupKind kind) const;

  Ref<Common::SwipeScrollRect> scrollRect;
  /// Tells the page of the drags on its scroll view.
  Ref<engine::EventTrigger> scrollDrag;
  /// Indexed by the row kind: right big, all small, left big.
  std::vector<Ref<CardGroup>> groups;
  Ref<VerticalLayoutGroup> layoutGroup;
  std::vector<Ref<CardGroup>> items;
  Ref<::UI::LazyScrollController> lazyScrollController;
  std::vector<OrbisUtil::ObjectPool<CardGroup>> pools;
  bool bDraging = false;
  float lastContentY = 0;
  FIELDS(TopScrollViewController, scrollRect, scrollDrag, groups, layoutGroup)
};

}  // namespace TAVRO::SceneCardStory::Top
