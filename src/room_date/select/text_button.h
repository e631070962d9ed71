#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "room_date/select/select_manager.h"

namespace TAVRO::RoomDate::Select::Text {

/// One text choice: its label, the mark of a choice taken in an earlier play, and a toggle that
/// picks it once per arming.
class RoomDateSelectTextButton : public UIBase {
 public:
  void Init(Data shown);
  void ArmToggle();
  void DisarmToggle();
  void BtnColor(bool isSelect);
  /// Waits until the toggle's press has played out, then runs `act`.
  Step BtnWait(Action<> act);
  /// Plays "Bar_In" or "Bar_Out" and answers whether one plays.
  bool PlayBar(bool bIn);
  bool IsBarPlaying() const;

  const Data& GetData() const { return data; }
  Color TextColor() const;
  void SetTextColor(Color color);

  Action<Ref<RoomDateSelectTextButton>> OnClick;

 private:
  void OnClickToggle(bool on);

  Data data;
  OptionalRef<Animation> anim;
  Ref<Toggle> toggle;
  Ref<engine::Text> textSelect;
  OptionalRef<GameObject> selectedObj;
  OptionalRef<Image> baseImage;
  OptionalRef<Image> baseOnImage;
  OptionalRef<Graphic> selectedMark;
  OptionalRef<Animator> toggleAnimator;
  /// The price, on the button of a paid choice.
  OptionalRef<engine::Text> textCost;
  Color baseColor = Color::White();
  /// The label and mark of the choice picked.
  Color selectColor{0.89411765f, 0.78431374f, 0.6117647f, 1};
  FIELDS(RoomDateSelectTextButton, anim, toggle, textSelect, selectedObj, baseImage, baseOnImage,
         selectedMark, toggleAnimator, textCost, selectColor)
};

}  // namespace TAVRO::RoomDate::Select::Text
