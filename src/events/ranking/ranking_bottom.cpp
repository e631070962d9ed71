/*
 * Turns a choice of ranking page, made with the arrows or in the window, into one call of
 * OnChangeRank. The choices meet in SetPage, which redraws the strip and then reports to the
 * owner. Whether friends are shown is not kept here but read from the window through IsFriend, so
 * the window has to settle its flag before it calls OnSelect or OnFriend.
 */
#include "events/ranking/ranking_bottom.h"

#include "content/localize/localize_manager.h"
#include "events/hub/page_view.h"
#include "events/ranking/ranking_window.h"

namespace TAVRO::SceneQuest::UI::Event::Ranking {

COMPONENT(RankingBottom)

namespace {

using Localize::LocalizeManager;

/// Where the window waits while folded: active, so that it keeps its place, but out of sight.
constexpr Vec3 kAway{10000, 0, 0};

}  // namespace

void RankingBottom::Awake() {
  UIBase::Awake();
  if (rankingWindow) {
    // Read before the window is moved away, as the transform no longer holds the home position
    // afterwards.
    posRankingWindow = rankingWindow->transform()->localPosition();
    rankingWindow->transform()->SetLocalPosition(kAway);
    rankingWindow->OnClose = {this, [this] { SetWindowOpen(false); }};
  }
  SetToggleListener(toggleRankingButton.get(),
                    {this, [this](bool on) {
                       if (!rankingWindow) return;
                       // Folding only moves the window and does not switch it off, so
                       // RankingWindow::OnEnable does not rebuild the list at each opening.
                       if (on) SetActive(rankingWindow.get(), true);
                       rankingWindow->transform()->SetLocalPosition(on ? posRankingWindow : kAway);
                     }});
}

void RankingBottom::SetWindowOpen(bool open) {
  if (toggleRankingButton) toggleRankingButton->SetIsOn(open);
}

bool RankingBottom::IsFriend() const { return rankingWindow && rankingWindow->IsFriend; }

void RankingBottom::Init(Shared<Data::EventData> event) {
  eventData = std::move(event);
  currentRankingNo = lastSelectNo = eventData && eventData->IsJoining() ? kMyRank : 1;
  SetRankingText(currentRankingNo);
  if (page) {
    page->SetText("");
    page->SetLeftButton(false);
    page->SetRightButton(false);
  }
  if (!eventData) return;
  if (rankingWindow) {
    rankingWindow->Init(eventData);
    rankingWindow->OnSelect = {this, [this](int no) {
                                 currentRankingNo = lastSelectNo = no;
                                 SetPage(no);
                                 SetRankingText(no);
                                 SetWindowOpen(false);
                               }};
    rankingWindow->OnFriend = {this, [this] {
                                 // Reached when the friends switch goes on and when it goes off.
                                 // Going on, SetPage reports kFriends whatever the number; going
                                 // off, it returns to the last choice made in the window, not to
                                 // the range the arrows had reached.
                                 SetPage(lastSelectNo);
                                 SetRankingText(lastSelectNo);
                                 SetWindowOpen(false);
                               }};
  }
  if (page) {
    page->OnLeft = {this, &RankingBottom::OnPrevious};
    page->OnRight = {this, &RankingBottom::OnNext};
  }
  // RankingUI sets OnChangeRank only in CreateContents, after this Init, so the first time this
  // draws the strip without starting a fetch.
  SetPage(currentRankingNo);
}

void RankingBottom::SetRankingText(int no) {
  if (IsFriend()) {
    SetText(textRanking.get(), LocalizeManager::Get("RANKING_MODAL_FRIEND_RANK_TAB_TEXT"));
  } else if (no == kMyRank) {
    SetText(textRanking.get(), LocalizeManager::Get("RANKING_MODAL_MY_RANK_TAB_TEXT"));
  } else {
    const int top = GetRankTop(no);
    SetText(
        textRanking.get(),
        top < 1 ? "" : FormatList(LocalizeManager::Get("RANKING_MODAL_RANK_RANGE_TEXT"), {top}));
  }
}

void RankingBottom::SetPage(int no) {
  if (!eventData) return;
  const bool friends = IsFriend();
  // The owner is told the choice, while the strip shows the range it stands for. With no = 0 and a
  // current range of 3, the strip shows range 3, the arrows step on from 3, and OnChangeRank gets
  // 0.
  const int passedOn = friends ? kFriends : no;
  const int shown = friends ? kFriends : no < 1 ? eventData->GetNowRankNo() : no;
  const int top = GetRankTop(shown);
  const int index = eventData->GetRankingIndex(shown);
  const auto ranges = eventData->RankingList();
  const int count = ranges.IsNull() ? 0 : ranges.size();
  if (page) {
    if (friends) {
      page->SetLeftButton(false);
      page->SetRightButton(false);
      page->SetText("");
    } else {
      page->SetLeftButton(index > 0);
      // Of five ranges, index 4 leaves only the left arrow open. A negative index fails both tests
      // and locks both.
      page->SetRightButton(index >= 0 && index < count - 1);
      page->SetText(
          top >= 1 ? FormatList(LocalizeManager::Get("RANKING_MODAL_RANK_RANGE_TEXT"), {top}) : "");
    }
  }
  if (!friends) currentRankingNo = shown;
  if (OnChangeRank) OnChangeRank(passedOn);
}

// Gives -1 when there is no event, no list or no such range; the captions treat a top below 1 as
// blank.
int RankingBottom::GetRankTop(int no) const {
  const auto ranges = eventData ? eventData->RankingList() : nullptr;
  if (ranges.IsNull()) return -1;
  for (const auto& range : ranges) {
    if (range && range->no == no) return range->rank_top;
  }
  return -1;
}

bool RankingBottom::HasRange(int no) const {
  const auto ranges = eventData ? eventData->RankingList() : nullptr;
  if (ranges.IsNull()) return false;
  return ranges.Find([no](const auto& range) { return range->no == no; }) != nullptr;
}

void RankingBottom::OnPrevious() {
  // Steps by range number, not by place in the list: from 3 there must be a range numbered 2.
  if (currentRankingNo < 1 || !HasRange(currentRankingNo - 1)) return;
  SetPage(--currentRankingNo);
}

void RankingBottom::OnNext() {
  if (!HasRange(currentRankingNo + 1)) return;
  SetPage(++currentRankingNo);
}

}  // namespace TAVRO::SceneQuest::UI::Event::Ranking
