#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "debug/developer_scenes.h"

namespace engine {
class Camera;
}
namespace TAVRO::RoomDate {
class RoomDateCharacterController;
class RoomDateSerifUI;
class RoomDateUIController;
}  // namespace TAVRO::RoomDate

/// A developers' showcase of the four date characters: a fixed script of voices, motions and
/// faces while cameras join and leave a split screen, then back to the debug boot scene.
class VideoTest : public Component {
 public:
  /// One step of the script: a camera joining or leaving, or a character's line or face.
  struct VideoPlayList {
    int charaId = 0;
    bool isCamera = false;
    int cameraNo = 0;
    int cameraType = 0;
    std::string voiceName;
    std::string motionName;
    bool isLipSync = true;
    int facialNo = 0;
    std::string msg;
  };
  static constexpr int kAddCamera = 1;
  static constexpr int kRemoveCamera = 2;
  static constexpr int kMostCameras = 4;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kMotionFade = 0.5f;

  VideoTest();

  /// Where `count` active cameras go, in list order; none for no camera or more than four.
  static std::vector<Rect> TargetViewports(size_t count);
  /// Joins camera `cameraNo` to the split screen or takes it away, and moves the others until
  /// every one is in its place.
  Step CameraLayout(int cameraNo, int cameraType);
  const std::vector<VideoPlayList>& ZoomPlayList() const { return zoomPlayList; }
  const std::vector<Ref<Camera>>& Cameras() const { return cameraList; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Step Run();
  Step PlayCharacter(VideoPlayList step);
  Ref<TAVRO::RoomDate::RoomDateCharacterController> Chara(int charaId) const;
  Ref<Camera> CameraOf(int cameraNo) const;
  void ShowCaption(std::string msg);
  static Step OpenCaption(Ref<TAVRO::RoomDate::RoomDateSerifUI> serif, std::string msg);

  std::vector<Ref<GameObject>> charaModels;
  OptionalRef<TAVRO::RoomDate::RoomDateUIController> uiController;
  std::vector<Ref<Camera>> cameraList;
  FIELDS(VideoTest, charaModels, uiController, cameraList)

  std::vector<Ref<TAVRO::RoomDate::RoomDateCharacterController>> charaList;
  std::vector<VideoPlayList> zoomPlayList;
  /// The character whose voice step came last, 0 for none.
  int lastSpeaker = 0;
};
