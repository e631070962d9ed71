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

}  // namespace TAVRO::PhoneFrame
