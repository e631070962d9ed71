// How the rest of the game opens the part-time jobs app.
#pragma once

namespace TAVRO::SceneJOBS {

/// The next opening of the app comes from a job mission: its back button leads to the missions.
void MarkOpenedFromMission();

}  // namespace TAVRO::SceneJOBS
