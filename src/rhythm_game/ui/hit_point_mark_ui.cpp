/*
 * Turns the judgement windows into distances at the current note speed, sizes debug zones with
 * them, and runs or freezes the hit mark's animation.
 */
#include "rhythm_game/ui/hit_point_mark_ui.h"

#include "engine/anim/animation.h"
#include "rhythm_game/notes/notes_manager.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(HitPointMarkUI)

void HitPointMarkUI::SetEnableAnimation(bool enable) {
  // A speed of 0 holds the clips at their present pose, and they go on from there at 1.
  for (const Ref<AnimationState>& state : animationMain->states()) state->speed = enable ? 1 : 0;
}

std::vector<float> JudgementZoneWidths() {
  // A window of 50 ms at 10 units a second gives 50 * 2 * 0.001 * 10 = 1 unit.
  constexpr float kMillisecond = 0.001f;
  std::vector<float> widths;
  for (const auto& [timing, milliseconds] : NotesManager::TimingRanges()) {
    if (timing != TimingType::Miss)
      widths.push_back(milliseconds * 2 * kMillisecond * NotesManager::MoveDistancePerSeconds());
  }
  return widths;
}

void SizeZonesFromLast(const Array<Ref<Transform>>& zones,
                       void (*apply)(const Ref<Transform>&, float)) {
  int zone = static_cast<int>(zones.size()) - 1;
  for (const float width : JudgementZoneWidths()) {
    // With more widths than zones the remaining widths are dropped; with fewer, the first zones
    // keep their size.
    if (zone < 0) return;
    apply(zones[zone--], width);
  }
}

void HitPointMarkUI::SetHitZone() {
  SizeZonesFromLast(debugHitZoneList, [](const Ref<Transform>& zone, float side) {
    zone->SetSize({side, side});
  });
}

void HitPointMarkUI::SetEnableDebug(bool enable) {
  if (rootDebug) rootDebug->SetActive(enable);
}

}  // namespace TAVRO::RhythmGame::UI
