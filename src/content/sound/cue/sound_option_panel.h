#pragma once

#include "content/sound/cue/cri_sound_manager.h"
#include "core/behaviour/behaviour_base.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

/// The developer's panel for the cue-sheet volumes. Holding its button opens and closes it.
class SoundOptionPanel : public BehaviourBase {
 public:
  static constexpr int SoundVolumeMin = 0;
  static constexpr int SoundVolumeMax = 100;
  static constexpr float DefaultDebugButtonAlpha = 0.2f;

  void SetButtonTransparent(bool transparent);
  void SetButtonAnchor(DebugButtonAnchorType type);
  void SetButtonPosition(Vec2 position);

 private:
  void Start() override;
  void ToggleLayouts();
  void ApplyVolumes(bool save);

  Ref<GameObject> debugMenuLayouts;
  Ref<Transform> rectDebugMenuButton;
  Ref<Graphic> buttonOpenDebugMenu;
  Ref<GameObject> textOpenDebugMenu;
  Ref<Slider> debugOptionBgmVolume;
  Ref<Slider> debugOptionSeVolume;
  Ref<Slider> debugOptionVoiceVolume;
  Ref<Toggle> toggleTransparentMenuButton;
  DebugButtonAnchorType btnAncher = DebugButtonAnchorType::Custom;
  Vec2 customBtnAnchorPos{250, -670};
  FIELDS(SoundOptionPanel, debugMenuLayouts, rectDebugMenuButton, buttonOpenDebugMenu,
         textOpenDebugMenu, debugOptionBgmVolume, debugOptionSeVolume, debugOptionVoiceVolume,
         toggleTransparentMenuButton, btnAncher, customBtnAnchorPos)
};
