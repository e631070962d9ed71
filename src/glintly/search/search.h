#pragma once

#include <vector>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "glintly/search/video_list_by_tag.h"
#include "glintly/tab_base.h"

namespace TAVRO::Glintly {

/// The search tab: a row for each tag in pickup now and for every character's tag, normal tags
/// first.
class Search : public TabBase {
 public:
  void Init() override { InitList(); }
  void InitList();
  void OnGotoTopButton();

  /// The tags the tab lists, in order.
  static std::vector<int> ListedTags(DateTime now);
  const std::vector<Ref<VideoListByTag>>& Rows() const { return m_list; }

 protected:
  void Awake() override;

 private:
  Ref<VideoListByTag> m_rowTemplate;
  Ref<ScrollRect> m_scrollRect;
  OptionalRef<Button> m_gotoTopButton;
  FIELDS(Search, m_rowTemplate, m_scrollRect, m_gotoTopButton)

  std::vector<Ref<VideoListByTag>> m_list;
};

}  // namespace TAVRO::Glintly
