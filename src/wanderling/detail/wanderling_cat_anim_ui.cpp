/*
 * Switches the mascot mark by turning on one of three images and turning off the other two, so the
 * latest call wins.
 */
#include "wanderling/detail/wanderling_cat_anim_ui.h"

namespace TAVRO::SceneWanderling {

COMPONENT(::TAVRO::SceneWanderling::WanderlingCatAnimUI)

void WanderlingCatAnimUI::SetMark(bool isStop) {
  SetActive(openTypeImage, isStop);
  SetActive(goImage, !isStop);
  SetActive(freeImage, false);
}

void WanderlingCatAnimUI::SetFreeMark() {
  SetActive(openTypeImage, false);
  SetActive(goImage, false);
  SetActive(freeImage, true);
}

}  // namespace TAVRO::SceneWanderling
