/*
 * Keeps the row of page dots: AddIcon copies the template dot, SetPage lights one and puts out the
 * rest. A dot's place in `pageIcons` is its page index, so a removal moves later dots down by one.
 */
#include "shop/ui/page_view_controller.h"

namespace TAVRO::Shop {

COMPONENT(UI::PageUI)
COMPONENT(PageViewController)

void PageViewController::AddIcon() {
  if (!pageIconObj) return;
  const Ref<UI::PageUI> dot =
      Instantiate(Ref<UI::PageUI>(pageIconObj), pageIconObj->transform()->parent());
  if (!dot) return;
  dot->gameObject()->SetActive(true);
  pageIcons.push_back(dot);
}

void PageViewController::SetPage(int index) {
  if (index < 0 || index >= static_cast<int>(pageIcons.size())) return;
  for (const auto& dot : pageIcons)
    if (dot && dot->IsOn()) dot->Off();
  if (pageIcons[index]) pageIcons[index]->On();
}

// Lights no other dot if the lit one goes; call SetPage afterwards.
void PageViewController::RemoveIcon(int index) {
  if (index < 0 || index >= static_cast<int>(pageIcons.size())) return;
  if (const Ref<UI::PageUI> dot = pageIcons[index]) {
    dot->transform()->SetParent(nullptr);
    Destroy(dot->gameObject());
  }
  pageIcons.erase(pageIcons.begin() + index);
}

void PageViewController::Clear() {
  for (const auto& dot : pageIcons) {
    if (!dot) continue;
    dot->transform()->SetParent(nullptr);
    Destroy(dot->gameObject());
  }
  pageIcons.clear();
}

}  // namespace TAVRO::Shop
