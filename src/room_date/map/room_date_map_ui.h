#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "room_date/data/room_date_records.h"

namespace TAVRO::RoomDate::MemoryBox {
class RoomDateMemoryBoxUI;
}

namespace TAVRO::RoomDate::Map {

class RoomDateMapPointPinUI;
class RoomDateMapFootUI;

/// The map's screen: the floors with their pin points and badges, the buttons, and the pins and
/// foot marks it makes on request.
class RoomDateMapUI : public UIBase {
 public:
  using FootMark = Network::Response::MasterRoomDateFootMark::List;

  void Init(Action<> goHome, Action<> returnAction);
  std::vector<int> SetPin(const Records::MasterRoom& masterRoom,
                          const Records::MasterLocation& masterLocation, bool isRead,
                          Action<> btnAct);
  void SetFot(const FootMark& masterFoot, int character_id, bool isRandAnim);
  void StartAnim() { PlayMap("Map_UI_Start"); }
  void InAnim() { PlayMap("Map_UI_In"); }
  void OutAnim() { PlayMap("Map_UI_Out"); }
  bool IsAnim() const { return mapAnim && mapAnim->isPlaying(); }
  void OpenMemory(bool isBack);

 private:
  void PlayMap(std::string_view clip);
  void OpenMemoryFromButton();
  int FloorPosition(int floorNo) const;

  OptionalRef<Animation> mapAnim;
  std::vector<Ref<Transform>> pinPosRoot;
  std::vector<Ref<Transform>> pinPos;
  std::vector<Ref<Transform>> footPos;
  std::vector<Ref<GameObject>> noticeBadge;
  OptionalRef<Button> backBtn;
  OptionalRef<Button> homeBtn;
  OptionalRef<Button> memoryBoxBtn;
  OptionalRef<MemoryBox::RoomDateMemoryBoxUI> memoryBox;
  Ref<RoomDateMapPointPinUI> pinPrefab;
  std::vector<Ref<RoomDateMapFootUI>> footPrefab;
  std::vector<int> indexList{1, 2};
  FIELDS(RoomDateMapUI, mapAnim, pinPosRoot, pinPos, footPos, noticeBadge, backBtn, homeBtn,
         memoryBoxBtn, memoryBox, pinPrefab, footPrefab)
};

/// One pin: a room with one to three icons, or a call with one; a peep mark and an unread badge.
class RoomDateMapPointPinUI : public UIBase {
 public:
  std::vector<int> Init(const Records::MasterRoom& masterRoom, bool isRead, Action<> btnAct);

 private:
  /// An id past the pictures keeps the icon's own.
  void ShowIcon(const Ref<RawImage>& icon, int charaId) const;

  Ref<Button> mapBtn;
  OptionalRef<GameObject> noticeBadge;
  OptionalRef<GameObject> markNozoki;
  OptionalRef<GameObject> room;
  OptionalRef<GameObject> room01;
  OptionalRef<GameObject> room02;
  OptionalRef<GameObject> room03;
  std::vector<Ref<RawImage>> room01IconChara;
  std::vector<Ref<RawImage>> room02IconChara;
  std::vector<Ref<RawImage>> room03IconChara;
  OptionalRef<GameObject> video;
  OptionalRef<GameObject> video01;
  OptionalRef<GameObject> video02;
  OptionalRef<RawImage> video01IconChara;
  OptionalRef<RawImage> video02IconChara;
  /// The character icons, by character id - 1.
  std::vector<Ref<Texture>> iconCharaTex;
  FIELDS(RoomDateMapPointPinUI, mapBtn, noticeBadge, markNozoki, room, room01, room02, room03,
         room01IconChara, room02IconChara, room03IconChara, video, video01, video02,
         video01IconChara, video02IconChara, iconCharaTex)
};

/// A character's foot marks walking about a floor, with the name plate of who walks.
class RoomDateMapFootUI : public UIBase {
 public:
  /// Shows the walker's name plate; -1 keeps the mark without a name, and so does an id past the
  /// plates, which would otherwise read outside the list.
  void Init(int character_id);
  /// Starts the clips at random points, so that two marks of a floor do not move in step.
  void RandAnim();

 private:
  OptionalRef<RawImage> charaName;
  /// The tag that holds the plate, shown only with one.
  OptionalRef<GameObject> nameTag;
  OptionalRef<Animation> anim;
  /// The name plates, by character id - 1.
  std::vector<Ref<Texture>> charaNameTex;
  /// The same plates in Japanese script (DatePictures::NamePlates).
  std::vector<Ref<Texture>> charaNameTexJa;
  FIELDS(RoomDateMapFootUI, charaName, nameTag, anim, charaNameTex, charaNameTexJa)
};

}  // namespace TAVRO::RoomDate::Map
