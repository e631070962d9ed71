/*
 * Shows a video's comments as rows copied from a template, with their number above. Init filters
 * the timeline and rebuilds the rows, In brings the window up, and both ways of closing it end in
 * Out, which blocks input and tells the owner. Init does not show the window and In does not fill
 * it, so the owner needs both.
 */
#include "glintly/comments/comment_list_window.h"

#include "content/localize/localize_manager.h"
#include "glintly/comments/comment.h"
#include "glintly/glintly_manager.h"
#include "glintly/video/swipe_event.h"

namespace TAVRO::Glintly {
namespace {

constexpr const char* kInClip = "GltModal_In";
constexpr const char* kOutClip = "GltModal_Out";
constexpr float kListTop = 1;

}  // namespace

COMPONENT(::TAVRO::Glintly::CommentListWindow)

void CommentListWindow::Awake() {
  if (const auto trigger = m_coverImage->GetComponent<EventTrigger>())
    trigger->onClick = {this, &CommentListWindow::OnClose};
  m_swipe->SetOnMoveEvent({this, [this](SwipeEvent::EMoveDirection direction) {
                             if (direction == SwipeEvent::EMoveDirection::eDown) Out();
                           }});
  m_rowTemplate->gameObject()->SetActive(false);
}

void CommentListWindow::Init(const std::vector<Shared<TimelineData>>& list, Action<> onCloseEvent) {
  m_onCloseEvent = std::move(onCloseEvent);
  m_dataList.clear();
  for (const auto& entry : list) {
    // Entries with an effect id are effects, not comments, and must not reach the rows or the
    // count.
    if (entry->m_effectId == 0) m_dataList.push_back(entry);
  }
  InitList();
}

void CommentListWindow::InitList() {
  const Ref<Transform> content = m_scrollRect->content;
  for (const Ref<Comment>& row : content->GetComponentsInChildren<Comment>(true)) {
    // The template is under the same content and has to survive, since the rows below are copied
    // from it.
    if (row == m_rowTemplate) continue;
    // Detaching first takes the old row out of the content at once, whenever its destruction is
    // carried out.
    row->transform()->SetParent(nullptr);
    Destroy(row->gameObject());
  }
  for (const auto& entry : m_dataList) {
    const Ref<Comment> row = Instantiate(m_rowTemplate, content);
    row->Init(entry->m_userId, entry->m_charaId, entry->m_comment,
              {this, &CommentListWindow::OnOpenProfile}, false, false);
  }
  SetText(m_numText,
          Format(Localize::LocalizeManager::Get(kCountKey), static_cast<int>(m_dataList.size())));
}

void CommentListWindow::In() {
  gameObject()->SetActive(true);
  if (m_animation) m_animation->Play(kInClip);
  // The order is read at each opening, because it grows with the windows stacked beneath.
  if (const auto manager = GlintlyManager::Instance())
    m_canvas->sortingOrder = manager->CurrentOrderInLayer() + GlintlyManager::kDialogOrderOffset;
  SetRaycastTarget(m_coverImage, true);
  m_listCover->blocksRaycasts = true;
  m_scrollRect->SetVerticalNormalizedPosition(kListTop);
}

void CommentListWindow::Out() {
  if (m_animation) m_animation->Play(kOutClip);
  SetRaycastTarget(m_coverImage, false);
  m_listCover->blocksRaycasts = false;
  if (m_onCloseEvent) m_onCloseEvent();
}

void CommentListWindow::OnClose(const PointerEventData& /*data*/) { Out(); }

void CommentListWindow::OnOpenProfile(int userId, int charaId) {
  const auto manager = GlintlyManager::Instance();
  if (!manager) return;
  // Ids below 1 mark an account, whose profile is found by its own id instead.
  userId < 1 ? manager->OpenCharaProfile(charaId) : manager->OpenProfile(userId);
}

}  // namespace TAVRO::Glintly
