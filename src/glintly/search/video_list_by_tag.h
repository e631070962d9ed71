#pragma once

#include <vector>

#include "core/scroll/child_scroll_rect.h"
#include "core/ui/ui_base.h"
#include "glintly/layout_pass.h"
#include "glintly/search/infinite_scroll_glintly.h"
#include "net/master/master_flickreel.h"

namespace TAVRO::Glintly {

/// One tag of the search tab: its name and icon, a mark when it holds a new unlocked video, and a
/// strip of its videos that recycles a few thumbnails. A tap opens the tag's window.
class VideoListByTag : public UIBase {
 public:
  void ParentScrollRect(const Ref<ScrollRect>& parent) { m_scrollRect->SetParent(parent); }
  void Init(int tagId);
  void OnUpdateItem(int itemCount, Ref<GameObject> obj);
  void OnSelect();
  void CalcLayout();

  int TagId() const { return m_tagId; }
  int VideoCount() const { return m_list.size(); }
  const Ref<InfiniteScrollGlintly>& Strip() const { return m_infiniteScroll; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void InitList();

  std::vector<Ref<Texture>> m_tagIcon;
  Ref<ChildScrollRect> m_scrollRect;
  Ref<InfiniteScrollGlintly> m_infiniteScroll;
  Ref<RawImage> m_icon;
  Ref<Text> m_nameText;
  Ref<GameObject> m_noticeMark;
  OptionalRef<Button> m_button;
  FIELDS(VideoListByTag, m_tagIcon, m_scrollRect, m_infiniteScroll, m_icon, m_nameText,
         m_noticeMark, m_button)

  int m_tagId = 0;
  bool m_updateLayout = false;
  LayoutPass m_layout;
  Array<Shared<Network::Response::MasterFlickreel::List>> m_list;
};

}  // namespace TAVRO::Glintly
