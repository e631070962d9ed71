#pragma once

namespace TAVRO::App {

/// Scales the rendering resolution for the player's performance setting.
class DisplayResolution {
 public:
  /// The scale last applied; 1 at first.
  static float CurrentMagnitude();
  static void SetCurrentMagnitude(float mag);
  static void ApplyResolution(float mag);
};

}  // namespace TAVRO::App
