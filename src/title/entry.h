#pragma once

#include "core/prelude.h"

namespace TAVRO::Title {

// Stands in until the app-opening splash is built: it covers and uncovers at once.
class SplashScreenManager {
 public:
  /// `texType` -1 shows no picture.
  static void FadeInScreen(int /*texType*/, Action<> callback) { callback(); }
  static void FadeOutScreen(Action<> callback) { callback(); }
};

}  // namespace TAVRO::Title
