#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/records/shop.h"
#include "room_date/data/room_date_records.h"

namespace TAVRO::RoomDate::Modal {

class RoomDateItemInfoBar;

/// A present item's dialog: what it is, how many the player holds, until when the shop sells it,
/// and a bar per character it can be given to.
class RoomDateItemInfoModal : public UIBase {
 public:
  using Lineup = Network::Response::Shop::List::Lineup;

  void Init(Shared<Records::MasterItem> roomItem, Action<int, int> select);
  Step Close();
  /// The shop lineup selling the item that closes last; `isMaster` tells whether any master
  /// lineup rewards it at all.
  static Shared<Lineup> SearchLineup(const Records::MasterItem& roomItem, bool& isMaster);
  /// Whether every date of a character's entry for the item is cleared; no entry counts as used up.
  static bool IsPresentEnd(const Shared<Records::MasterItem::Character>& charaRoomItem);
  /// Shows the arrows on the side where bars are scrolled out of view.
  void ScrollCheck();

 private:
  void StartClose();
  void ShowPeriod(const Records::MasterItem& roomItem);
  void OutOfPeriod();

  OptionalRef<Animation> anim;
  OptionalRef<Text> textItemName;
  OptionalRef<Text> textItemInfo;
  OptionalRef<Text> textItemHave;
  OptionalRef<GameObject> limitObj;
  OptionalRef<Text> limit01Text;
  OptionalRef<Text> limit02Text;
  OptionalRef<GameObject> clockLimitObj;
  OptionalRef<Button> backBtn;
  OptionalRef<Button> blackFilter;
  OptionalRef<ScrollRect> scroll;
  OptionalRef<GameObject> scrollArrow_L;
  OptionalRef<GameObject> scrollArrow_R;
  Ref<Transform> barRoot;
  Ref<RoomDateItemInfoBar> barPrefab;
  std::vector<Ref<RoomDateItemInfoBar>> barList;
  bool closing = false;
  FIELDS(RoomDateItemInfoModal, anim, textItemName, textItemInfo, textItemHave, limitObj,
         limit01Text, limit02Text, clockLimitObj, backBtn, blackFilter, scroll, scrollArrow_L,
         scrollArrow_R, barRoot, barPrefab)
};

/// One character the item can go to.
class RoomDateItemInfoBar : public UIBase {
 public:
  void Init(int itemId, int charaId, bool isSend, bool isHave, Action<int, int> select,
            Action<> close);

 private:
  OptionalRef<RawImage> charaIcon;
  OptionalRef<Text> text;
  OptionalRef<GameObject> disabled;
  OptionalRef<GameObject> markComp;
  Ref<Button> btn;
  /// The character icons, by character id - 1.
  std::vector<Ref<Texture>> iconCharaTex;
  FIELDS(RoomDateItemInfoBar, charaIcon, text, disabled, markComp, btn, iconCharaTex)
};

}  // namespace TAVRO::RoomDate::Modal
