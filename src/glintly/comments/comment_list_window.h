#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "glintly/video/page_parts.h"

namespace TAVRO::Glintly {

class Comment;
class SwipeEvent;

/// Every comment of a video, over the page that opened it. A tap beside it or a pull down closes
/// it; a row opens its poster's profile above it.
class CommentListWindow : public UIBase {
 public:
  static constexpr const char* kCountKey = "GLINTLY_COMMENT_COUNT";

  void Init(const std::vector<Shared<TimelineData>>& list, Action<> onCloseEvent);
  void InitList();
  void In();
  void Out();
  void OnClose(const PointerEventData& data);
  void OnOpenProfile(int userId, int charaId);

  const std::vector<Shared<TimelineData>>& Entries() const { return m_dataList; }

 protected:
  void Awake() override;

 private:
  Ref<Text> m_numText;
  OptionalRef<Animation> m_animation;
  Ref<Comment> m_rowTemplate;
  Ref<ScrollRect> m_scrollRect;
  Ref<SwipeEvent> m_swipe;
  Ref<Image> m_coverImage;
  Ref<CanvasGroup> m_listCover;
  Ref<Canvas> m_canvas;
  FIELDS(CommentListWindow, m_numText, m_animation, m_rowTemplate, m_scrollRect, m_swipe,
         m_coverImage, m_listCover, m_canvas)

  std::vector<Shared<TimelineData>> m_dataList;
  Action<> m_onCloseEvent;
};

}  // namespace TAVRO::Glintly
