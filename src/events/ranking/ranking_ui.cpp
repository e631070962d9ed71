/*
 * Fetches one page of an event's ranking and shows it as a scroll list whose row views exist only
 * while in view. A choice in RankingBottom runs OnChangeRank, which waits for CallApi and then
 * lets AddItems build the entries from the cached reply. Init has to come before CreateContents,
 * as it makes the scroll controller and the pool that the entries use. A negative nowRankingNo is
 * what makes CreateContents fetch.
 */
#include "events/ranking/ranking_ui.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/service/user_manager.h"
#include "events/ranking/ranking_bottom.h"
#include "events/ranking/ranking_info_list_item.h"
#include "net/api/ranking.h"
#include "net/enums/event.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest::UI::Event::Ranking {

COMPONENT(RankingUI)

namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::Api::RankingGetList;

// The normalised position runs from 0 at the bottom to 1 at the top.
constexpr float kScrollTop = 1;

}  // namespace

void RankingUI::Init(Shared<Data::EventData> event, Ref<Text> updateTime) {
  if (scrollRect) lazyScrollController = New<::UI::LazyScrollController>(scrollRect, 0, 0, true);
  pool = OrbisUtil::ObjectPool<RankingInfoListItem>(rankingInfoPrefab->gameObject());
  eventData = std::move(event);
  textUpdateTime = std::move(updateTime);
  if (rankingBottom) rankingBottom->Init(eventData);
  SetText(textRankingInfo.get(), LocalizeManager::Get("RANKING_NON_PARTICIPANTS"));
}

void RankingUI::OnDestroy() {
  if (lazyScrollController) lazyScrollController->Dispose();
  pool.Clear();
  UIBase::OnDestroy();
}

void RankingUI::ShowNotice(bool show) { SetActive(goRankingInfo.get(), show); }

Step RankingUI::CreateContents(Ref<Texture> hantIconTex) {
  const Ref<RankingUI> self = this;
  if (rankingBottom)
    rankingBottom->OnChangeRank = {
        this, [this, hantIconTex](int no) { StartCoroutine(OnChangeRank(no, hantIconTex)); }};
  const int before = nowRankingNo;
  if (nowRankingNo < 0) co_await CallApi(RankingBottom::kMyRank);
  // CallApi changes nowRankingNo only when it runs to its end. An unchanged number means that
  // nothing was fetched or that it stopped early, and the rows on screen stay.
  if (self && nowRankingNo != before) AddItems(hantIconTex, true);
}

Step RankingUI::OnChangeRank(int no, Ref<Texture> hantIconTex) {
  const Ref<RankingUI> self = this;
  // Settled before the wait, so that the scroll position fits the choice that started this fetch
  // even if the friends switch is flipped meanwhile.
  const bool bMyRank = no == RankingBottom::kMyRank || (rankingBottom && rankingBottom->IsFriend());
  co_await CallApi(no);
  if (self) AddItems(hantIconTex, bMyRank);
}

Step RankingUI::CallApi(int rankingNo) {
  // With the old reply gone, AddItems finds nothing after a failed request and returns before it
  // removes the rows.
  Network::ResponseCache::Clear<RankingGetList>();
  const DateTime now = App::GameTimer::Now().ToLocalTime();
  SetText(textUpdateTime,
          FormatList(LocalizeManager::Get("RANKING_MODAL_UPDATE_DATE_TIME_TEXT"),
                     {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute()}));
  if (!eventData || !eventData->Data) {
    ShowNotice(true);
    co_return;
  }
  const bool friends = rankingBottom && rankingBottom->IsFriend();
  // Without a range number, the player's current range is taken, and failing that the first in the
  // list: with a current number of 0 and a first range numbered 1, range 1 is requested. The
  // friends list needs no range and skips this.
  if (!friends && rankingNo < 1) {
    rankingNo = eventData->GetNowRankNo();
    if (rankingNo < 1) {
      const auto ranges = eventData->RankingList();
      if (ranges.IsNull() || ranges.empty() || !ranges[0]) {
        ShowNotice(true);
        co_return;
      }
      rankingNo = ranges[0]->no;
    }
  }
  const Ref<RankingUI> self = this;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<RankingGetList>();
  request->post_data.event_id = eventData->EventId();
  // The friends choice comes in as -1 and is sent as 0; the filter type below is what asks for
  // friends.
  request->post_data.ranking_no = std::max(rankingNo, 0);
  request->post_data.ranking_filter_type =
      ToInt(friends ? Network::RankingFilterType::Friend : Network::RankingFilterType::None);
  co_await request->Send(Network::QueueType::Less);
  LoadingManager::SetSimpleLoading(false);
  // What follows uses members, so it must not run once the object is gone. The loading display is
  // taken down before this test, as it has to go in either case.
  if (!self) co_return;
  // Only a successful reply is kept for the rows; a failed one leaves them as they were.
  const auto& ranking = request->IsSuccess() ? request->response_data->ranking : nullptr;
  if (ranking) {
    eventData->SetNowRank(ranking->rank);
    if (myRankUpdateEvent) myRankUpdateEvent(eventData->NowRank());
    const auto hunt = eventData->Hunt();
    // In a box gacha event the hunt's points count too: with NowHantPoint at 0 and hunt->point at
    // 50 the player has points, while in another kind of event the same 0 brings up the notice.
    const bool noPoints =
        eventData->NowHantPoint() < 1 && (!eventData->IsBoxGacha() || !hunt || hunt->point < 1);
    ShowNotice(eventData->NowRank() < 1 || noPoints);
  }
  nowRankingNo = rankingNo;
}

float RankingUI::RowHeight() const { return rankingInfoPrefab->transform()->rect().height; }

void RankingUI::AddItems(const Ref<Texture>& hantIconTex, bool bMyRank) {
  if (!scrollRect || !scrollRect->content || !lazyScrollController) return;
  const auto reply = Network::ResponseCache::Get<RankingGetList>();
  if (!reply || !reply->ranking || reply->ranking->list.IsNull()) return;
  // The old rows go only once a reply with a list is there; a list that turns out empty leaves the
  // view blank.
  RemoveAll();
  const auto& pages = reply->ranking->list;
  if (pages.empty() || !pages[0] || pages[0]->ranking_list.IsNull()) return;
  const auto& rows = pages[0]->ranking_list;
  const auto viewer = Data::UserManager::GetCurrentUser();
  const float spacing = verticalLayoutGroup ? verticalLayoutGroup->spacing : 0;
  // The spacing is part of the entry's height, so that neighbouring entries meet without a gap.
  const Vec2 size{rankingInfoPrefab->transform()->rect().width, RowHeight() + spacing};
  int target = -1;
  Array<Shared<::UI::LazyScrollItem>> items;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const auto row = rows[static_cast<size_t>(i)];
    const bool bMine = viewer && row && row->player_id == viewer->id;
    auto item = MakeShared<::UI::LazyScrollItem>();
    const Vec2 centre = GetPos(i);
    // The entry is placed by its top edge, the view by its centre: a row 100 high centred at -290
    // has its entry at -240.
    item->pos = {centre.x, centre.y + RowHeight() / 2, 0};
    item->size = size;
    // The entry holds the row by shared pointer, so it can fill a view again after the reply has
    // left the cache.
    item->onEnter = {this, [this, row, hantIconTex, bMine, centre](Vec3) -> Ref<Component> {
                       const auto view = pool.Get(scrollRect->content);
                       view->Init(row, hantIconTex, bMine);
                       view->transform()->anchoredPosition = centre;
                       view->OnClickIcon = {this, [this](int id) {
                                              if (OnClickIcon) OnClickIcon(id);
                                            }};
                       return view;
                     }};
    item->onExit = {this,
                    [this](Ref<Component> view) { pool.Return(view.As<RankingInfoListItem>()); }};
    items.Add(std::move(item));
    if (bMyRank && bMine) target = i;
  }
  lazyScrollController->SetItem(std::move(items));
  const int n = static_cast<int>(rows.size());
  if (verticalLayoutGroup) {
    const auto& padding = verticalLayoutGroup->padding;
    // n rows have n - 1 gaps: three rows of 100 with spacing 10 and paddings of 20 each need 300 +
    // 40 + 20 = 360.
    scrollRect->content->SetHeight(static_cast<float>(n) * RowHeight() + padding.top +
                                   padding.bottom + static_cast<float>(n - 1) * spacing);
  }
  if (target >= 0)
    StartCoroutine(Scroll(target, n));
  else
    scrollRect->SetVerticalNormalizedPosition(kScrollTop);
  // Called by hand so that the rows in view appear without waiting for the player to scroll.
  lazyScrollController->OnScrollValueChanged({0, 0});
}

// The centre of a row, counted down from the content's top. With height 100, spacing 10 and top
// padding 20, index 2 lies at -50 - 200 - (20 + 20) = -290.
Vec2 RankingUI::GetPos(int index) const {
  const float h = RowHeight();
  const auto i = static_cast<float>(index);
  if (!verticalLayoutGroup) return {0, -h / 2 - i * h};
  return {verticalLayoutGroup->transform()->rect().width / 2,
          -h / 2 - i * h - (i * verticalLayoutGroup->spacing + verticalLayoutGroup->padding.top)};
}

Step RankingUI::Scroll(int index, int count) {
  // AddItems has only just set the content's height, so the rects are read one frame later, and
  // the objects are tested again after the wait.
  co_await NextFrame();
  if (!scrollRect || !scrollRect->content || !scrollRect->viewport || count < 1) co_return;
  const float pad = verticalLayoutGroup
                        ? verticalLayoutGroup->padding.top + verticalLayoutGroup->padding.bottom
                        : 0;
  const Ref<Transform> content = scrollRect->content;
  const float contentHeight = content->rect().height;
  const float pitch = (contentHeight - pad) / static_cast<float>(count);
  const float view = scrollRect->viewport->rect().height;
  // Aims the row at the middle of the view. Ten rows in a content of 1040 with paddings of 40 give
  // a pitch of 100; in a view of 440, index 5 gives 500 + 50 - 200 = 350, while index 0 gives -150
  // and is clamped to 0.
  const float target = pitch * static_cast<float>(index) + pitch / 2 - (view - pad) / 2;
  // A content shorter than its paddings would give the clamp an upper bound below its lower one.
  content->anchoredPosition.y = std::clamp(target, 0.0f, std::max(0.0f, contentHeight - pad));
}

void RankingUI::RemoveAll() {
  // The entries go before the views, so that the controller is not left with entries whose views
  // the pool has dropped.
  if (lazyScrollController) lazyScrollController->SetItem({});
  pool.Clear();
}

}  // namespace TAVRO::SceneQuest::UI::Event::Ranking
