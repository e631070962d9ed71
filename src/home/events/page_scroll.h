#pragma once

#include "core/prelude.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::SceneHome::UI::EventList {

/// The pointer's last step in a drag of pages: a flick when it moved far enough.
class DragFlick {
 public:
  /// How far the last step must move.
  static constexpr float kFlickDistance = 0.5f;

  /// A drag begins.
  void Begin();
  void Step(const PointerEventData& data);
  /// The page to turn to from `page`, the one the drag has reached: one on against a flick to the
  /// left, one back against one to the right, within 0 .. pageMax - 1.
  int TurnFrom(int page, int pageMax) const;

 private:
  Vec2 delta{0};
};

/// A horizontal scroll view that snaps to whole pages: a drag of less than half a page springs
/// back unless it ends in a flick, which turns one page.
class PageScroll : public ScrollRect {
 public:
  int PageIndex() const { return prevPageIndex; }
  void SetPageMax(int max) { pageMax = max; }
  int PageMax() const { return pageMax; }
  void ResetScrollPos();
  /// Takes the page nearest the content as the current one.
  void UpdatePageIndex();
  bool IsDragging() const { return isDragging; }
  /// The content has reached its page.
  bool IsSettled() const;

  /// Told the new page whenever it changes.
  Action<int> pageChangedAction;

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 protected:
  /// Once, when first enabled: the list hides and shows again around apps, and a page glide it
  /// was in goes on when it is back.
  void Start() override;
  void Update() override;

 private:
  void TurnTo(int index);

  float pageWidth = 750;
  int prevPageIndex = 0;
  int pageMax = 0;
  bool isDragging = false;
  DragFlick flick;
  Vec2 targetPostion{0};
  float scrollSpeed = 6;
  FIELDS(PageScroll, pageWidth, scrollSpeed)
};

}  // namespace TAVRO::SceneHome::UI::EventList
