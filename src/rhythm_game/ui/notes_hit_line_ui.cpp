#include "rhythm_game/ui/notes_hit_line_ui.h"

#include "rhythm_game/main/main.h"
#include "rhythm_game/ui/hit_point_mark_ui.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(NotesHitLineUI)

namespace {

/// Hurdles are judged in a tenth of the windows.
constexpr float kObstacleWindowScale = 0.1f;

void SetLineWidth(const Ref<Transform>& line, float width) {
  line->SetSize({width, line->rect().size().y});
}

}  // namespace

void NotesHitLineUI::Start() {
  SetHitZone();
  if (obstacleLine) {
    const bool shown = Main::ObstacleNotesCollisionType == 1;
    obstacleLine->gameObject()->SetActive(shown);
    // The first width is the Perfect window's.
    if (shown) SetLineWidth(obstacleLine, JudgementZoneWidths().front() * kObstacleWindowScale);
  }
  SetEnableLines(false);
}

// Only the bands' widths: they span the lanes.
void NotesHitLineUI::SetHitZone() { SizeZonesFromLast(debugLines, SetLineWidth); }

void NotesHitLineUI::SetEnableLines(bool enable) { rootLineDebug->SetActive(enable); }

}  // namespace TAVRO::RhythmGame::UI
