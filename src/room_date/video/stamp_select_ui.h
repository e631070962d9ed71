// The call's stamp panel, its entries, and the join and leave notices.
#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "room_date/select/select_manager.h"

namespace TAVRO::RoomDate {

class RoomDateVideoStampSelectBarUI;

/// The player's stamps: the free set between choices, or a choice's stamps. The panel has no camera
/// of its own: the screen's interface draws with one camera, and a touch is tested against the
/// panel and the button where they stand on the screen.
class RoomDateVideoStampSelectUI : public UIBase {
 public:
  void OpenFree(Action<std::string> selectStamp);
  void OpenForce();
  void AddForceStamp(Select::Data data, Action<Select::Data> selectStamp);
  void ForceSelectClose();
  Step Close();
  bool isFreeOpen = false;
  /// The button that opens the panel: a touch there is the button's, not one outside.
  Ref<Transform> btnRect;

 private:
  Step OtherTapCheck();
  Step CloseForced();
  void ClearEntries(const Ref<Transform>& root, const Ref<RoomDateVideoStampSelectBarUI>& templ);

  /// Counts the openings, so that a close still running when the panel opens again leaves it
  /// shown.
  int openings = 0;
  OptionalRef<Animation> anim;
  OptionalRef<GameObject> free;
  Ref<Transform> freeStampRoot;
  Ref<RoomDateVideoStampSelectBarUI> freeStampPrefab;
  OptionalRef<GameObject> force;
  Ref<Transform> forceStampRoot;
  Ref<RoomDateVideoStampSelectBarUI> forceStampPrefab;
  OptionalRef<Transform> rect;
  FIELDS(RoomDateVideoStampSelectUI, anim, free, freeStampRoot, freeStampPrefab, force,
         forceStampRoot, forceStampPrefab, rect)
};

/// One stamp to pick. Its picture is the built-in one of the stamp's name: our pictures carry no
/// name, so a list of them could not be searched by one.
class RoomDateVideoStampSelectBarUI : public UIBase {
 public:
  void FreeInit(int id, Action<std::string> selectStamp);
  void ForceInit(Select::Data data, Action<Select::Data> selectStamp);

 private:
  Ref<Button> btn;
  OptionalRef<RawImage> stampIcon;
  OptionalRef<GameObject> selectedObj;
  FIELDS(RoomDateVideoStampSelectBarUI, btn, stampIcon, selectedObj)
};

/// "{0} joined the meeting" and "{0} left the meeting", one after another.
class RoomDateVideoNoticeUI : public UIBase {
 public:
  Step InNotice(int charaId, std::string charaName);
  Step OutNotice(int charaId, std::string charaName);

 private:
  Step Notice(int charaId, std::string text);
  Step Run();

  OptionalRef<Animation> anim;
  OptionalRef<RawImage> charaIcon;
  OptionalRef<Text> text;
  /// The character icons, by character id - 1.
  std::vector<Ref<Texture>> iconCharaTex;
  bool wait = false;
  std::vector<int> waitIds;
  FIELDS(RoomDateVideoNoticeUI, anim, charaIcon, text, iconCharaTex)
};

}  // namespace TAVRO::RoomDate
