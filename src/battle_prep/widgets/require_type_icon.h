#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::UI {

/// One attribute that a stage asks for, with the glow that marks it as required.
class RequireTypeIcon : public UIBase {
 public:
  void SetIconTexture(const Ref<Sprite>& picture) { SetSprite(imageIcon, picture); }
  void VisibleMatchEffect(bool visible) { SetActive(goMatchEffect, visible); }

 private:
  Ref<Image> imageIcon;
  OptionalRef<GameObject> goMatchEffect;
  FIELDS(RequireTypeIcon, imageIcon, goMatchEffect)
};

}  // namespace TAVRO::SceneQuest::UI
