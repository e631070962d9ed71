#pragma once

namespace TAVRO::PhoneFrame {

// The phone's frame around the apps. Each call does nothing while there is no frame.

/// Shows or hides the frame's buttons.
void SetFrameActive(bool active);
/// Draws the frame as it is drawn over an app's screen.
void DrawFrameOverApps();
/// How the frame is drawn now; -1 while there is no frame.
int CurrentRenderType();
/// Draws the frame as the dialogs (0), the apps (1) or the broadcast header (2) want it.
void SetRenderType(int type);

}  // namespace TAVRO::PhoneFrame
