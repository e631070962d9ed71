#pragma once

#include "core/behaviour/behaviour_base.h"
#include "core/util/double_buffer.h"
#include "engine/anim/tween.h"

namespace TAVRO::SceneQuest::UI {

/// The width by which team pages slide: the screen's, in canvas units. Counted in window pixels, a
/// window narrower than the layout would start the incoming page on screen and leave the outgoing
/// one partly shown until it is hidden.
inline float PageWidth(const Ref<Transform>& page) {
  const Ref<Transform> root = page->root();
  return root ? root->rect().width : 0;
}

/// The page of the layout and a hidden copy of it just after it, which take turns.
template <class View>
void MakePagePair(const Ref<View>& original, SceneCardStory::DoubleBuffer<Ref<View>>& pages) {
  if (!original) return;
  pages.Buffer[0] = original;
  const Ref<GameObject> copy =
      BehaviourBase::Instantiate(original->gameObject(), original->transform()->parent());
  if (!copy) return;
  copy->transform()->SetSiblingIndex(original->transform()->GetSiblingIndex() + 1);
  copy->SetActive(false);
  pages.Buffer[1] = copy->template GetComponent<View>();
}

/// Places the page coming in beside the one going out, on the side of `dir`.
template <class View>
void PlaceIncoming(const Ref<View>& incoming, int dir) {
  if (!incoming) return;
  Vec2 pos = incoming->transform()->anchoredPosition;
  pos.x = dir * PageWidth(incoming->transform());
  incoming->transform()->anchoredPosition = pos;
  incoming->gameObject()->SetActive(true);
}

/// Slides both pages one page width against `dir` in `seconds`; ends with the slide, the page
/// gone out hidden.
template <class View>
Step SlidePages(SceneCardStory::DoubleBuffer<Ref<View>> pages, int dir, float seconds) {
  dir = std::clamp(dir, -1, 1);
  Ref<TweenPosition> last;
  for (const auto& view : pages.Buffer) {
    if (!view || !view->gameObject()->activeSelf()) continue;
    const Ref<Transform> page = view->transform();
    const Vec3 from{page->anchoredPosition, page->localPosition().z};
    const Vec3 to{from.x - PageWidth(page) * dir, from.y, from.z};
    last = TweenPosition::Begin(view->gameObject(), from, to, seconds);
  }
  while (last && last->enabled()) co_await NextFrame();
  if (const auto back = pages.Back()) back->gameObject()->SetActive(false);
}

}  // namespace TAVRO::SceneQuest::UI
