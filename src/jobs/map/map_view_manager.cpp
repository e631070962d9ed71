/*
 * Scrolls the jobs map, pairs its shop marks with the job table and shows arrows where there is
 * more map to see. Initialize fills the marks and brings a finished or running job into view.
 * MoveScroll jumps to a mark, while UnlockShopProc glides there before the unlock animation. Both
 * get their target from CalcScrollPosition, which moves the map to measure it, so each must set a
 * position afterwards.
 */
#include "jobs/map/map_view_manager.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "data/jobs/job_data_manager.h"
#include "engine/anim/tween.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "jobs/live_instance.h"
#include "jobs/map/shop_mark_ui.h"
#include "net/response_cache.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneJOBS::UI {
namespace {

using Data::JobDataManager;
using ShopMark::ShopMarkUI;

// Corners 0 and 2 lie diagonally opposite, so their mean is the middle.
float CentreX(const Ref<Transform>& rect) {
  const auto corners = rect->GetWorldCorners();
  return (corners[0].x + corners[2].x) / 2;
}

}  // namespace

COMPONENT(MapViewManager)

Ref<MapViewManager> MapViewManager::Instance() { return LiveInstance<MapViewManager>::Get(); }

void MapViewManager::Awake() {
  UIBase::Awake();
  LiveInstance<MapViewManager>::Claim(this);
  if (scroll) {
    const Ref<Transform> content = scroll->content;
    // Taken once as the reference for the arrows, so the map must be at its left end when Awake
    // runs.
    scrollSizeHorizontal = content->offsetMin().x + content->offsetMax().x;
    scroll->onValueChanged.AddListener({this, &MapViewManager::UpdateScroll});
  }
  UpdateArrows();
}

void MapViewManager::OnDestroy() {
  LiveInstance<MapViewManager>::Release(this);
  UIBase::OnDestroy();
}

Ref<Transform> MapViewManager::ScrollRect() const {
  return scroll ? Ref<Transform>(scroll->content) : nullptr;
}

void MapViewManager::UpdateScroll(Vec2 /*position*/) { UpdateArrows(); }

void MapViewManager::UpdateArrows() {
  const Ref<Transform> content = ScrollRect();
  if (!content) return;
  const float s = content->offsetMin().x + content->offsetMax().x;
  // With a reference of 600, the sum is 600 at the left end, 0 midway and -600 at the right end.
  // The left arrow is hidden at 600, the right one at -600, and both show in between.
  SetActive(animArrowL, s < scrollSizeHorizontal);
  SetActive(animArrowR, -s < scrollSizeHorizontal);
}

void MapViewManager::Initialize() {
  const auto masters = Network::ResponseCache::Tables().GetMasterJobs();
  size_t index = 0;
  for (const auto& row : masters) {
    // Rows and marks are paired by position. The first missing mark ends the pairing, so later
    // rows get none.
    if (index >= shopObjs.size() || !shopObjs[index]) break;
    shopObjs[index]->Initialize(row);
    ++index;
  }
  Shared<Data::JobData> shown;
  // A finished job takes precedence over one in progress; with neither, the map stays where it is.
  if (const auto finished = JobDataManager::GetFinishedJobs(); !finished.empty()) {
    shown = finished.front();
  } else if (const auto working = JobDataManager::GetProgressJobs(true); !working.empty()) {
    shown = working.front();
  }
  if (!shown) return;
  if (const auto mark = GetShopByJobID(shown->JobID())) MoveScroll(mark->Rect());
}

Ref<ShopMarkUI> MapViewManager::GetShopByJobID(int job_id) const {
  for (const auto& mark : shopObjs) {
    if (mark && mark->JobID() == job_id) return mark;
  }
  return nullptr;
}

float MapViewManager::ViewCentreX() const {
  return scroll ? CentreX(scroll->viewRect()) : CentreX(transform());
}

// The content's travel from the left end to the right end, against the mark's distance from the
// middle of the view at the left end. Measured from the view's middle rather than the world's
// origin, which need not lie there: from the origin every mark would be scrolled off by the
// distance between the two.
float MapViewManager::CalcScrollPosition(const Ref<Transform>& rect) {
  // Without a scroll or a target the result is 0, the left end.
  if (!scroll || !rect) return 0;
  scroll->SetNormalizedPosition({1, scroll->normalizedPosition().y});
  const float p1 = ScrollRect()->position().x;
  scroll->SetNormalizedPosition({0, scroll->normalizedPosition().y});
  const float p0 = ScrollRect()->position().x;
  // Must be measured while the map is at the left end. With p0 at 300, p1 at -500 and the mark 200
  // right of the view's middle, the result is 200 / 800 = 0.25. Marks near the edges are clamped
  // to 0 or 1.
  const float m = CentreX(rect) - ViewCentreX();
  // Content that does not travel would divide by zero.
  if (p0 == p1) return 0;
  return std::clamp(m / (p0 - p1), 0.0f, 1.0f);
}

void MapViewManager::MoveScroll(const Ref<Transform>& rect) {
  if (!scroll) return;
  // Ends any movement still under way, which could carry the map past the target.
  scroll->StopMovement();
  const float target = CalcScrollPosition(rect);
  scroll->SetNormalizedPosition({target, scroll->normalizedPosition().y});
}

void MapViewManager::MoveScrollByShop(const Ref<ShopMarkUI>& mark, bool is_play_anim) {
  if (!mark) return;
  MoveScroll(mark->Rect());
  if (is_play_anim) mark->PlayScrollAnim();
}

Step MapViewManager::UnlockShopProc(Ref<ShopMarkUI> mark, float duration) {
  if (!scroll || !mark) co_return;
  const Ref<MapViewManager> self = this;
  // Read before CalcScrollPosition, which changes the position.
  const float start = scroll->normalizedPosition().x;
  const float target = CalcScrollPosition(mark->Rect());
  // Measuring leaves the map at its left end; it goes back to where it was, or it would flash
  // there for a frame before the tween's first step.
  scroll->SetNormalizedPosition({start, scroll->normalizedPosition().y});
  const Ref<TweenValue> tween = TweenValue::Begin(gameObject(), start, target, duration);
  tween->onUpdate = {this, [this](float value) {
                       if (scroll)
                         scroll->SetNormalizedPosition({value, scroll->normalizedPosition().y});
                     }};
  co_await While([tween] { return tween && tween->enabled(); });
  // The manager or the mark may have been destroyed during the glide, so both are tested before
  // any member is used.
  if (!self || !mark) co_return;
  // Sets the exact target, even if the tween ended early.
  if (scroll) scroll->SetNormalizedPosition({target, scroll->normalizedPosition().y});
  co_await mark->PlayUnlockAnim();
  if (!mark) co_return;
  // The mark's information changes only after its unlock animation has played, and the toast
  // follows.
  mark->UpdateInfo(true);
  Common::ToastCommonManager::SetToastCommon(
      Localize::LocalizeManager::Get("JOBS_UNLOCK_JOBPOINT_INFO"));
}

void MapViewManager::StopJobTimeCounters() {
  for (const auto& mark : shopObjs) {
    if (mark) mark->StopJobTimeCount();
  }
}

}  // namespace TAVRO::SceneJOBS::UI
