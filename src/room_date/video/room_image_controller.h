#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace TAVRO::RoomDate {

class VideoScreenLayout;
class VideoScreenLayoutMulti;

/// The booths of a video call shown as tiles: every booth camera draws into one shared picture,
/// and each tile shows the part its camera covers. Moving a camera's viewport and its tile's
/// picture rectangle together lays the call out for one to eight participants.
class RoomImageController : public UIBase {
 public:
  /// A call has a tile for each of at most this many.
  static constexpr int kMaxParticipants = 8;
  static constexpr int kBooths = 4;

  struct RoomIImageData {
    int roomId = 0;
    std::string charaId;
    int lastVoice = 0;
  };

  void Init();
  void SetOtherTap(Action<> action);
  Step ImageAdd(std::string charaId, std::string bgId);
  Step ImageRemove(std::string charaId);
  void RoomDataChange(const std::string& charaId1, const std::string& charaId2);
  int GetRoomId(const std::string& charaId) const;
  std::string GetBehindRoomChara(const std::string& charaId) const;
  std::vector<std::string> GetRoomChangeCharaByVoice(const std::string& charaId) const;
  void BgChange(const std::string& charaId, const std::string& bgId);
  Step BgChange(std::string charaId, std::string bgId, float fadeTime);
  void ImageTalkSet(const std::string& charaId, bool isTalk, int id);
  void StampSet(const std::string& charaId, const std::string& stampName);
  Ref<Transform> GetDirectionRoot(int screenNum, bool isUi) const;
  Step ImageTap(int imageNo);
  int Participants() const { return static_cast<int>(charaIds.size()); }
  /// Gives every booth camera and tile a new shared picture, `ratio` times the screen's.
  void ChangeResolution(float ratio);
  const Ref<RenderTexture>& SharedPicture() const { return shared; }

  bool isModel = true;
  int bigImageNo = -1;

 protected:
  void OnDestroy() override;

 private:
  void TakeSharedPicture(float ratio);
  void ReleaseSharedPicture();
  /// Gives each booth's background and front planes a material of their own.
  void OwnBoothMaterials();
  Step CameraSizeSet();
  Step CameraBig(int cameraNo);
  /// Moves tile `index` towards `target` by `t`; the first four with their booth cameras, also
  /// while one is off, so that it draws its tile's part again once it is back on.
  void MoveTile(int index, Rect target, float t);
  /// The camera's picture rectangle and its tile, blended together towards `target`.
  void CameraRectMove(const Ref<Camera>& camera, const Ref<VideoScreenLayout>& tile, Rect target,
                      float t);
  /// A tile without a camera: its texture rectangle blended towards `target`.
  void ImageRectMove(const Ref<VideoScreenLayout>& tile, Rect target, float t);
  /// Moves a tile's object towards the place of `target` on the canvas.
  void MovePlace(const Ref<Transform>& at, Rect target, float t) const;
  /// The group tile in view, made from its template the first time, beside a big tile on the
  /// right when `odd`.
  Ref<VideoScreenLayoutMulti> ShowGroupTile(bool odd);
  /// Hides the callers the group tile stands for, each at its waiting place below the column.
  void ParkGrouped(bool odd);
  void StartLayout(Step step);
  const RoomIImageData* DataOf(const std::string& charaId) const;
  Ref<Texture> NamedBg(const std::string& bgId) const;
  Ref<Texture> IconOf(const std::string& charaId) const;

  /// The scene's main camera: the booth cameras draw on their own, never stacked on it.
  OptionalRef<Camera> cameraMain;
  std::vector<Ref<Camera>> cameraList;
  std::vector<Ref<MeshRenderer>> bgList;
  std::vector<Ref<MeshRenderer>> bgFrontList;
  std::vector<Ref<VideoScreenLayout>> imageList;
  Ref<Transform> imageCanvas;
  OptionalRef<Button> trigger;
  OptionalRef<VideoScreenLayoutMulti> videoScreenLayoutMultiPrefab;
  Ref<VideoScreenLayoutMulti> videoScreenLayoutMulti;
  std::vector<Ref<Transform>> directionRoot;
  std::vector<Ref<Transform>> directionUiRoot;

  Ref<RenderTexture> shared;
  /// The booths' own copies of their planes' materials, destroyed with the controller.
  std::vector<Ref<Material>> boothMaterials;
  Coroutine layout;
  std::vector<std::string> charaIds;
  std::vector<RoomIImageData> roomIImageDatas;
  FIELDS(RoomImageController, cameraMain, cameraList, bgList, bgFrontList, imageList, imageCanvas,
         trigger, videoScreenLayoutMultiPrefab, directionRoot, directionUiRoot, isModel)
};

}  // namespace TAVRO::RoomDate
