/*
 * Plays a scripted scene in which camera steps rearrange a split screen and character steps
 * combine motion, caption and either speech or a facial expression. The script is a list built in
 * the constructor, and one coroutine awaits its entries in order, so a step's waiting time sets
 * the pace. Characters and cameras are looked up by number, and the last speaker is remembered
 * between steps so that its lips can be stopped. When the list ends, the scene fades out and loads
 * the boot scene.
 */
#include "debug/scenes/video_test.h"

#if TAVRO_DEVELOPER_SCENES

#include <algorithm>
#include <cmath>

#include "content/sound/sound_manager.h"
#include "core/fade/fade_manager.h"
#include "debug/boot/debug_boot_scene.h"
#include "engine/render/camera.h"
#include "engine/step/time.h"
#include "room_date/chara/character_controller.h"
#include "room_date/engine/coroutine_manager.h"
#include "room_date/room/serif_ui.h"
#include "room_date/room/ui_controller.h"

namespace {

using TAVRO::RoomDate::RoomDateCharacterController;
using Entry = VideoTest::VideoPlayList;

Entry CameraStep(int cameraNo, int cameraType) {
  return {.isCamera = true, .cameraNo = cameraNo, .cameraType = cameraType};
}
Entry VoiceStep(int charaId, std::string voice, std::string motion, std::string msg) {
  return {.charaId = charaId,
          .voiceName = std::move(voice),
          .motionName = std::move(motion),
          .msg = std::move(msg)};
}
// Names no voice and turns lip sync off, which sends PlayCharacter down its facial expression
// branch.
Entry FaceStep(int charaId, int facialNo, std::string motion, std::string msg) {
  return {.charaId = charaId,
          .motionName = std::move(motion),
          .isLipSync = false,
          .facialNo = facialNo,
          .msg = std::move(msg)};
}

// Exact comparison works here because std::lerp returns its end value exactly at a factor of 1;
// CameraLayout's loop relies on that to end.
bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

Rect LerpRect(const Rect& from, const Rect& to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t),
          std::lerp(from.width, to.width, t), std::lerp(from.height, to.height, t)};
}

}  // namespace

COMPONENT(VideoTest)

VideoTest::VideoTest()
    : zoomPlayList{CameraStep(1, kAddCamera),
                   VoiceStep(1, "VO002_home001_01", "cmd_od_com_MO_56", "Welcome home."),
                   CameraStep(2, kAddCamera),
                   VoiceStep(2, "VO002_home001_02", "cmd_od_com_MO_52", "You're late again."),
                   CameraStep(3, kAddCamera),
                   VoiceStep(3, "VO002_home001_03", "cmd_od_com_MO_58", "Tea is ready."),
                   CameraStep(4, kAddCamera),
                   VoiceStep(4, "VO002_home001_04", "cmd_od_com_MO_55", "Sit with us a while."),
                   FaceStep(1, 2, "cmd_od_com_MO_51", "A smile."),
                   FaceStep(2, 3, "cmd_od_com_MO_52", "A grin."),
                   FaceStep(3, 4, "cmd_od_com_MO_53", "A sigh."),
                   FaceStep(4, 5, "cmd_od_com_MO_54", "A frown."),
                   FaceStep(1, 6, "cmd_od_com_MO_55", "A start."),
                   FaceStep(2, 7, "cmd_od_com_MO_56", "A wince."),
                   CameraStep(2, kRemoveCamera),
                   FaceStep(3, 8, "cmd_od_com_MO_57", "A blush."),
                   CameraStep(3, kRemoveCamera),
                   FaceStep(4, 9, "cmd_od_com_MO_58", "A wink."),
                   CameraStep(4, kRemoveCamera),
                   FaceStep(1, 1, "cmd_od_edm_MMN_08", "Good night."),
                   CameraStep(1, kRemoveCamera)} {}

// Viewports are fractions of the screen measured from the bottom left, so two cameras get the left
// and right halves, and three leave the bottom right quarter free. CameraLayout indexes the result
// by active camera, so a supported count must yield exactly that many rectangles.
std::vector<Rect> VideoTest::TargetViewports(size_t count) {
  const Rect topLeft{0, 0.5f, 0.5f, 0.5f}, topRight{0.5f, 0.5f, 0.5f, 0.5f},
      bottomLeft{0, 0, 0.5f, 0.5f}, bottomRight{0.5f, 0, 0.5f, 0.5f};
  switch (count) {
    case 1:
      return {{0, 0, 1, 1}};
    case 2:
      return {{0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}};
    case 3:
      return {topLeft, topRight, bottomLeft};
    case 4:
      return {topLeft, topRight, bottomLeft, bottomRight};
    default:
      return {};
  }
}

// The models come with the scene; each becomes a date character numbered by its place.
void VideoTest::Awake() {
  for (size_t i = 0; i < charaModels.size(); ++i) {
    const Ref<GameObject>& model = charaModels[i];
    if (!model) continue;
    Ref<RoomDateCharacterController> chara = model->GetComponent<RoomDateCharacterController>();
    // A controller already on the model is reused; one is added only where there is none.
    if (!chara) chara = model->AddComponent<RoomDateCharacterController>();
    auto data = MakeShared<TAVRO::RoomDate::Data::Character::Data>();
    data->charaNo = static_cast<int>(i) + 1;
    data->id = std::to_string(data->charaNo);
    chara->Init(data);
    charaList.push_back(chara);
  }
}

void VideoTest::Start() { StartCoroutine(Run()); }

// Numbers count from 1, so 1 reads slot 0. Zero, negative numbers and numbers past the end give
// none.
Ref<RoomDateCharacterController> VideoTest::Chara(int charaId) const {
  return charaId >= 1 && charaId <= static_cast<int>(charaList.size())
             ? charaList[static_cast<size_t>(charaId - 1)]
             : nullptr;
}

Ref<Camera> VideoTest::CameraOf(int cameraNo) const {
  return cameraNo >= 1 && cameraNo <= static_cast<int>(cameraList.size())
             ? cameraList[static_cast<size_t>(cameraNo - 1)]
             : nullptr;
}

Step VideoTest::Run() {
  // A fade of zero length comes first, so that the preparation below happens behind it.
  FadeManager::FadeOut(0);
  if (uiController) uiController->SetZoom();
  for (size_t i = 0; i < charaList.size(); ++i) {
    const Ref<RoomDateCharacterController> chara = charaList[i];
    // The look target is set only after the character has initialised. A character that is gone
    // also ends the wait, so it cannot hold up the scene.
    co_await Until([chara] { return !chara || chara->IsInitialized(); });
    // Each looks into the camera that frames it.
    if (const Ref<Camera> camera = CameraOf(static_cast<int>(i) + 1); chara && camera)
      chara->LookAtSetTarget(camera->transform());
  }
  // All cameras start switched off, which leaves the script's camera steps to bring them in one by
  // one.
  for (const Ref<Camera>& camera : cameraList) {
    if (camera) camera->gameObject()->SetActive(false);
  }
  // The fade is not awaited, so the first steps of the script run while it is still going.
  FadeManager::FadeIn(kFadeSeconds);
  for (const Ref<RoomDateCharacterController>& chara : charaList) {
    if (chara) chara->ResetBoneCloth();
  }
  for (const VideoPlayList& step : zoomPlayList) {
    if (step.isCamera) {
      co_await CameraLayout(step.cameraNo, step.cameraType);
    } else {
      co_await PlayCharacter(step);
    }
  }
  ShowCaption("");
  // The scene is loaded from the fade's callback rather than directly after this call, which does
  // not wait.
  FadeManager::FadeOut(
      kFadeSeconds,
      {kNoOwner, [] { Scenes::Load(DebugBootScene::kSceneName, LoadSceneMode::Single); }});
}

// The step is taken by value, so the coroutine owns its copy across the waits.
Step VideoTest::PlayCharacter(VideoPlayList step) {
  const Ref<RoomDateCharacterController> chara = Chara(step.charaId);
  // Stops the lips of the previous speaker when another character takes over. After a voice step
  // for 1, a voice step for 2 stops 1 and remembers 2; a later face step for 1 stops the current
  // speaker and stores 0, meaning nobody.
  if (lastSpeaker != 0 && lastSpeaker != step.charaId) {
    if (const auto speaker = Chara(lastSpeaker)) speaker->LipSyncStop();
  }
  lastSpeaker = step.isLipSync ? step.charaId : 0;
  // Comes after the speaker's bookkeeping, so the previous speaker's lips stop even if this step's
  // character is missing.
  if (!chara) co_return;
  if (step.isLipSync) {
    chara->LipSyncStart();
    chara->FacialReset();
  } else {
    Sound::Manager::StopVoice();
    chara->LipSyncStop();
    chara->FacialChange(step.facialNo);
  }
  if (!step.voiceName.empty()) chara->PlayVoice(step.voiceName);
  chara->PlayMotion(step.motionName, kMotionFade);
  ShowCaption(step.msg);
  // Lasts until both motion and voice are over, so the longer one decides when the script goes on.
  co_await While([chara] { return chara && (chara->IsPlayMotion() || chara->IsVoice()); });
}

// The caption window opens and closes on its own; the script does not wait for it.
void VideoTest::ShowCaption(std::string msg) {
  const auto serif = uiController ? uiController->SerifUI() : nullptr;
  if (!serif) return;
  if (msg.empty()) {
    TAVRO::RoomDate::RoomDateCoroutineManager::Run(serif->SetActive(false));
    return;
  }
  TAVRO::RoomDate::RoomDateCoroutineManager::Run(OpenCaption(serif, std::move(msg)));
}

Step VideoTest::OpenCaption(Ref<TAVRO::RoomDate::RoomDateSerifUI> serif, std::string msg) {
  co_await serif->SetActive(true);
  // Drawing starts only after the window has opened, and the window is tested again because it may
  // have gone meanwhile.
  if (serif) serif->DrawMessage(std::move(msg));
}

Step VideoTest::CameraLayout(int cameraNo, int cameraType) {
  const Ref<Camera> changed = CameraOf(cameraNo);
  if (changed) {
    changed->gameObject()->SetActive(cameraType == kAddCamera);
    // An added camera starts as a point in the middle of the screen and grows from there to its
    // place.
    if (cameraType == kAddCamera) changed->rect = {0.5f, 0.5f, 0, 0};
  }
  std::vector<Ref<Camera>> active;
  // Collected in list order, not in the order of switching on, so places can shift. With cameras 1
  // to 4 on, removing 2 moves 3 from bottom left to top right and 4 from bottom right to bottom
  // left.
  for (const Ref<Camera>& camera : cameraList) {
    if (camera && camera->gameObject()->activeSelf()) active.push_back(camera);
  }
  if (active.empty() || active.size() > kMostCameras) co_return;
  // A first camera has nothing to share the screen with, so it fills it at once, without the
  // animation.
  if (cameraType == kAddCamera && active.size() == 1 && changed) {
    changed->rect = {0, 0, 1, 1};
    co_return;
  }
  const std::vector<Rect> targets = TargetViewports(active.size());
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    // The factor reaches 1 after a second and is held there, which puts each rectangle exactly on
    // its target.
    const float factor = std::min(t, 1.0f);
    bool placed = true;
    for (size_t i = 0; i < active.size(); ++i) {
      // A destroyed camera is skipped rather than removed, so the others keep their matching
      // targets.
      if (!active[i]) continue;
      if (!SameRect(active[i]->rect, targets[i]))
        active[i]->rect = LerpRect(active[i]->rect, targets[i], factor);
      placed = placed && SameRect(active[i]->rect, targets[i]);
    }
    if (placed) co_return;
    co_await NextFrame();
  }
}

#endif  // TAVRO_DEVELOPER_SCENES
