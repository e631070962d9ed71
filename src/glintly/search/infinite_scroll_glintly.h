#pragma once

#include <list>
#include <vector>

#include "core/prelude.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Glintly {

/// Told of the items of an InfiniteScrollGlintly on the same object.
class IInfiniteScrollGlintlySetup {
 public:
  virtual ~IInfiniteScrollGlintlySetup() = default;
  virtual void OnPostSetupItems() = 0;
  virtual void OnUpdateItem(int itemCount, const Ref<GameObject>& item) = 0;
};

/// A long list shown by a few item objects: as the content scrolls, an object that leaves one end
/// moves to the other and is told the number of the item it now shows. The layout groups give
/// only margins, spacing and alignment; the list places its items itself.
class InfiniteScrollGlintly : public Component {
 public:
  NESTED_ENUM(Direction, Vertical = 0, Horizontal = 1)
  using OnItemPositionChange = Event<int, Ref<GameObject>>;

  float anchoredPosition() const;
  void SetAnchoredPosition(float position);
  float itemScale();
  float basePosition();
  /// Sizes the content for `count` items.
  void SetItemCount(int count);
  /// Back to the first item, the objects in order of their names.
  void ResetPosition();

  const std::list<Ref<Transform>>& Items() const { return itemList; }
  int CurrentItemNo() const { return currentItemNo; }

  OptionalRef<ScrollRect> targetScrollRect;
  Ref<Transform> itemPrototype;
  int instantateItemCount = 9;
  Direction direction = Direction::Vertical;
  OptionalRef<HorizontalLayoutGroup> horizontalLayoutGroup;
  OptionalRef<VerticalLayoutGroup> verticalLayoutGroup;
  OnItemPositionChange onUpdateItem;
  FIELDS(InfiniteScrollGlintly, targetScrollRect, itemPrototype, instantateItemCount, direction,
         horizontalLayoutGroup, verticalLayoutGroup, onUpdateItem)

 protected:
  void Start() override;
  void Update() override;

 private:
  static constexpr float kUnset = -1;

  /// The place of item `n` along the axis.
  float PositionOf(int n) { return basePosition() + itemScale() * static_cast<float>(n); }
  void Place(const Ref<Transform>& item, int n);
  void Announce(int n, const Ref<Transform>& item);
  bool IsHorizontal() const { return direction == Direction::Horizontal; }
  Padding Margins() const;
  float Spacing() const;

  std::vector<IInfiniteScrollGlintlySetup*> setups_;
  std::list<Ref<Transform>> itemList;
  float diffPreFramePosition = 0;
  int currentItemNo = 0;
  float itemScale_ = kUnset;
  float basePosition_ = kUnset;
};

}  // namespace TAVRO::Glintly
