/*
 * Declares the window that lists a tag's videos, opened through Init with the tag in its Param.
 */
#pragma once

#include <vector>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "glintly/window_base.h"

namespace TAVRO::Glintly {

class Thumbnail;

/// Every video that carries one tag, over the tabs.
class HashtagWindow : public WindowBase {
 public:
  void Init(const Param& param) override;
  void InitList();

  int TagId() const { return m_tagId; }
  std::vector<int> ShownVideos() const;

 private:
  Ref<Thumbnail> m_thumbnailTemplate;
  Ref<Transform> m_listRoot;
  Ref<ScrollRect> m_scrollRect;
  Ref<Text> m_nameText;
  FIELDS(HashtagWindow, m_thumbnailTemplate, m_listRoot, m_scrollRect, m_nameText)

  int m_tagId = 0;
  // Grows to the longest list shown so far and never shrinks; entries past the current tag's
  // videos stay inactive.
  std::vector<Ref<Thumbnail>> m_listItem;
  bool m_listBuilt = false;
};

}  // namespace TAVRO::Glintly
