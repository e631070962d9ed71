/*
 * Shows either the lit or the unlit object of a star; the step version switches them first, then
 * plays the clip if asked, whatever `active` is.
 */
#include "quest/ui/battle_result_star_ui.h"

#include "quest/ui/clip_playback.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(BattleResultStarUI)

void BattleResultStarUI::SetStarOnOffChange(bool active) {
  SetActive(onObj.get(), active);
  SetActive(offObj.get(), !active);
}

Step BattleResultStarUI::SetStarOnOffChange(bool active, bool isPlayOpenAnim) {
  SetStarOnOffChange(active);
  if (isPlayOpenAnim) co_await PlayClipToEnd(anim.get(), "Star_On_S");
}

}  // namespace TAVRO::SceneQuest::UI
