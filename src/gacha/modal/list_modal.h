#pragma once

#include <string_view>

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "engine/ui/graphics/canvas.h"
#include "gacha/modal/gacha_modal_manager.h"

namespace TAVRO::Gacha::Modal {

/// A gacha dialog that shows a list: a title, and a close button that the background and the back
/// key stand in for. It is destroyed when it has closed, and then runs its close action.
class ListModal : public ModalBase {
 public:
  void OnClick_Close();
  Ref<engine::Canvas> Canvas() const { return canvas; }

 protected:
  /// The title's text, the close button's label and what runs once the dialog has gone.
  void InitFrame(std::string_view titleKey, Action<> onCloseFinished);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Step _Enter() override;
  Step _Finish() override;

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Text> titleText;
  OptionalRef<::UI::TextButton> closeButton;
  OptionalRef<engine::EventTrigger> eventTriggerBack;

 private:
  Action<> onCloseFinished;
  bool closing = false;
  FIELDS(ListModal, canvas, animInOut, titleText, closeButton, eventTriggerBack)
};

}  // namespace TAVRO::Gacha::Modal
