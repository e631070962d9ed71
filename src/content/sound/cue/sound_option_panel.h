#pragma once

#include <functional>

#include "core/behaviour/behaviour_base.h"
#include "core/ui/debug_slider_option_item.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/widgets/toggle.h"

ENUM(DebugButtonAnchorType, LeftTop, CenterTop, RightTop, LeftMiddle, CenterMiddle, RightMiddle,
     LeftBottom, CenterBottom, RightBottom, Custom)

/// The music, effect and voice volumes that the panel's sliders show, 0 to 1 each.
struct SoundVolumes {
  float bgm = 1;
  float se = 1;
  float voice = 1;
};

/// The developer's panel for the cue-sheet volumes. Holding its button opens and closes it. The
/// sound manager makes it and binds it to its volumes; the panel knows nothing of the manager.
class SoundOptionPanel : public BehaviourBase {
 public:
  /// Takes the volumes a slider moved to, and whether to save them (when the panel closes).
  using VolumesChanged = std::function<void(const SoundVolumes&, bool save)>;
  static constexpr int SoundVolumeMin = 0;
  static constexpr int SoundVolumeMax = 100;
  static constexpr float DefaultDebugButtonAlpha = 0.2f;

  /// Shows `volumes` on the sliders, in hundredths, and sends each later change to `changed`.
  void Bind(const SoundVolumes& shown, VolumesChanged changed);
  void SetButtonTransparent(bool transparent);
  void SetButtonAnchor(DebugButtonAnchorType type);
  void SetButtonPosition(Vec2 position);

 private:
  void Start() override;
  void ToggleLayouts();
  void SendVolumes(bool save);

  Ref<GameObject> debugMenuLayouts;
  Ref<Transform> rectDebugMenuButton;
  Ref<Graphic> buttonOpenDebugMenu;
  Ref<GameObject> textOpenDebugMenu;
  Ref<DebugSliderOptionItem> debugOptionBgmVolume;
  Ref<DebugSliderOptionItem> debugOptionSeVolume;
  Ref<DebugSliderOptionItem> debugOptionVoiceVolume;
  Ref<Toggle> toggleTransparentMenuButton;
  DebugButtonAnchorType btnAncher = DebugButtonAnchorType::Custom;
  Vec2 customBtnAnchorPos{250, -670};
  bool isTransparentDebugMenuButton = false;
  SoundVolumes volumes;
  VolumesChanged volumesChanged;
  FIELDS(SoundOptionPanel, debugMenuLayouts, rectDebugMenuButton, buttonOpenDebugMenu,
         textOpenDebugMenu, debugOptionBgmVolume, debugOptionSeVolume, debugOptionVoiceVolume,
         toggleTransparentMenuButton, btnAncher, customBtnAnchorPos, isTransparentDebugMenuButton)
};
