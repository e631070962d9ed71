#pragma once

#include <string>
#include <vector>

#include "content/sound/se_id.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animator.h"

namespace TAVRO::Modal {

/// The button of every dialog. It plays its own effect before its action, and is one-shot unless
/// the caller says otherwise.
class Button : public UIBase {
 public:
  void Init(std::string text, Action<> action, bool bOneShot = true);
  /// Replaces every listener. A null action makes a press do nothing, not even a sound.
  void SetButtonListener(Action<> action, bool bOneShot = true);
  void SetButtonInteractable(bool flag) { UIBase::SetButtonInteractable(button, flag); }
  /// Enabled hides `disableObjects`; disabled shows them.
  void SetEnableWithDisableObjects(bool enable, const std::vector<Ref<GameObject>>& disableObjects);

  Ref<engine::Animator> Animator() const;
  Ref<Text> Text() const { return textButton; }
  Ref<engine::Button> EngineButton() const { return button; }

  Util::Sound::SeId seId = Util::Sound::SeId::Select;  // Invalid plays nothing.

 private:
  OptionalRef<engine::Button> button;
  OptionalRef<engine::Text> textButton;
  FIELDS(Button, button, textButton, seId)
};

/// The "don't show again" toggle of announcement popups.
class HideFilter : public UIBase {
 public:
  bool IsOn() const { return toggleHideFilter && toggleHideFilter->isOn(); }

 protected:
  void Awake() override;

 private:
  OptionalRef<engine::Text> textHideFilter;
  OptionalRef<Toggle> toggleHideFilter;
  FIELDS(HideFilter, textHideFilter, toggleHideFilter)
};

}  // namespace TAVRO::Modal
