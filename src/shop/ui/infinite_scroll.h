#pragma once

#include <list>

#include "core/ui/ui_base.h"
#include "engine/ui/layout/grid_layout_group.h"

namespace TAVRO::Shop::UI {

/// Marks an item of an endless scroller, with the place it was last given.
class ScrollItem : public UIBase {
 public:
  Vec2 InitialPosition() const { return initialPosition; }
  void UpdateInitialPosition(Vec2 position) { initialPosition = position; }

 private:
  Vec2 initialPosition{0};
};

/// A row of items that never ends: as the content moves by a whole item, the item that left one
/// end moves to the other. The items are created once; each keeps its index as its name.
class InfiniteScroll : public UIBase {
 public:
  NESTED_ENUM(Direction, Vertical = 0, Horizontal = 1)

  /// A new item at logical place `index`, named with the index.
  Ref<GameObject> AddItem(int index);
  void Clear();
  /// Puts the items back in the order of their indices, the content at its start.
  void ResetPosition();

  int ItemCount() const { return itemCount; }
  void SetItemCount(int count) { itemCount = count; }
  const std::list<Ref<Transform>>& Items() const { return itemList; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float ItemScale();
  /// The content's position along the scroll, growing as the row moves on.
  float ContentPosition() const;
  void Place(const Ref<Transform>& item, int logical);

  OptionalRef<GameObject> itemPrototype;
  Direction direction = Direction::Horizontal;
  FIELDS(InfiniteScroll, itemPrototype, direction)

  std::list<Ref<Transform>> itemList;
  Ref<GridLayoutGroup> gridLayoutGroup;
  float diffPreFramePosition = 0;
  int currentItemNo = 0;
  int itemCount = 0;
  float _itemScale = -1;
};

}  // namespace TAVRO::Shop::UI
