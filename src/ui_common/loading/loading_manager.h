#pragma once

#include <string>

#include "engine/step/step.h"

namespace TAVRO::Common::Loading {

// Stands in until the loading overlay is built.
class LoadingManager {
 public:
  static bool IsViewSimple() { return false; }
  static void SetTouchBlock(bool) {}
  static void SetSimpleLoading(bool /*visible*/, bool /*bBlackFilter*/ = false,
                               bool /*bTapBlocker*/ = true, bool /*bProgress*/ = false) {}
  static void SetProgressMax(int) {}
  static void SetProgressCurrent(int) {}
  static void AddProgressCount() {}
  static void SetProgressText(std::string) {}
  /// Covers the screen with a picture of itself.
  static engine::Step SetScreenCaptureLoading(bool /*bProgress*/) { return {}; }
};

}  // namespace TAVRO::Common::Loading
