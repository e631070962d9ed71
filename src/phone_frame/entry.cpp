/*
 * Passes plain function calls on to the single phone frame manager, looking it up at each call
 * instead of holding on to it.
 */
#include "phone_frame/entry.h"

#include "phone_frame/phone_ui_manager.h"

namespace TAVRO::PhoneFrame {

using Frame = SceneHome::UI::PhoneUIManager;

void SetFrameActive(bool active) {
  if (const auto frame = Frame::Instance()) frame->SetIsActiveUI(active);
}

void DrawFrameOverApps() {
  if (const auto frame = Frame::Instance()) frame->SetCurrentRenderType(Frame::RenderType::TypeUI);
}

int CurrentRenderType() {
  const auto frame = Frame::Instance();
  return frame ? ToInt(frame->CurrentRenderType()) : ToInt(Frame::RenderType::Invalid);
}

// Takes the same numbers CurrentRenderType gives, so a caller can note one and put it back later.
void SetRenderType(int type) {
  if (const auto frame = Frame::Instance())
    frame->SetCurrentRenderType(static_cast<Frame::RenderType>(type));
}

}  // namespace TAVRO::PhoneFrame
