#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "net/records/box_gacha.h"

namespace TAVRO::SceneBoxGacha::UI {

/// One box in the box picker: its number (or "last"), and the marks of the box being drawn, of a
/// box that is done with and of the last box of a looping box gacha.
class BoxSelectButton : public UIBase {
 public:
  using Box = Network::Response::BoxGacha::List::Box;
  using MasterBox = Network::Response::MasterBoxGacha::List::Box;

  Action<int> OnSelect;

  void Init(Shared<Box> box, const Shared<MasterBox>& master, int index, bool bNow, bool bLoop,
            bool bEnd, bool bLastBox);
  /// The box's id; 0 without a box.
  int BoxId() const { return box ? box->box_id : 0; }
  void SetNow(bool now) { SetActive(goMarkNow, now); }

 protected:
  void Awake() override;

 private:
  OptionalRef<Button> button;
  OptionalRef<GameObject> goMarkNow;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textBoxNum;
  OptionalRef<GameObject> goMarkLoop;
  OptionalRef<GameObject> goMarkEnd;
  Shared<Box> box;
  FIELDS(BoxSelectButton, button, goMarkNow, textTitle, textBoxNum, goMarkLoop, goMarkEnd)
};

/// The drop-down of a box gacha's boxes. Choosing one tells `OnSelect` and folds the list away;
/// a tap beside the open list folds it too.
class BoxSelect : public UIBase {
 public:
  using BoxList = Network::Response::BoxGacha::List;

  Action<int> OnSelect;

  /// The boxes of `data`, with `boxId` chosen (below 1: the current box).
  void Init(Shared<BoxList> data, int boxId);
  void Select(int boxId);
  bool IsOpen() const;

 protected:
  void Awake() override;

 private:
  void OnToggle(bool on);
  void Clear();

  OptionalRef<Toggle> toggleSelect;
  OptionalRef<Text> textBoxSelectTitle;
  OptionalRef<Text> textBoxSelectNum;
  OptionalRef<GameObject> goMarkLoop;
  Ref<GameObject> buttonPrefab;
  OptionalRef<EventTrigger> eventTriggerClose;
  OptionalRef<Transform> goWindowRoot;
  OptionalRef<GameObject> goArrowTop;
  OptionalRef<GameObject> goArrowBottom;
  Shared<BoxList> data;
  std::vector<Ref<BoxSelectButton>> items;
  Vec3 posSelectWindow;
  FIELDS(BoxSelect, toggleSelect, textBoxSelectTitle, textBoxSelectNum, goMarkLoop, buttonPrefab,
         eventTriggerClose, goWindowRoot, goArrowTop, goArrowBottom)
};

}  // namespace TAVRO::SceneBoxGacha::UI
