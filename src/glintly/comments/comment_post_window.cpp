/*
 * Lets the player build a comment by tapping stock words. Each word reports its tap to
 * OnSelectWord, which keeps m_selectIds in the order chosen, and MakeComment then redraws the
 * preview, counter and buttons from that list. Posting and closing both go through Out; m_isDecide
 * tells it whether to hand over the comment or an empty result. Init with a callback must come
 * before In, as it also clears the previous decision.
 */
#include "glintly/comments/comment_post_window.h"

#include "content/localize/localize_manager.h"
#include "glintly/glintly_manager.h"
#include "glintly/unlocked_lists.h"
#include "glintly/video/swipe_event.h"
#include "net/response_cache.h"

namespace TAVRO::Glintly {
namespace {

constexpr const char* kPostInClip = "GltModal_In";
constexpr const char* kPostOutClip = "GltModal_Out";

}  // namespace

COMPONENT(::TAVRO::Glintly::Word)
COMPONENT(::TAVRO::Glintly::CommentPostWindow)

void Word::Awake() { SetButtonListener(m_button, {this, &Word::OnClick}); }

void Word::Init(const Shared<WordRow>& master, bool unlock, Action<Ref<Word>> callback) {
  m_master = master;
  m_onChangeValueEvent = std::move(callback);
  m_id = master->flickreel_comment_id;
  SetText(m_wordText, master->message);
  // The mark is also the lock's only record: IsLocked reads whether this object is active, so
  // hiding it for another reason would unlock the word.
  m_lockMark->SetActive(!unlock);
  SetSelect(0);
}

void Word::OnClick() {
  if (IsLocked() || !m_onChangeValueEvent) return;
  m_onChangeValueEvent(Ref<Word>(this));
}

void Word::SetSelect(int no) {
  // Places count from 1 and the array from 0. It has two signs, so raising kMaxSelect needs more
  // of them here, or a third choice would read past its end.
  if (no > 0) SetText(m_selectNo, casSUFFIX[no - 1]);
  m_selectObject->SetActive(no > 0);
}

void CommentPostWindow::PostButton::SetEnable(bool enable) {
  for (const auto& object : m_enableObject) BehaviourBase::SetActive(object, enable);
  for (const auto& object : m_disableObject) BehaviourBase::SetActive(object, !enable);
  BehaviourBase::SetEnable(m_postButton, enable);
}

void CommentPostWindow::Awake() {
  if (const auto trigger = m_coverImage->GetComponent<EventTrigger>())
    trigger->onClick = {this, &CommentPostWindow::OnClose};
  m_swipe->SetOnMoveEvent({this, [this](SwipeEvent::EMoveDirection direction) {
                             if (direction == SwipeEvent::EMoveDirection::eDown) Out();
                           }});
  SetButtonListener(m_postButton.m_postButton, {this, &CommentPostWindow::OnPost});
  SetButtonListener(m_resetButton, {this, &CommentPostWindow::OnClear});
  m_wordTemplate->gameObject()->SetActive(false);
}

void CommentPostWindow::Init(int /*targetMsec*/,
                             Action<std::string, std::vector<int>> onCloseEvent) {
  m_onCloseEvent = std::move(onCloseEvent);
  // Cleared for each opening; left over from an earlier post, it would make a plain close hand
  // over a comment.
  m_isDecide = false;
  Init();
  MakeComment();
}

void CommentPostWindow::Init() {
  // The selection points at words about to be destroyed, so it is emptied before they go.
  m_selectIds.clear();
  const Ref<Transform> content = m_scrollRect->content;
  for (const Ref<Word>& word : content->GetComponentsInChildren<Word>(true)) {
    if (word == m_wordTemplate) continue;
    word->transform()->SetParent(nullptr);
    Destroy(word->gameObject());
  }
  m_listItem.clear();
  const std::vector<int> unlocked = UnlockedComments();
  const auto isUnlocked = [&](int id) { return std::ranges::count(unlocked, id) > 0; };
  auto rows = Network::ResponseCache::Tables().master_flickreel_comment.list.Clone();
  // Unlocked words come first, and each group is ordered by id. With 2 and 5 unlocked out of 1, 2,
  // 3 and 5, the list reads 2, 5, 1, 3.
  rows.Sort([&](const auto& a, const auto& b) {
    const bool ua = isUnlocked(a->flickreel_comment_id), ub = isUnlocked(b->flickreel_comment_id);
    if (ua != ub) return ua;
    return a->flickreel_comment_id < b->flickreel_comment_id;
  });
  for (const auto& row : rows) {
    const Ref<Word> word = Instantiate(m_wordTemplate, content);
    word->gameObject()->SetActive(true);
    word->gameObject()->name = Format("Word{0}", row->flickreel_comment_id);
    word->Init(row, isUnlocked(row->flickreel_comment_id),
               {this, &CommentPostWindow::OnSelectWord});
    m_listItem.push_back(word);
  }
}

void CommentPostWindow::OnSelectWord(Ref<Word> word) {
  // A tap on a chosen word takes it back.
  if (const auto chosen = std::ranges::find(m_selectIds, word); chosen != m_selectIds.end()) {
    m_selectIds.erase(chosen);
    word->SetSelect(0);
    // The words after the removed one move up a place. With A as 1 and B as 2, dropping A makes B
    // number 1, so the marks keep matching the order of the text.
    for (size_t i = 0; i < m_selectIds.size(); ++i)
      m_selectIds[i]->SetSelect(static_cast<int>(i) + 1);
  } else if (static_cast<int>(m_selectIds.size()) < kMaxSelect) {
    // Reached only with a place free; a further word tapped at two choices changes nothing.
    m_selectIds.push_back(word);
    word->SetSelect(static_cast<int>(m_selectIds.size()));
  }
  MakeComment();
}

void CommentPostWindow::OnClear() {
  for (const auto& word : m_listItem) word->SetSelect(0);
  m_selectIds.clear();
  MakeComment();
}

void CommentPostWindow::MakeComment() {
  const bool chosen = !m_selectIds.empty();
  if (chosen) {
    // The text is rebuilt from the whole list rather than added to, so removing or reordering
    // words needs no special case. The words are joined without a separator.
    m_postRawText.clear();
    for (const auto& word : m_selectIds) m_postRawText += word->Master()->message;
    SetText(m_postText, m_postRawText);
    SetColor(m_postText, Color::White());
  } else {
    SetText(m_postText, Localize::LocalizeManager::Get(kHintKey));
    SetColor(m_postText, m_commentDefaultColor);
  }
  m_postButton.SetEnable(chosen);
  const int count = static_cast<int>(m_selectIds.size());
  SetText(m_counterText, Format("{0}/{1}", count, kMaxSelect));
  SetColor(m_counterText, count == kMaxSelect ? m_maxSelectColor : Color::White());
  SetActive(m_resetButton, chosen);
}

void CommentPostWindow::OnPost() {
  // An empty selection cannot be posted, so m_postRawText has been rebuilt from the present choice
  // whenever m_isDecide becomes true.
  if (m_selectIds.empty()) return;
  m_isDecide = true;
  Out();
}

void CommentPostWindow::OnClose(const PointerEventData& /*data*/) { Out(); }

// The ids keep the order of choosing, the same order in which their messages stand in the text.
std::vector<int> CommentPostWindow::SelectIds() const {
  std::vector<int> ids;
  for (const auto& word : m_selectIds) ids.push_back(word->Id());
  return ids;
}

void CommentPostWindow::In() {
  gameObject()->SetActive(true);
  if (m_animation) m_animation->Play(kPostInClip);
  if (const auto manager = GlintlyManager::Instance())
    m_canvas->sortingOrder = manager->CurrentOrderInLayer() + GlintlyManager::kDialogOrderOffset;
  SetRaycastTarget(m_coverImage, true);
  m_listCover->blocksRaycasts = true;
}

void CommentPostWindow::Out() {
  if (m_animation) m_animation->Play(kPostOutClip);
  SetRaycastTarget(m_coverImage, false);
  m_listCover->blocksRaycasts = false;
  // The callback runs at once, without waiting for the closing animation.
  if (!m_onCloseEvent) return;
  if (m_isDecide) {
    m_onCloseEvent(m_postRawText, SelectIds());
  } else {
    m_onCloseEvent("", {});
  }
}

}  // namespace TAVRO::Glintly
