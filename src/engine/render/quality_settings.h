#pragma once

#include <array>
#include <string_view>

namespace engine {

/// The graphics quality chosen in the options, kept for the session and read back.
class QualitySettings {
 public:
  static constexpr int kLevels = 6;
  /// Indexed by level.
  static constexpr std::array<std::string_view, kLevels> kNames = {
      "Very Low", "Low", "Medium", "High", "Very High", "Ultra"};

  /// 0 to 5; the highest until set.
  static int GetQualityLevel();
  /// Clamped to 0..5.
  static void SetQualityLevel(int level);
  /// The side of a light's shadow map at the present level, in texels.
  static int shadowResolution();

  /// The share of the screen's size that 3D cameras draw at, 0.1 to 2; 1 until set.
  static float renderScale();
  static void SetRenderScale(float scale);
};

}  // namespace engine
