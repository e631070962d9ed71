#include "rhythm_game/ui/hit_point_mark_ui.h"

#include "engine/anim/animation.h"
#include "rhythm_game/notes/notes_manager.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(HitPointMarkUI)

void HitPointMarkUI::SetEnableAnimation(bool enable) {
  if (!animationMain) return;
  for (const Ref<AnimationState>& state : animationMain->states()) state->speed = enable ? 1 : 0;
}

// From the last zone backwards, one zone per window but Miss, smallest window first.
void HitPointMarkUI::SetHitZone() {
  int zone = static_cast<int>(debugHitZoneList.size()) - 1;
  for (const auto& [timing, milliseconds] : NotesManager::TimingRanges()) {
    if (timing == TimingType::Miss || zone < 0) continue;
    const float side = milliseconds * 2 * 0.001f * NotesManager::MoveDistancePerSeconds();
    debugHitZoneList[zone--]->SetSize({side, side});
  }
}

void HitPointMarkUI::SetEnableDebug(bool enable) {
  if (rootDebug) rootDebug->SetActive(enable);
}

}  // namespace TAVRO::RhythmGame::UI
