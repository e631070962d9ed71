#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/image.h"

namespace TAVRO::SceneHome::UI::EventList {

/// One mark of a paged view: its light is on while its page is the one shown.
class Page : public UIBase {
 public:
  void SetLit(bool lit);
  bool IsLit() const;

 private:
  Ref<Image> OnPageMark;
  FIELDS(Page, OnPageMark)
};

/// The row of marks under a paged view, one per page.
class PageLayoutUI : public UIBase {
 public:
  /// Makes `pageNum` marks anew and lights the one of `prevPage`.
  void SetPageLayout(int pageNum, int prevPage);
  /// Lights only the mark of `prevPage`; a negative page lights none. A page past the last mark
  /// changes nothing.
  void SetPrevPage(int prevPage);
  int PageCount() const { return static_cast<int>(list.size()); }

 private:
  Ref<GameObject> pagePrefab;
  std::vector<Ref<Page>> list;
  FIELDS(PageLayoutUI, pagePrefab)
};

}  // namespace TAVRO::SceneHome::UI::EventList
