// A tab and a bar of the memory box.
#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/render/texture.h"
#include "room_date/data/room_date_records.h"

namespace TAVRO::RoomDate::MemoryBox {

/// The room a date plays in: a present date that names none plays in the present room.
int LocationIdOf(const Records::MasterRoom& room);

/// A character's tab, or the all-characters one (id 0), with a badge for an unwatched date.
class RoomDateMemoryBoxToggleUI : public UIBase {
 public:
  void Init(int charaId, bool isNotice, Action<int> select);
  int CharaId() const { return charaId; }

 private:
  /// Lights the tab as it turns on and darkens it as it turns off.
  void ShowOn(bool on, bool bImmediate);

  Ref<Toggle> toggle;
  OptionalRef<Text> label;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  OptionalRef<GameObject> noticeBadge;
  int charaId = 0;
  FIELDS(RoomDateMemoryBoxToggleUI, toggle, label, anim, noticeBadge)
};

/// One date: its title, its characters, its marks, and a lock until it is obtained.
class RoomDateMemoryBoxBarUI : public UIBase {
 public:
  void Init(const Records::MasterRoom& roomDate, bool isLock, Action<> SceneChange, bool isNotice);

 private:
  OptionalRef<Text> title;
  OptionalRef<RawImage> bgIcon;
  std::vector<Ref<RawImage>> charaIcons;
  OptionalRef<RawImage> groupIcon;
  OptionalRef<GameObject> markGroupVideo;
  OptionalRef<GameObject> markVideo;
  OptionalRef<GameObject> markAccident;
  OptionalRef<GameObject> markItem;
  OptionalRef<GameObject> lockObj;
  OptionalRef<GameObject> noticeBadge;
  OptionalRef<GameObject> markNozoki;
  Ref<Button> btn;
  /// The character icons, by character id - 1.
  std::vector<Ref<Texture>> iconCharaTex;
  FIELDS(RoomDateMemoryBoxBarUI, title, bgIcon, charaIcons, groupIcon, markGroupVideo, markVideo,
         markAccident, markItem, lockObj, noticeBadge, markNozoki, btn, iconCharaTex)
};

}  // namespace TAVRO::RoomDate::MemoryBox
