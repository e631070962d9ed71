#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneBoxGacha::UI {

/// A draw button of the box gacha: how many rewards it draws and what that costs in points. It
/// is usable only while it is paid for and the box gacha is open.
class ButtonExecute : public UIBase {
 public:
  Action<int> OnExecute;

  void SetIcon(const Ref<Texture>& texture);
  void Init(int cost, int count, bool enable);
  void SetEventOpen(bool open);
  int Times() const { return times; }

 protected:
  void Awake() override;

 private:
  void ShowUsable(bool usable);

  OptionalRef<Button> buttonExecution;
  OptionalRef<Text> textTimeNum;
  OptionalRef<Text> textTime;
  OptionalRef<GameObject> goOn;
  OptionalRef<GameObject> goDisabledFilter;
  OptionalRef<Text> textCost;
  OptionalRef<RawImage> imageIcon;
  int times = 0;
  bool bEnable = false;
  FIELDS(ButtonExecute, buttonExecution, textTimeNum, textTime, goOn, goDisabledFilter, textCost,
         imageIcon)
};

}  // namespace TAVRO::SceneBoxGacha::UI
