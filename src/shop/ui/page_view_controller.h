#pragma once

#include <vector>

#include "core/ui/ui_base.h"

namespace TAVRO::Shop {
namespace UI {

/// One dot of a pager; lit while its page shows.
class PageUI : public UIBase {
 public:
  bool IsOn() const { return onObj && onObj->activeSelf(); }
  void On() { SetActive(onObj, true); }
  void Off() { SetActive(onObj, false); }

 private:
  OptionalRef<GameObject> onObj;
  FIELDS(PageUI, onObj)
};

}  // namespace UI

/// The dots under a pager, one a page.
class PageViewController : public UIBase {
 public:
  void AddIcon();
  /// Lights dot `index` alone; an index past the dots changes nothing.
  void SetPage(int index);
  void RemoveIcon(int index);
  void Clear();
  const std::vector<Ref<UI::PageUI>>& PageIcons() const { return pageIcons; }

 private:
  OptionalRef<UI::PageUI> pageIconObj;
  FIELDS(PageViewController, pageIconObj)

  std::vector<Ref<UI::PageUI>> pageIcons;
};

}  // namespace TAVRO::Shop
