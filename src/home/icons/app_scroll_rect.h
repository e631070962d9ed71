#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "home/events/page_scroll.h"

namespace TAVRO::SceneHome::UI::EventList {
class PageLayoutUI;
}

namespace TAVRO::SceneHome::UI {

class AppGridUI;

/// The pages of the app list, side by side: a drag or a flick turns one page, and the content
/// glides to the page chosen. Only the page shown stays active once the content has arrived, and
/// the view clips the pages only while they move: a held icon can then leave the list for the
/// dock or the uninstall zone and still be seen.
class AppScrollRect : public ScrollRect {
 public:
  /// The gap that the page width leaves between two pages.
  static constexpr float kPageGap = 100;

  /// Sets the pages up and shows the one shown last, clamped to those there are.
  Step Init(std::vector<Ref<AppGridUI>> pages);
  /// Heads for that page at once, unclamped.
  void Move(int index);
  void ResetScrollPos();
  void SetAllPageActive();
  void SetPageActive(int pageIndex);
  /// The page the content is nearest; turning to it lights its mark.
  void UpdatePageIndex();

  int CurrentPageIndex() const { return currentPageIndex; }
  int PageMax() const { return pageMax; }
  bool IsDragging() const { return dragging; }
  /// No drag runs and the content has reached its page.
  bool IsPageMoveFinished() const;
  /// The page to show after the home is built again, for as long as the game runs.
  static int& lastPageIndex();
  /// Forgets it, as a restart of the game does.
  static void ResetValue();

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 protected:
  void Update() override;

 private:
  void TurnTo(int index);
  float ContentX() const;
  void SetMaskEnabled(bool enabled);

  OptionalRef<EventList::PageLayoutUI> pageLayout;
  OptionalRef<RectMask> mask;
  /// Places the pages side by side until they are set up; off afterwards.
  Ref<engine::LayoutGroup> layoutGroup;
  Vec2 targetPostion{0};
  float scrollSpeed = 6;
  std::vector<Ref<AppGridUI>> objs;
  int pageMax = 0;
  int currentPageIndex = 0;
  float gridWidth = 0;
  bool dragging = false;
  bool settingUp = false;
  EventList::DragFlick flick;
  FIELDS(AppScrollRect, pageLayout, mask, layoutGroup, scrollSpeed, objs)
};

}  // namespace TAVRO::SceneHome::UI
