/*
 * Keeps the row of page marks: SetPageLayout rebuilds it with one mark lit, and SetPrevPage moves
 * the light along the same list, where a mark's index is its page.
 */
#include "home/events/page_layout_ui.h"

namespace TAVRO::SceneHome::UI::EventList {

COMPONENT(Page)
COMPONENT(PageLayoutUI)

void Page::SetLit(bool lit) { OnPageMark->SetEnabled(lit); }

bool Page::IsLit() const { return OnPageMark->enabled(); }

void PageLayoutUI::SetPageLayout(int pageNum, int prevPage) {
  for (const Ref<Page>& page : list) Destroy(page->gameObject());
  list.clear();
  for (int index = 0; index < pageNum; ++index) {
    const Ref<GameObject> made = Instantiate(pagePrefab, transform());
    made->SetActive(true);
    const auto page = made->GetComponent<Page>();
    page->SetLit(index == prevPage);
    list.push_back(page);
  }
}

void PageLayoutUI::SetPrevPage(int prevPage) {
  // With three marks, 3 leaves the light where it was, while -1 puts every light out.
  if (prevPage >= PageCount()) return;
  for (int index = 0; index < PageCount(); ++index) list[index]->SetLit(index == prevPage);
}

}  // namespace TAVRO::SceneHome::UI::EventList
