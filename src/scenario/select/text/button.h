#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "scenario/select/select_manager.h"

namespace TAVRO::Adv::Select::Text {

/// One answer on the story or call screen: its text, its price until paid, and whether the player
/// chose it before. A tap on its toggle picks it once; the controller arms it again after a
/// refusal.
class Button : public UIBase {
 public:
  void Init(Select::Data shown, Color colorSelected);
  void SetToggleListener();
  void RemoveToggleListener();
  /// Slides the button in or out; `action` runs when it has.
  void In(Action<> action);
  void Out(Action<> action);

  /// The choice shown.
  const Select::Data& Data() const { return data; }
  Color TextColor() const;
  void SetTextColor(Color color);

  Action<Ref<Button>> OnClick;

 private:
  void OnClickToggle(bool on);

  Select::Data data;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  Ref<Toggle> toggle;
  Ref<engine::Text> textSelect;
  OptionalRef<GameObject> goCost;
  OptionalRef<RawImage> imageMoney;
  OptionalRef<engine::Text> textMoney;
  OptionalRef<GameObject> goUnselect;
  OptionalRef<GameObject> goSelect;
  OptionalRef<GameObject> goMarkDone;
  FIELDS(Button, anmInOut, toggle, textSelect, goCost, imageMoney, textMoney, goUnselect, goSelect,
         goMarkDone)
};

}  // namespace TAVRO::Adv::Select::Text
