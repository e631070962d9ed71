#pragma once

namespace TAVRO::PhoneFrame {

// The phone's frame around the apps. Each call does nothing while there is no frame.

/// Shows or hides the frame's buttons.
void SetFrameActive(bool active);
/// Draws the frame as it is drawn over an app's screen.
void DrawFrameOverApps();

}  // namespace TAVRO::PhoneFrame
