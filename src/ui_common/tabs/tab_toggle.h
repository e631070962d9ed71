#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Common::Tab {

/// Plays a tab's in clip when it is on and its out clip when it is off, which lights the chosen
/// tab's label; nothing without clips.
void PlayTabClip(const Ref<OrbisUtil::Animation::AnimationInOut>& clips, bool on, bool bImmediate);

/// One tab: a toggle that plays its in clip when it turns on and its out clip when it turns off,
/// with a selection sound that can be muted once.
class TabToggle : public UIBase {
 public:
  Ref<engine::Toggle> Toggle() const { return toggle; }
  bool IsOn() const { return toggle && toggle->isOn(); }
  /// Runs the change handling when the state changes.
  void SetIsOn(bool on) {
    if (toggle) toggle->SetIsOn(on);
  }
  virtual void SetIsInteractable(bool flag) { SetButtonInteractable(toggle, flag); }
  bool IsMuteSe = false;
  /// State and clip, without the change handling.
  void SetOn(bool flag, bool bImmediate = false);
  void ToggleChanged(bool value);
  void SetTabText(std::string text) { SetText(textTabName, std::move(text)); }

  Action<bool> OnToggleChange;

 protected:
  void Awake() override;

  OptionalRef<engine::Toggle> toggle;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Graphic> imageIcon;  // A picture or an icon of the icon font.

  OptionalRef<Text> textTabName;

 private:
  FIELDS(TabToggle, toggle, anmInOut, imageIcon, textTabName, OnToggleChange)
};

/// A row of tabs with an underline that slides to the one selected.
class TabViewController : public UIBase {
 public:
  int TabCount() const { return static_cast<int>(toggles.size()); }
  const std::vector<OptionalRef<TabToggle>>& Toggles() const { return toggles; }
  const std::vector<OptionalRef<Transform>>& TransLines() const { return transLines; }
  void SetTabText(int index, std::string str);
  /// Turns the tab on, running its change handling when it was off.
  void SetSelect(int index, bool bMuteSe = false);
  void SetOn(int index, bool flag, bool bImmediate = false);
  /// Reports the index, also when it did not change; the underline moves only on a change.
  void Select(int index, bool flag);

  Action<int> OnSelect;

 protected:
  void Awake() override;

 private:
  Ref<TabToggle> TabAt(int index) const;

  std::vector<OptionalRef<TabToggle>> toggles;
  OptionalRef<Image> imageTabLine;
  std::vector<OptionalRef<Transform>> transLines;
  int selectOld = 0;
  FIELDS(TabViewController, toggles, imageTabLine, transLines, OnSelect)
};

}  // namespace TAVRO::Common::Tab
