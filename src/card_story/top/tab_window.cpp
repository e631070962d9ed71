/*
 * Shows the cards of the chosen tab on one of two list pages and slides between them. A tab change
 * swaps the pair, places the incoming page to one side, fills it and then moves both, so the old
 * cards stay visible on the way out. Swipes, tile taps and scroll events from the pages are passed
 * on through this window's own actions, which its owner sets.
 */
#include "card_story/top/tab_window.h"

#include "card_story/order/card_order.h"
#include "core/input/event_system_instance.h"
#include "core/scroll/scroll_rect_extension.h"
#include "data/tutorial/tutorial_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/pages/page_pair.h"

namespace TAVRO::SceneCardStory::Top {
namespace {

using Common::Loading::LoadingManager;
using SceneQuest::UI::MakePagePair;
using SceneQuest::UI::PlaceIncoming;
using SceneQuest::UI::SlidePages;

constexpr float kSlideSeconds = 0.25f;

bool IsLesson() {
  return Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Prologue,
                                               Tutorial::TutorialStep::CardStory);
}

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Top::TabWindow)

void TabWindow::Awake() {
  UIBase::Awake();
  EmptyTexts().Init(this, buttonScrollTop, {this, [this] {
                                              if (OnTop) OnTop();
                                            }});
  // The pair must exist before BindPages, which walks over both of its pages.
  MakePagePair(scrollViewOrig, buffScrollView);
  // During the first-run lesson the pages hold still under the lesson's pointers.
  if (!IsLesson()) BindPages();
}

void TabWindow::BindPages() {
  for (const Ref<TopScrollViewController>& page : buffScrollView.Buffer) {
    if (!page) continue;
    page->ScrollRect()->OnSwipe = {this, [this](SwipeDir dir) {
                                     if (OnSwipe) OnSwipe(dir);
                                   }};
    page->OnTabOn = {this, [this] {
                       if (OnTabOn) OnTabOn();
                     }};
    page->OnTabOff = {this, [this] {
                        if (OnTabOff) OnTabOff();
                      }};
  }
}

void TabWindow::ChangeWindow(int currentTab, int nextTab,
                             const std::vector<Shared<CardData>>& cards, int dir) {
  // A first showing or a refill of the same tab keeps the current page and replaces its cards in
  // place.
  if (currentTab >= 0 && currentTab != nextTab) {
    buffScrollView.Swap();
    // A given direction wins over the order of the tabs. With dir 0, going from tab 2 to 5 gives
    // 3, clamped to 1, and going back gives -1; a swipe that wraps from tab 14 to 0 with dir 1
    // keeps 1.
    dir = std::clamp(dir != 0 ? dir : nextTab - currentTab, -1, 1);
    PlaceIncoming(buffScrollView.Current(), dir);
  }
  const Ref<TopScrollViewController> page = buffScrollView.Current();
  page->SetItems(cards, nextTab);
  // Bound here and not in BindPages, so tiles still answer during the lesson, when Awake leaves
  // the swipes unbound.
  page->OnSelect = {this, &TabWindow::OnSelect};
  EmptyTexts().Show(nextTab, page->ItemCount() == 0);
  if (dir != 0) StartCoroutine(MoveWindow(dir));
  CurrentViewTab = nextTab;
}

void TabWindow::OnSelect(Shared<CardData> card) {
  // The lesson's listener gets its copy first, because the call below moves the card away.
  if (OnSelectCardTutorial) OnSelectCardTutorial(card);
  if (OnSelectCard) OnSelectCard(std::move(card));
}

Step TabWindow::MoveWindow(int dir) {
  // Blocked for the length of the slide, so that a tap cannot start another tab change while the
  // pages are moving.
  LoadingManager::SetTouchBlock(true);
  co_await SlidePages(buffScrollView, dir, kSlideSeconds);
  LoadingManager::SetTouchBlock(false);
}

Step TabWindow::ResetScrollPos() {
  // Input is off while the list eases to the top, so a drag cannot pull against it. It is turned
  // on again even when there is no page.
  EventSystemInstance::SetEnabled(false);
  if (const Ref<TopScrollViewController> page = buffScrollView.Current()) {
    const Ref<Common::SwipeScrollRect> scroll = page->ScrollRect();
    co_await ScrollRectExtension::MoveVertical(scroll, 1);
    // The easing needs a scroll bar; without one the list goes to the top at once.
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
  }
  EventSystemInstance::SetEnabled(true);
}

void TabWindow::SetVisible(bool visible) { SetActive(buffScrollView.Current(), visible); }

void TabWindow::SetScrollOff() {
  for (const Ref<TopScrollViewController>& page : buffScrollView.Buffer) {
    if (!page) continue;
    page->ScrollRect()->OnSwipe = nullptr;
    page->ScrollRect()->vertical = false;
  }
}

void TabWindow::SetScrollOn() {
  // Needed as well as the scroll flag: SetScrollOff dropped the swipe handlers, and a window that
  // woke during the lesson never had them.
  BindPages();
  for (const Ref<TopScrollViewController>& page : buffScrollView.Buffer) {
    if (page) page->ScrollRect()->vertical = true;
  }
}

Ref<Transform> TabWindow::GetScrollTopRt() const {
  return buttonScrollTop ? buttonScrollTop->transform() : nullptr;
}

Ref<Transform> TabWindow::GetLeftUpRt() const {
  const Ref<TopScrollViewController> page = buffScrollView.Current();
  return page ? page->GetLeftUpRt() : nullptr;
}

}  // namespace TAVRO::SceneCardStory::Top
