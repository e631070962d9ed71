#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneQuest::UI::Event {

/// A left arrow, a right arrow and a caption between them, for lists that turn page by page.
/// An arrow without a callback does nothing, not even its sound.
class PageView : public UIBase {
 public:
  Action<> OnRight;
  Action<> OnLeft;

  /// Every graphic under the arrow takes taps exactly when `bInteractable`; otherwise the arrow
  /// shows its disabled look and its animation rests.
  void SetRightButton(bool bInteractable);
  void SetLeftButton(bool bInteractable);
  void SetText(std::string text) { UIBase::SetText(textPage, std::move(text)); }

 protected:
  void Awake() override;

 private:
  static void SetArrow(const Ref<GameObject>& arrow, const Ref<GameObject>& disabled,
                       const Ref<Component>& anim, std::vector<Ref<Graphic>>& graphics,
                       bool bInteractable);

  OptionalRef<Button> buttonR;
  OptionalRef<Button> buttonL;
  OptionalRef<GameObject> goButtonRDisabled;
  OptionalRef<GameObject> goButtonLDisabled;
  OptionalRef<Animation> goButtonRAnim;
  OptionalRef<Animation> goButtonLAnim;
  OptionalRef<Text> textPage;
  FIELDS(PageView, buttonR, buttonL, goButtonRDisabled, goButtonLDisabled, goButtonRAnim,
         goButtonLAnim, textPage)

  std::vector<Ref<Graphic>> graphicsR;
  std::vector<Ref<Graphic>> graphicsL;
};

}  // namespace TAVRO::SceneQuest::UI::Event
