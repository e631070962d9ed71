#include "ui_common/loading/toast_common.h"

#include "core/behaviour/game_object_extension.h"
#include "data/save/save_data.h"
#include "engine/anim/tween.h"
#include "engine/object/weak.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/screen_space.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Common {
namespace {

constexpr std::string_view kToastPath = "Modal/Toast_Common";
constexpr float kBarInterval = 0.1f;

/// The lanes enabled, in the order they were; the last one holds.
std::vector<Weak<ToastLane>>& Lanes() {
  static std::vector<Weak<ToastLane>> lanes;
  return lanes;
}

/// Where a world point of the lane falls in `parent`'s own terms.
Vec2 LocalPointOf(const Transform& lane, Vec3 worldPoint, const Transform& parent) {
  const Vec2 screen = engine::WorldToScreenPoint(engine::CameraOf(lane), worldPoint);
  return engine::ScreenToLocalPoint(parent, screen);
}

}  // namespace

COMPONENT(ToastLane)
COMPONENT(ToastCommonBar)
COMPONENT(ToastCommon)
COMPONENT(ToastCommonManager)

void ToastCommonBar::Move() {
  const Vec2 at = transform()->anchoredPosition;
  const Vec3 from(at.x, at.y, transform()->localZ);
  TweenPosition::Begin(gameObject(), from, from + Vec3(0, moveDistance, 0), moveSeconds)->easeType =
      EaseType::easeOutCubic;
}

bool ToastCommonBar::isEnd() { return !anim->isPlaying(); }

void ToastCommonBar::Hold(bool held) {
  for (const Ref<AnimationState>& state : anim->states()) state->speed = held ? 0.f : 1.f;
}

Ref<ToastLane> ToastLane::Current() {
  auto& lanes = Lanes();
  std::erase_if(lanes, [](const Weak<ToastLane>& lane) { return !lane; });
  return lanes.empty() ? nullptr : lanes.back().Lock();
}

void ToastLane::OnEnable() {
  UIBase::OnEnable();
  Lanes().emplace_back(this);
}

void ToastLane::OnDisable() {
  std::erase_if(Lanes(), [this](const Weak<ToastLane>& lane) { return lane.object() == this; });
  UIBase::OnDisable();
}

void ToastCommon::Awake() {
  UIBase::Awake();
  homePosition = root->anchoredPosition;
  homeWidth = bar->transform()->rect().width;
  // A still of the screen with a bar in it would show that bar frozen behind the loading overlay.
  using Loading::LoadingManager;
  LoadingManager::WillCapture().AddListener({this, [this] { ShowBars(false); }});
  LoadingManager::DidCapture().AddListener({this, [this] { ShowBars(!held); }});
}

void ToastCommon::LateUpdate() {
  const bool hold = Loading::LoadingManager::IsViewProgress();
  if (hold != held) Hold(hold);
}

void ToastCommon::Hold(bool hold) {
  held = hold;
  ShowBars(!hold);
  for (const Ref<ToastCommonBar>& shown : barList) shown->Hold(hold);
}

void ToastCommon::ShowBars(bool show) {
  // Hiding the bars' objects would end their clips, and with them the bars.
  root->gameObject()->GetOrAddComponent<CanvasGroup>()->alpha = show ? 1.f : 0.f;
}

void ToastCommon::PlaceRoot() {
  const Ref<ToastLane> lane = ToastLane::Current();
  const Ref<Transform> parent = root->parent();
  if (!lane || !parent) {
    root->anchoredPosition = homePosition;
    barWidth = homeWidth;
    return;
  }
  // The bottom edge's two ends, from the lane's plane to the parent's, whichever canvas has it.
  const auto corners = lane->transform()->GetWorldCorners();
  const Vec2 left = LocalPointOf(*lane->transform(), corners[0], *parent);
  const Vec2 right = LocalPointOf(*lane->transform(), corners[3], *parent);
  const Vec2 parentOrigin = parent->rect().min() + parent->rect().size() * root->anchorMin;
  root->anchoredPosition = (left + right) / 2.f - parentOrigin;
  barWidth = glm::distance(left, right);
}

Step ToastCommon::ViewBar(std::string text) {
  while (held || (!barList.empty() && Time::time() <= oldTime + kBarInterval)) co_await NextFrame();
  oldTime = Time::time();
  // Placed for every bar, not only the first of a stack: a screen that follows another while the
  // first one's notices still show names a lane of its own, and the stack moves there with it.
  PlaceRoot();
  for (const Ref<ToastCommonBar>& shown : barList) shown->Move();

  const Ref<ToastCommonBar> added = Instantiate<ToastCommonBar>(bar, root);
  added->transform()->SetWidth(barWidth);
  barList.push_back(added);
  added->Set(std::move(text));
  added->gameObject()->SetActive(true);
  while (added && !added->isEnd()) co_await NextFrame();
  std::erase(barList, added);
  if (added) Destroy(added->gameObject());
}

Ref<ToastCommon> ToastCommonManager::SetToastCommon(std::string text) {
  const Ref<ToastCommonManager> self = Instance();
  const Ref<GameObject> prefab = Resources::Require<GameObject>(kToastPath);
  if (!self->toastCommon) self->toastCommon = Instantiate<ToastCommon>(prefab, self->transform());
  const Ref<ToastCommon> view = self->toastCommon.get();
  if (!Data::SaveData::Instance().userData.IsEffect())
    OrbisUtil::GameObjectExtension::RemoveParticlesInChilren(view->gameObject());
  view->Set(std::move(text));
  return view;
}

bool ToastCommonManager::IsToastNow() {
  return IsExistInstance() && Instance()->toastCommon && !Instance()->toastCommon->isEnd();
}

}  // namespace TAVRO::Common
