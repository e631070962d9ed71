// The header parts that the event screens share: the mission's periods, its server pictures and
// whether it has closed.
#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "missions/mission_data_controller.h"

namespace TAVRO::SceneMission {

class MissionScreenUIBase;

/// The mission has a close time and it has passed on the server's clock.
bool IsMissionClosed(const MissionDataController::MissionDataList* data);
/// The play period while the mission runs; once it has ended, the claim period when it has one.
void DrawMissionPeriods(const Network::Response::Mission::List& list, const Ref<Text>& periodText,
                        const Ref<Text>& getPeriodText);
/// Loads a server picture into `image` and shows it once it has arrived. An image whose picture
/// does not arrive stays as it was.
void LoadMissionPicture(const Ref<RawImage>& image, const std::string& path);
/// When a mission's background is shown: once its picture has arrived, or from the start of the
/// load (both images hidden should it fail).
enum class BackgroundShown { OnArrival, WhileLoading };
/// A tiled pattern (`background_type` 1) or a single picture (2); a mission of neither kind leaves
/// the backgrounds as they are.
void DrawMissionBackground(const MissionDataController::MasterMissionRow& master,
                           const Ref<RawImage>& patternImage, const Ref<RawImage>& pictureImage,
                           BackgroundShown shown = BackgroundShown::OnArrival);

/// Tells the analytics that the screen of a paid-currency mission was opened.
void LogMissionOpened(const MissionDataController::MasterMissionRow& master);
/// Runs `lock` once, the first frame on which the screen's mission has closed, and ends then; ends
/// with the screen. Started on the dialog service's host, so it outlives a change of screen.
Coroutine StartCloseCheck(Ref<MissionScreenUIBase> screen, Action<> lock);

}  // namespace TAVRO::SceneMission
