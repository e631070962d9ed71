/*
 * Drives the two arrows of a paging strip: a tap plays the select sound and runs whatever callback
 * the owner has set by then, while the owner opens or locks each arrow separately. Both sides go
 * through SetArrow, which gets one side's objects handed in, so a change there reaches left and
 * right alike.
 */
#include "events/hub/page_view.h"

#include "content/sound/se_player.h"

namespace TAVRO::SceneQuest::UI::Event {

COMPONENT(PageView)

namespace {

void Click(const Action<>& callback) {
  if (!callback) return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  callback();
}

}  // namespace

void PageView::Awake() {
  UIBase::Awake();
  // The callbacks are read at the click, so that they may be set after the strip wakes.
  SetButtonListener(buttonR.get(), {this, [this] { Click(OnRight); }});
  SetButtonListener(buttonL.get(), {this, [this] { Click(OnLeft); }});
}

void PageView::SetRightButton(bool bInteractable) {
  SetArrow(buttonR ? buttonR->gameObject() : nullptr, goButtonRDisabled.get(), goButtonRAnim.get(),
           graphicsR, bInteractable);
}

void PageView::SetLeftButton(bool bInteractable) {
  SetArrow(buttonL ? buttonL->gameObject() : nullptr, goButtonLDisabled.get(), goButtonLAnim.get(),
           graphicsL, bInteractable);
}

void PageView::SetArrow(const Ref<GameObject>& arrow, const Ref<GameObject>& disabled,
                        const Ref<Component>& anim, std::vector<Ref<Graphic>>& graphics,
                        bool bInteractable) {
  // The graphics are gathered on the first call that finds some, hidden ones included, and reused
  // from then on. Graphics added under the arrow later are not in that list.
  if (arrow && graphics.empty()) graphics = arrow->GetComponentsInChildren<Graphic>(true);
  for (const Ref<Graphic>& graphic : graphics) SetRaycastTarget(graphic, bInteractable);
  SetActive(disabled, !bInteractable);
  if (anim) anim->SetEnabled(bInteractable);
}

}  // namespace TAVRO::SceneQuest::UI::Event
