#pragma once

#include <map>
#include <string>

#include "core/behaviour/behaviour_base.h"
#include "core/ui/button_extention.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

/// The base of every screen and widget. Each helper does nothing for a missing or destroyed widget.
class UIBase : public BehaviourBase {
 public:
  // These replace all listeners of one event. A one-shot listener unbinds the event before it
  // runs, which is how dialogs stop double taps.
  static void SetButtonListener(const Ref<Button>& button, Action<> action, bool bOneShot = false);
  static void SetButtonOnPressInitListener(const Ref<ButtonExtention>& button, Action<> action,
                                           bool bOneShot = false);
  static void SetButtonOnLongPressListener(const Ref<ButtonExtention>& button, Action<> action,
                                           bool bOneShot = false);
  static void SetButtonOnLongPressingListener(const Ref<ButtonExtention>& button, Action<> action,
                                              bool bOneShot = false);
  static void SetButtonPressEndedListener(const Ref<ButtonExtention>& button, Action<> action,
                                          bool bOneShot = false);
  static void SetButtonInteractable(const Ref<Selectable>& selectable, bool flag);

  static void SetColor(const Ref<Graphic>& graphic, Color col);
  static void SetRaycastTarget(const Ref<Graphic>& graphic, bool flag);
  static void SetText(const Ref<Text>& label, std::string text);
  /// A text that a player typed or that came from outside the game (a name, an introduction, a
  /// message): drawn letter for letter as it stands, never read as markup, so that tags in another
  /// player's name cannot restyle, enlarge or hide what the screen shows. The label stays plain;
  /// with `plain` false it reads markup again, for a label that also shows the game's own texts.
  static void SetPlainText(const Ref<Text>& label, std::string text, bool plain = true);
  static void SetTexture(const Ref<RawImage>& rawImage, const Ref<Texture>& texture);
  static void SetTexture(const Ref<Material>& material, const Ref<Texture>& texture);
  static void SetSprite(const Ref<Image>& image, const Ref<Sprite>& sprite);

  /// Replaces all of the toggle's listeners.
  static void SetToggleListener(const Ref<Toggle>& toggle, Action<bool> listener);
  static void AddToggleListener(const Ref<Toggle>& toggle, Action<bool> listener);
  static void RemoveToggleListener(const Ref<Toggle>& toggle, const Action<bool>& listener);
  static void SetToggleValue(const Ref<Toggle>& toggle, bool on);
  static void SetSliderValue(const Ref<Slider>& slider, float value);
  static void SetEventTriggerOnClick(const Ref<EventTrigger>& trigger, Action<> action);

  /// Makes every graphic at or below this object deaf to touches, whatever `flag` says.
  void SaveRaycastTargets(bool flag = false);
  /// Gives those graphics back the flags they had.
  void RevertRaycastTargets();

 private:
  std::map<Ref<Graphic>, bool> savedRaycastTargets;
  FIELDS(UIBase, savedRaycastTargets)
};
