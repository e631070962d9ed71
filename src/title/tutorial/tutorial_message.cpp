#include "title/tutorial/tutorial_message.h"

#include "content/sound/se_player.h"
#include "core/input/multi_input_system.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/screen_space.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"

namespace TAVRO::Tutorial {
namespace {

constexpr std::string_view kInClip = "Tutorial_In_01";
constexpr std::string_view kSpecialInClip = "Tutorial_In_02";
constexpr std::string_view kOutClip = "Wid_Out";
/// The room left between the box and a hole, in pixels of a 1080-row screen.
constexpr float kGapToAHole = 16;

}  // namespace

COMPONENT(Message)

void Message::Awake() {
  UIBase::Awake();
  if (canvas) {
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
    CanvasExtension::SetCanvasCamera(canvas);
  }
  if (anmInOut) SetActive(anmInOut->gameObject(), false);
  if (transMessageRoot) placedAt = transMessageRoot->anchoredPosition;
}

// Each frame, since a hole follows its target wherever the screen moves it. The box is placed at
// its anchor, then moved the least that clears what the lesson lights up. The anchors were chosen
// for a phone's screen; in a window of another shape the anchor may lie over a hole, and the open
// box, which takes touches, would hide the very control its words explain and keep the player
// from pressing it.
void Message::LateUpdate() {
  if (!bOpen || !transMessageRoot) return;
  transMessageRoot->anchoredPosition = placedAt;
  const Ref<Filter> filter = TutorialManager::ShownFilter();
  const Ref<Transform> parent = transMessageRoot->parent();
  if (!filter || !parent) return;
  // The arrows on the filter point at the holes: the box keeps clear of them too.
  std::vector<Rect> lit;
  for (const Ref<ReverseMask>& hole : filter->Unmasks())
    if (hole && hole->gameObject()->activeInHierarchy())
      lit.push_back(engine::ScreenRect(*hole->transform()));
  for (const Ref<Arrow>& arrow : filter->GetComponentsInChildren<Arrow>())
    if (arrow->gameObject()->activeInHierarchy())
      for (const Ref<Graphic>& drawn : arrow->GetComponentsInChildren<Graphic>())
        lit.push_back(engine::ScreenRect(*drawn->transform()));
  const float shift = ShiftClearOf(lit);
  if (shift == 0) return;
  const Vec2 down =
      engine::ScreenToLocalPoint(*parent, {0, 1}) - engine::ScreenToLocalPoint(*parent, {0, 0});
  transMessageRoot->anchoredPosition = placedAt + down * shift;
}

float Message::ShiftClearOf(const std::vector<Rect>& lit) const {
  const Rect box = engine::ScreenRect(*transMessageRoot);
  const float gap = kGapToAHole * static_cast<float>(Screen::height()) / 1080.0f;
  const auto clear = [&](float shift) {
    const Rect moved{box.x, box.y + shift, box.width, box.height};
    if (moved.y < 0 || moved.max().y > static_cast<float>(Screen::height())) return false;
    return std::ranges::none_of(lit, [&](const Rect& area) { return moved.Overlaps(area); });
  };
  if (clear(0)) return 0;
  std::optional<float> best;
  for (const Rect& area : lit) {
    for (const float shift : {area.y - gap - box.max().y, area.max().y + gap - box.y}) {
      if (clear(shift) && (!best || std::abs(shift) < std::abs(*best))) best = shift;
    }
  }
  return best.value_or(0);
}

Step Message::Open(std::string text, bool isSpecial) {
  if (isSpecial && anmInOut)
    anmInOut->SetAnimationName(std::string(kSpecialInClip), std::string(kOutClip));
  SetText(textSentence, std::move(text));
  if (anmInOut) SetActive(anmInOut->gameObject(), true);
  if (!bCollected) {
    bCollected = true;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(true)) {
      if (graphic->raycastTarget) raycastTargets.push_back(graphic);
    }
  } else {
    SetRaycastTargets(true);
  }
  if (!bOpen && anmInOut) co_await anmInOut->In();
  bOpen = true;
  if (isSpecial && anmInOut)
    anmInOut->SetAnimationName(std::string(kInClip), std::string(kOutClip));
}

Step Message::WaitTap() {
  using WholeInput::MultiInputSystem;
  co_await Until(
      [] { return MultiInputSystem::GetTouchInfo() == MultiInputSystem::MultiTouchInfo::ENDED; });
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Tap);
}

Step Message::Close() {
  bOpen = false;
  if (anmInOut) co_await anmInOut->Out();
  SetRaycastTargets(false);
}

void Message::SetRaycastTargets(bool flag) {
  for (const Ref<Graphic>& graphic : raycastTargets) SetRaycastTarget(graphic, flag);
}

void Message::SetPos(int pos) {
  if (pos < 0 || !transMessageRoot || pos >= static_cast<int>(transforms.size())) return;
  transMessageRoot->SetParent(transforms[pos], false);
  placedAt = {0, 0};
  transMessageRoot->anchoredPosition = placedAt;
}

void Message::SetSortingOrder(int order) {
  if (canvas) canvas->sortingOrder = order;
}

}  // namespace TAVRO::Tutorial
