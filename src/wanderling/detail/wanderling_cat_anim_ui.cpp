#include "wanderling/detail/wanderling_cat_anim_ui.h"

namespace TAVRO::SceneWanderling {

COMPONENT(::TAVRO::SceneWanderling::WanderlingCatAnimUI)

void WanderlingCatAnimUI::SetMark(bool isStop) {
  SetActive(openTypeImage, isStop);
  SetActive(goImage, !isStop);
  SetActive(freeImage, false);
  if (anim) anim->Play();
}

void WanderlingCatAnimUI::SetFreeMark() {
  SetActive(openTypeImage, false);
  SetActive(goImage, false);
  SetActive(freeImage, true);
  if (anim) anim->Play();
}

}  // namespace TAVRO::SceneWanderling
