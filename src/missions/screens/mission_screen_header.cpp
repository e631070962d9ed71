/*
 * Supplies the event screens with their close test, period texts, pictures, opening log and a
 * watcher for the moment of closing. The functions keep no state and work from the list, master
 * row, images or screen handed in. Picture loads finish in callbacks, so an image can change after
 * the call has returned. The close test compares with GameTimer, and the period texts repeat that
 * comparison so that both switch at the same moment.
 */
#include "missions/screens/mission_screen_header.h"

#include "content/images/general_image_manager.h"
#include "core/time/game_timer.h"
#include "engine/base/format.h"
#include "missions/mission_texts.h"
#include "missions/screens/mission_screen_ui_base.h"
#include "platform/analytics/event_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {
namespace {

constexpr int kPattern = 1;
constexpr int kOnePicture = 2;

// Reads the screen's list again on each frame, so after a reload the new close time is what
// counts. The loop ends without calling lock once the screen reference tests empty.
Step CloseCheck(Ref<MissionScreenUIBase> screen, Action<> lock) {
  while (screen) {
    if (IsMissionClosed(screen->missionDataList().get())) {
      lock();
      co_await NextFrame();
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace

// A missing list or an empty close time counts as open; a close time equal to now counts as
// closed.
bool IsMissionClosed(const MissionDataController::MissionDataList* data) {
  const auto& list = data ? data->missionList : nullptr;
  return list && !list->close.empty() && list->Close() <= App::GameTimer::Now();
}

void DrawMissionPeriods(const Network::Response::Mission::List& list, const Ref<Text>& periodText,
                        const Ref<Text>& getPeriodText) {
  // For a close at 12:00, the play period shows at 11:59 and gives way to the claim period, if
  // there is one, at 12:00. With no close time both texts are hidden, whatever reward_close holds.
  const bool ended = !list.close.empty() && list.Close() <= App::GameTimer::Now();
  UIBase::SetActive(periodText, !list.close.empty() && !ended);
  if (!list.close.empty())
    UIBase::SetText(periodText, PeriodText("MISSION_PANEL_PERIOD", list.Close()));
  UIBase::SetActive(getPeriodText, ended && !list.reward_close.empty());
  if (!list.reward_close.empty())
    UIBase::SetText(getPeriodText, PeriodText("MISSION_GET_PERIOD", list.RewardClose()));
}

void LoadMissionPicture(const Ref<RawImage>& image, const std::string& path) {
  GeneralImageManager::Load(path,
                            {image,
                             [image](Ref<Texture> texture) {
                               if (!texture) return;
                               UIBase::SetTexture(image, texture);
                               UIBase::SetActive(image, true);
                             }},
                            GeneralImageManager::LoadType::LoadOrDownload, "", true);
}

void DrawMissionBackground(const MissionDataController::MasterMissionRow& master,
                           const Ref<RawImage>& patternImage, const Ref<RawImage>& pictureImage,
                           BackgroundShown shown) {
  const bool pattern = patternImage && master.background_type == kPattern;
  const bool picture = !pattern && pictureImage && master.background_type == kOnePicture;
  // A type whose image is not set on the screen counts as neither kind: type 1 without
  // patternImage returns here rather than falling back to the picture.
  if (!pattern && !picture) return;
  const bool early = shown == BackgroundShown::WhileLoading;
  // With OnArrival both images are hidden here, so the former background doesn't stay up during
  // the load.
  UIBase::SetActive(patternImage, early && pattern);
  UIBase::SetActive(pictureImage, early && picture);
  const Ref<RawImage> image = pattern ? patternImage : pictureImage;
  const std::string path =
      Format(pattern ? MissionScreenUIBase::imageBgPatternPath : MissionScreenUIBase::imageBgPath,
             master.mission_code);
  GeneralImageManager::Load(path,
                            {image,
                             [patternImage, pictureImage, image, pattern](Ref<Texture> texture) {
                               if (!texture) {
                                 UIBase::SetActive(patternImage, false);
                                 UIBase::SetActive(pictureImage, false);
                                 return;
                               }
                               // Without wrapping, the pattern couldn't tile across an area larger
                               // than its texture.
                               if (pattern) texture->repeat = true;
                               UIBase::SetTexture(image, texture);
                               UIBase::SetActive(image, true);
                             }},
                            GeneralImageManager::LoadType::LoadOrDownload, "", true);
}

void LogMissionOpened(const MissionDataController::MasterMissionRow& master) {
  using Analytics = Util::Ad::Event::Manager;
  if (master.event_mission_type == kPaidBought)
    Analytics::Event_OpenDiamondCharge(master.mission_id);
  if (master.event_mission_type == kPaidSpent) Analytics::Event_OpenDiamondUse(master.mission_id);
}

Coroutine StartCloseCheck(Ref<MissionScreenUIBase> screen, Action<> lock) {
  return Modal::ModalManager::StartCoroutineByInstance(
      CloseCheck(std::move(screen), std::move(lock)));
}

}  // namespace TAVRO::SceneMission
